#include "scenario_run.h"

#include "ui/form_message_list.h"

namespace pemo::scenario {

namespace fs = std::filesystem;
namespace {

// Where the settings file of a run lives, relative to the program directory.
constexpr std::string_view kSettingsFile = "config/Tovarin/Pemo.ini";

}  // namespace

// A new program run over the same directory and settings file.
void ScenarioRun::NewRun() {
  form.reset();
  platform = std::make_unique<ScriptedPlatform>(root.string());
  settings = std::make_unique<SettingsStore>((root / kSettingsFile).string());
  form = std::make_unique<Form1>(*platform, *settings);
  started = false;
  load_result = false;
  message_cursor = 0;
  dialog_cursor = 0;
  font_dialog_cursor = 0;
  chooser_cursor = 0;
  last_key.reset();
  // Record what the key handlers did with each key, to tell consumed keys from passed ones.
  for (TextBox* box :
       {&form->TextMessageGB, &form->TextMessageGR, &form->MessageList()->TextSearch}) {
    auto inner = box->on_key_down;
    box->on_key_down = [this, inner](int& key, int& shift) {
      const int key_in = key;
      const int shift_in = shift;
      if (inner) inner(key, shift);
      last_key = KeyRecord{key_in, shift_in, key, shift};
    };
  }
}

fs::path ScenarioRun::PathOf(const std::string& text) const {
  if (!text.empty() && text[0] == '/') return fs::path(text);
  return root / text;
}

Window* ScenarioRun::WindowByName(std::string_view name) const {
  if (name == "Form1") return &form->window;
  if (name == "FormConfirm") return &form->Confirm()->window;
  if (name == "FormAbout") return &form->About()->window;
  if (name == "FormHelp") return &form->Help()->window;
  if (name == "FormMessageList") return &form->MessageList()->window;
  return nullptr;
}

// "btnYes" in the main window, or "FormConfirm.btnYes".
Control* ScenarioRun::ControlByName(std::string_view name) const {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return form->window.Find(name);
  Window* window = WindowByName(name.substr(0, dot));
  return window == nullptr ? nullptr : window->Find(name.substr(dot + 1));
}

}  // namespace pemo::scenario
