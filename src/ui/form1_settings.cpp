// The settings of the main window: the stored check boxes and fonts, the font dialog, the
// settings frames, and the "Last directory" rules of every file dialog.
#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "settings/setting_values.h"
#include "ui/form1.h"
#include "ui/paths.h"

namespace pemo {
namespace {

// The name the folder of the last translation file is kept under, beside the window places.
constexpr std::string_view kTranslationFilesFolder = "Translation files";

struct StoredCheckBox {
  const char* name;
  CheckBox Form1::*box;
};

// The six check boxes in the order they are stored.
constexpr std::array<StoredCheckBox, 6> kStoredCheckBoxes = {{
    {"Hide control characters", &Form1::CheckHideControlCharacters},
    {"Highlight text automatically", &Form1::CheckHighlight},
    {"Automatic TMF backup", &Form1::CheckAutoBackup},
    {"Remember last directory", &Form1::CheckRememberLastDirectory},
    {"Always on top", &Form1::CheckAlwaysOnTop},
    {"Buttons follow .smf file order", &Form1::CheckButtonsFollowCustomOrder},
}};

std::string Prefix(Side side) {
  return side == Side::kOriginal ? "Original message" : "New message";
}

}  // namespace

std::optional<int> CheckBoxState(std::string_view text) {
  const auto state = Whole16FromText(text);
  if (!state || *state < 0 || *state > 2) return std::nullopt;
  return *state;
}

std::array<std::unique_ptr<Label>, 5>& Form1::FontLabels(Side side) {
  return side == Side::kOriginal ? LabelFontOriginal : LabelFontNew;
}

MessageFont& Form1::FontOf(Side side) { return side == Side::kOriginal ? original_font : new_font; }

std::string& Form1::ScriptTextOf(Side side) {
  return script_texts_[side == Side::kOriginal ? 0 : 1];
}

TextBox& Form1::BoxOf(Side side) { return side == Side::kOriginal ? TextMessageGB : TextMessageGR; }

void Form1::SetFontDefaults() {
  for (Side side : {Side::kOriginal, Side::kNew}) {
    auto& labels = FontLabels(side);
    labels[0]->SetCaption("Arial");
    labels[1]->SetCaption("12");
    labels[2]->SetCaption("Regular");
    labels[3]->SetCaption("Western");
    MessageFont& font = FontOf(side);
    font.face = "Arial";
    font.size = 12;
    font.weight = 400;
    font.italic = false;
    font.underline = false;
    font.strikeout = false;
    font.color = 0;
  }
}

void Form1::LoadSettings() {
  // The 22 values come from one reading of the file; nothing here changes it.
  settings_.HoldChanges();
  for (const StoredCheckBox& stored : kStoredCheckBoxes) {
    if (auto text = settings_.RegRead(SettingsStore::PathOf(stored.name))) {
      // A state that differs from the box's runs its click action, as a user's click would.
      if (auto state = CheckBoxState(*text)) (this->*stored.box).SetValue(*state);
    }
  }
  for (Side side : {Side::kOriginal, Side::kNew}) {
    const std::string prefix = Prefix(side);
    auto& labels = FontLabels(side);
    MessageFont& font = FontOf(side);
    if (auto face = settings_.RegRead(SettingsStore::PathOf(prefix + " Font"))) {
      // Shown and applied as stored; only a face the font dialog returns is cut to length.
      font.face = *face;
      labels[0]->SetCaption(font.face);
    }
    if (auto text = settings_.RegRead(SettingsStore::PathOf(prefix + " Font size"))) {
      if (auto size = Whole16FromText(*text)) font.size = *size;
    }
    if (auto text = settings_.RegRead(SettingsStore::PathOf(prefix + " Font weight"))) {
      if (auto weight = Whole16FromText(*text)) font.weight = *weight;
    }
    if (auto text = settings_.RegRead(SettingsStore::PathOf(prefix + " Italic"))) {
      if (auto value = BooleanFromText(*text)) font.italic = *value;
    }
    if (auto text = settings_.RegRead(SettingsStore::PathOf(prefix + " Underline"))) {
      if (auto value = BooleanFromText(*text)) font.underline = *value;
    }
    if (auto text = settings_.RegRead(SettingsStore::PathOf(prefix + " Strikeout"))) {
      if (auto value = BooleanFromText(*text)) font.strikeout = *value;
    }
    if (auto text = settings_.RegRead(SettingsStore::PathOf(prefix + " Font script"))) {
      ScriptTextOf(side) = *text;
      labels[3]->SetToolTip(*text);
      if (auto script = Whole16FromText(*text)) labels[3]->SetCaption(ScriptName(*script));
    }
    if (auto text = settings_.RegRead(SettingsStore::PathOf(prefix + " Font color"))) {
      if (auto color = NumberFromText(*text)) font.color = *color;
    }
  }
  settings_.WriteHeldChanges();

  // Applying, box by box within each group: face, script and size; then the style; then the
  // effects and the colour. A script tooltip that is not a number stops here with what has been
  // applied.
  std::array<Font, 2> fonts = {TextMessageGB.GetFont(), TextMessageGR.GetFont()};
  const std::array<Side, 2> sides = {Side::kOriginal, Side::kNew};
  for (int i = 0; i < 2; ++i) {
    auto& labels = FontLabels(sides[i]);
    MessageFont& font = FontOf(sides[i]);
    // The face is in place before the script is read, so a bad script leaves it applied.
    fonts[i].face = font.face;
    BoxOf(sides[i]).SetFont(fonts[i]);
    const auto script = Whole16FromText(ScriptTextOf(sides[i]));
    if (!script || *script < 0 || *script > 255) return;
    fonts[i].script = *script;
    font.script = static_cast<std::uint8_t>(*script);
    labels[1]->SetCaption(std::to_string(font.size));
    fonts[i].size = font.size;
    BoxOf(sides[i]).SetFont(fonts[i]);
  }
  for (int i = 0; i < 2; ++i) {
    const MessageFont& font = FontOf(sides[i]);
    FontLabels(sides[i])[2]->SetCaption(StyleName(font.weight, font.italic));
    fonts[i].italic = font.italic;
    fonts[i].SetBold(IsBoldWeight(font.weight));
    BoxOf(sides[i]).SetFont(fonts[i]);
  }
  for (int i = 0; i < 2; ++i) {
    const MessageFont& font = FontOf(sides[i]);
    fonts[i].underline = font.underline;
    fonts[i].strikeout = font.strikeout;
    BoxOf(sides[i]).SetFont(fonts[i]);
    const auto color = Whole32FromNumber(font.color);
    if (!color) return;
    BoxOf(sides[i]).SetForeColor(*color);
  }
}

void Form1::SaveSettings() {
  // The key is rebuilt in memory and written once, so a failure leaves the previous file whole.
  settings_.HoldChanges();
  const std::string last_directory =
      settings_.RegRead(SettingsStore::PathOf("Last directory")).value_or("");
  settings_.RegDelete(SettingsStore::kKeyPath);
  settings_.RegWrite(SettingsStore::PathOf("Last directory"), last_directory);
  for (const StoredCheckBox& stored : kStoredCheckBoxes) {
    settings_.RegWrite(SettingsStore::PathOf(stored.name),
                       std::to_string((this->*stored.box).Value()));
  }
  for (Side side : {Side::kOriginal, Side::kNew}) {
    const std::string prefix = Prefix(side);
    const MessageFont& font = FontOf(side);
    settings_.RegWrite(SettingsStore::PathOf(prefix + " Font"), font.face);
    settings_.RegWrite(SettingsStore::PathOf(prefix + " Font size"), std::to_string(font.size));
    settings_.RegWrite(SettingsStore::PathOf(prefix + " Font weight"), std::to_string(font.weight));
    settings_.RegWrite(SettingsStore::PathOf(prefix + " Italic"), BooleanText(font.italic));
    settings_.RegWrite(SettingsStore::PathOf(prefix + " Underline"), BooleanText(font.underline));
    settings_.RegWrite(SettingsStore::PathOf(prefix + " Strikeout"), BooleanText(font.strikeout));
    settings_.RegWrite(SettingsStore::PathOf(prefix + " Font script"), ScriptTextOf(side));
    settings_.RegWrite(SettingsStore::PathOf(prefix + " Font color"), NumberText(font.color));
  }
  settings_.WriteHeldChanges();
}

void Form1::ChooseMessageFont(Side side) {
  TextBox& box = BoxOf(side);
  MessageFont& stored = FontOf(side);
  FontDialogRequest request;
  request.font = box.GetFont();
  // The dialog starts from the colour valid messages show, not from the red of an invalid one.
  request.color = Whole32FromNumber(stored.color).value_or(0);
  const FontDialogResult result = platform_.ShowFontDialog(request);
  if (result.outcome == FontDialogOutcome::kFailed) {
    Show(FontDialogFailure(result.error_code));
  }
  if (result.outcome != FontDialogOutcome::kConfirmed) {
    FocusNewMessageBox();
    return;
  }
  box.SetFont(result.font);
  stored.face = FaceNameForFont(result.font.face);
  stored.size = static_cast<std::int16_t>(RoundDialogPointSize(result.font.size));
  stored.weight = static_cast<std::int16_t>(result.font.weight);
  stored.italic = result.font.italic;
  stored.underline = result.font.underline;
  stored.strikeout = result.font.strikeout;
  stored.script = static_cast<std::uint8_t>(result.font.script);
  stored.color = result.color;
  const MessageRow* row = CurrentRow();
  const bool shows_invalid = side == Side::kNew && row != nullptr && row->bad != 0;
  box.SetForeColor(shows_invalid ? kRed : result.color);
  ScriptTextOf(side) = std::to_string(stored.script);

  auto& labels = FontLabels(side);
  labels[0]->SetCaption(stored.face);
  labels[1]->SetCaption(std::to_string(stored.size));
  labels[2]->SetCaption(StyleName(stored.weight, stored.italic));
  labels[3]->SetToolTip(ScriptTextOf(side));
  labels[3]->SetCaption(ScriptName(stored.script));
  // Another script is another font of the game, which may lack other bytes, and may be another
  // language with its own rules of layout.
  if (side == Side::kNew) {
    NoteUndrawnLetters();
    ChooseLayout();
  }
  // The open list shows the messages in the boxes' letters.
  SyncMessageList(false);
  FocusNewMessageBox();
}

void Form1::ShowSettingsFrame(SettingsFrame which) {
  FrameSettingsGeneral.SetVisible(which == SettingsFrame::kGeneral);
  FrameSettingsOriginal.SetVisible(which == SettingsFrame::kOriginal);
  FrameSettingsNew.SetVisible(which == SettingsFrame::kNew);
  FocusNewMessageBox();
}

std::string Form1::DialogInitialDirectory() {
  if (CheckRememberLastDirectory.Checked()) {
    if (auto stored = settings_.RegRead(SettingsStore::PathOf("Last directory"))) return *stored;
  }
  return DogSubdirectory();
}

std::string Form1::TranslationDialogDirectory() {
  if (!CheckRememberLastDirectory.Checked()) return DialogInitialDirectory();
  // Until this run saves or opens one, where an earlier run last did, while that folder is there.
  if (translation_directory_.empty()) {
    const std::string stored = places_.ReadFolder(kTranslationFilesFolder).value_or("");
    std::error_code error;
    if (!stored.empty() && std::filesystem::is_directory(stored, error)) {
      translation_directory_ = stored;
    }
  }
  return translation_directory_.empty() ? DialogInitialDirectory() : translation_directory_;
}

void Form1::RememberTranslationDirectory(const std::string& path) {
  const std::string directory = DirectoryOfPath(path);
  // A backup opened to get a session back leaves the dialogs where the translator's own files
  // are: work saved from there would lie among the backups.
  std::error_code error;
  if (!backup_file_.Path().empty() &&
      std::filesystem::equivalent(directory, backup_file_.Path().parent_path(), error)) {
    return;
  }
  translation_directory_ = directory;
  places_.WriteFolder(kTranslationFilesFolder, translation_directory_);
}

void Form1::RememberDialogDirectory(const std::string& path) {
  const std::string directory = DirectoryOfPath(path);
  const std::string stored =
      settings_.RegRead(SettingsStore::PathOf("Last directory")).value_or("");
  if (stored.size() < 2) settings_.RegWrite(SettingsStore::PathOf("Last directory"), directory);
}

}  // namespace pemo
