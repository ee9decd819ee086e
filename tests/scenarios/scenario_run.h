// One scenario's program and the temporary program directory it runs in: the state that the
// directory builder, the actions and the expectations all read and change.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings_store.h"
#include "ui/form1.h"
#include "ui/form_about.h"
#include "ui/form_confirm.h"
#include "ui/form_help.h"
#include "ui/scripted_platform.h"

namespace pemo::scenario {

// What the key handlers of a message box did with the last key: the key and shift state that
// came in and those that went on.
struct KeyRecord {
  int key_in = 0;
  int shift_in = 0;
  int key_out = 0;
  int shift_out = 0;
};

struct ScenarioRun {
  // A new program run over the same directory and settings file.
  void NewRun();
  // A path of the script: absolute as it stands, else inside the program directory.
  std::filesystem::path PathOf(const std::string& text) const;
  Window* WindowByName(std::string_view name) const;
  // "btnYes" in the main window, or "FormConfirm.btnYes".
  Control* ControlByName(std::string_view name) const;

  std::filesystem::path root;  // the program directory
  std::unique_ptr<ScriptedPlatform> platform;
  std::unique_ptr<SettingsStore> settings;
  std::unique_ptr<Form1> form;
  bool started = false;
  bool load_result = false;
  // How far the expectations have read the platform's records.
  std::size_t message_cursor = 0;
  std::size_t dialog_cursor = 0;
  std::size_t font_dialog_cursor = 0;
  std::size_t chooser_cursor = 0;
  std::optional<KeyRecord> last_key;
  std::string notes;  // what `show` printed
};

}  // namespace pemo::scenario
