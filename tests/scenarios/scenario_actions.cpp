/*
 * Plays the user's part: it finds the window or control a statement names, calls the matching User
 * method on it, and judges whether the input was accepted. Answers work the other way round: they
 * are queued on the platform, so they must stand in the script before the action that opens the
 * dialog. Mistakes in the script itself, such as a wrong word count or an unknown name, come back
 * as ScriptError even when a refusal is expected. A refusal or an unexpected acceptance is
 * reported as a Failure instead.
 */
#include "scenario_actions.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "text/code_pages.h"
#include "text/drawable_form.h"
#include "text/text_encoding.h"
#include "text/utf8.h"
#include "ui/form_confirm.h"
#include "ui/toolkit/keys.h"
#include "ui/toolkit/row_list.h"

namespace pemo::scenario {

// Keywords count only when unquoted, so answer "cancel" names a file called cancel, while answer
// cancel dismisses the dialog.
Status ScenarioActions::Answer(const std::vector<Token>& t) {
  if (t.size() >= 2 && !t[1].quoted && t[1].text == "font") return AnswerFont(t);
  if (t.size() >= 2 && !t[1].quoted && t[1].text == "entry") {
    if (t.size() != 3) return ScriptError("usage: answer entry \"NAME\" | answer entry cancel");
    if (!t[2].quoted && t[2].text == "cancel") {
      // An empty optional stands for cancelling, which keeps it apart from any entry name, even an
      // empty one.
      run_.platform->QueueEntryAnswer(std::nullopt);
    } else {
      run_.platform->QueueEntryAnswer(t[2].text);
    }
    return std::nullopt;
  }
  if (t.size() != 2) return ScriptError("usage: answer \"PATH\" | answer cancel | answer font ...");
  if (!t[1].quoted && t[1].text == "cancel") {
    run_.platform->QueueFileAnswer("");
  } else {
    // An empty path is passed on as it is rather than resolved by PathOf, so it queues the same
    // answer as cancel.
    run_.platform->QueueFileAnswer(t[1].text.empty() ? std::string()
                                                     : run_.PathOf(t[1].text).string());
  }
  return std::nullopt;
}

// Builds one font answer from the words after "answer font", read from left to right, so a
// repeated word takes its last value. The answer is queued once all words are read; a bad word
// returns earlier and leaves the queue as it was.
Status ScenarioActions::AnswerFont(const std::vector<Token>& t) {
  FontDialogResult answer;
  answer.outcome = FontDialogOutcome::kConfirmed;
  for (std::size_t i = 2; i < t.size(); ++i) {
    const std::string& word = t[i].text;
    // A word that needs a value but stands last fails its has_value test and ends up in the
    // unknown-word branch.
    const bool has_value = i + 1 < t.size();
    if (word == "cancel") {
      answer.outcome = FontDialogOutcome::kCancelled;
    } else if (word == "fail" && has_value) {
      answer.outcome = FontDialogOutcome::kFailed;
      auto code = ParseInteger(t[++i].text);
      if (!code) return ScriptError("bad error code");
      answer.error_code = static_cast<int>(*code);
    } else if (word == "italic") {
      answer.font.italic = true;
    } else if (word == "underline") {
      answer.font.underline = true;
    } else if (word == "strikeout") {
      answer.font.strikeout = true;
    } else if (word == "face" && has_value) {
      answer.font.face = t[++i].text;
    } else if (word == "size" && has_value) {
      auto size = ParseDouble(t[++i].text);
      if (!size) return ScriptError("bad size");
      answer.font.size = *size;
    } else if ((word == "weight" || word == "script" || word == "color") && has_value) {
      const std::string& text = t[++i].text;
      // ColourValue turns a colour notation into its number as text; any other text goes to
      // ParseInteger directly. So color accepts both an rgb form and a plain number.
      auto colour = ColourValue(text);
      auto value = ParseInteger(colour ? *colour : text);
      if (!value) return ScriptError("bad " + word);
      if (word == "weight") answer.font.weight = static_cast<int>(*value);
      if (word == "script") answer.font.script = static_cast<int>(*value);
      if (word == "color") answer.color = static_cast<int>(*value);
    } else {
      return ScriptError("unknown font answer word " + word);
    }
  }
  run_.platform->QueueFontAnswer(answer);
  return std::nullopt;
}

Status ScenarioActions::Refused(std::string_view what) {
  return Failure("the " + std::string(what) + " was refused: the control cannot take input");
}

namespace {

// Types the characters as the window's binding takes them from the keyboard: each with the accents
// that follow it one keystroke, turned into the bytes of the box's font as every text taken in from
// Unicode is (EncodeText), what was left out or written otherwise told to the box after the edit.
bool TypeUnicode(TextBox& box, std::u32string_view characters) {
  // The code page follows from the script of the box's font and is fixed for the whole text.
  const CodePage page = CodePageForScript(box.GetFont().script);
  for (std::size_t start = 0; start < characters.size();) {
    // The first character is taken without asking JoinsPrevious, so the loop moves on even when
    // the text begins with an accent. For e, a combining accent and x, the groups hold 2
    // characters and then 1.
    std::size_t end = start + 1;
    while (end < characters.size() && JoinsPrevious(characters[end])) ++end;
    const std::u32string_view typed = characters.substr(start, end - start);
    start = end;
    if (typed == U"\r" || typed == U"\n") {
      // A line break skips the key-down and key-up steps below and is typed as the pair CR LF,
      // whichever of the two characters it came from.
      if (!box.UserTypeKeys("\r\n")) return false;
      continue;
    }
    const EncodedText encoded = EncodeText(typed, page);
    // The first encoded byte picks the key; when nothing could be encoded, byte 0 is looked up
    // instead.
    const KeyStroke stroke =
        KeyStrokeForByte(encoded.bytes.empty() ? 0 : static_cast<unsigned char>(encoded.bytes[0]));
    // Key-down gets copies, so the stroke itself stays unchanged for the key-up at the end.
    int key = stroke.key;
    int shift = stroke.shift;
    if (!box.UserKeyDown(key, shift)) return false;
    // The text goes in only if the key is still nonzero after key-down. The report on rejected and
    // replaced letters follows a successful insertion, since it describes text already in the box.
    if (key != 0 && box.UserTypeText(encoded.bytes)) {
      box.UserTypedLetters(encoded.rejected, encoded.replacements);
    }
    // Key-up follows an accepted key-down even when no text was inserted, as a real key is
    // released either way.
    box.UserKeyUp(stroke.key, stroke.shift);
  }
  return true;
}

}  // namespace

// Runs one action. With expect_refused, the action must be refused instead of accepted.
Status ScenarioActions::Action(const std::vector<Token>& t, bool expect_refused) {
  // The action is carried out whether or not a refusal is expected; the flag changes only how the
  // result is judged.
  const std::string& command = t[0].text;
  auto outcome = [&](bool accepted, std::string_view what) -> Status {
    // Passes in two cases: accepted when acceptance was wanted, and refused when refusal was
    // wanted. With accepted false and expect_refused true, both sides are false and the step
    // succeeds.
    if (accepted == !expect_refused) return std::nullopt;
    if (expect_refused) return Failure("the " + std::string(what) + " was accepted, not refused");
    return Refused(what);
  };
  if (command == "yes" || command == "no" || command == "cancel") {
    if (t.size() != 1) return ScriptError("usage: " + command);
    // These three commands take no window name because they always address the confirmation form.
    FormConfirm& confirm = *run_.form->Confirm();
    Button& button = command == "yes"  ? confirm.btnYes
                     : command == "no" ? confirm.btnNo
                                       : confirm.btnCancel;
    return outcome(button.UserClick(), "click of FormConfirm." + button.Name());
  }
  if (command == "close") {
    if (t.size() != 2) return ScriptError("usage: close WINDOW");
    Window* window = run_.WindowByName(t[1].text);
    if (window == nullptr) return ScriptError("no window named " + t[1].text);
    return outcome(window->UserClose(), "close of " + t[1].text);
  }
  // Uses the window's DesktopClose where close uses UserClose, so a script can tell the two ways
  // of closing apart.
  if (command == "desktop-close") {
    if (t.size() != 2) return ScriptError("usage: desktop-close WINDOW");
    Window* window = run_.WindowByName(t[1].text);
    if (window == nullptr) return ScriptError("no window named " + t[1].text);
    return outcome(window->DesktopClose(), "desktop's close of " + t[1].text);
  }
  if (command == "place") {
    if (t.size() != 6) return ScriptError("usage: place WINDOW LEFT TOP WIDTH HEIGHT");
    Window* window = run_.WindowByName(t[1].text);
    if (window == nullptr) return ScriptError("no window named " + t[1].text);
    std::array<int, 4> numbers{};
    // Words 2 to 5 fill left, top, width and height in that order: place W 10 20 300 200 gives
    // {10, 20, 300, 200}.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const auto number = ParseInteger(t[i + 2].text);
      if (!number) return ScriptError("bad number " + t[i + 2].text);
      numbers[i] = static_cast<int>(*number);
    }
    // The desktop moves and sizes a window that is shown and lets itself be sized.
    const bool placed =
        window->Visible() && window->UserPlace({numbers[0], numbers[1], numbers[2], numbers[3]});
    return outcome(placed, "placing of " + t[1].text);
  }
  if (command == "press") {
    if (t.size() != 3 || (t[2].text != "Enter" && t[2].text != "Esc")) {
      return ScriptError("usage: press WINDOW Enter|Esc");
    }
    Window* window = run_.WindowByName(t[1].text);
    if (window == nullptr) return ScriptError("no window named " + t[1].text);
    // Keys reach a window only while it is shown and takes input.
    const bool takes = window->Visible() && window->Enabled();
    // When the window takes no keys, neither press method is called and the step counts as
    // refused.
    const bool pressed =
        takes && (t[2].text == "Enter" ? window->UserPressDefault() : window->UserPressCancel());
    return outcome(pressed, t[2].text + " in " + t[1].text);
  }
  if (t.size() < 2) return ScriptError("unknown command " + command);
  // The commands above name a window or nothing; from here on the second word must name a control.
  // It is looked up before the command is checked, so an unknown control is reported ahead of an
  // unknown command.
  Control* control = run_.ControlByName(t[1].text);
  if (control == nullptr) return ScriptError("no control named " + t[1].text);
  const std::string what = command + " in " + t[1].text;
  // Stays null for other kinds of control. The text commands below test it before they use it,
  // which also keeps the cast to real text boxes.
  auto* box = control->Kind() == ControlKind::kTextBox ? static_cast<TextBox*>(control) : nullptr;
  auto need_box = [&]() { return ScriptError(t[1].text + " is not a text box"); };

  if (command == "click") {
    if (t.size() != 2) return ScriptError("usage: click CONTROL");
    // The kind decides the cast, so each case must name the class that belongs to its kind.
    switch (control->Kind()) {
      case ControlKind::kButton:
        return outcome(static_cast<Button*>(control)->UserClick(), what);
      case ControlKind::kCheckBox:
        return outcome(static_cast<CheckBox*>(control)->UserClick(), what);
      case ControlKind::kOptionButton:
        return outcome(static_cast<OptionButton*>(control)->UserClick(), what);
      case ControlKind::kLabel:
        return outcome(static_cast<Label*>(control)->UserClick(), what);
      case ControlKind::kPictureBox:
        return outcome(static_cast<PictureBox*>(control)->UserClick(), what);
      case ControlKind::kTextBox: {
        // A click into a box: it takes the focus, then the button comes up.
        const bool focused = box->UserFocus();
        // The mouse button comes up only if the box took the focus; otherwise the whole click is
        // refused. Button 1 is also the default of mouseup.
        return outcome(focused && box->UserMouseUp(1, 0, 0, 0), what);
      }
      default:
        return ScriptError(t[1].text + " cannot be clicked");
    }
  }
  if (command == "focus") {
    if (t.size() != 2) return ScriptError("usage: focus CONTROL");
    return outcome(control->UserFocus(), what);
  }
  if (command == "choose") {
    // The kind is checked before the cast to RowList further down; scroll does the same for its
    // slider.
    if (t.size() != 3 || control->Kind() != ControlKind::kRowList) {
      return ScriptError("usage: choose LIST ROW");
    }
    const auto row = ParseInteger(t[2].text);
    if (!row) return ScriptError("bad row number");
    return outcome(static_cast<RowList*>(control)->UserChoose(static_cast<int>(*row)), what);
  }
  if (command == "scroll") {
    if (t.size() != 3 || control->Kind() != ControlKind::kSlider) {
      return ScriptError("usage: scroll SLIDER VALUE");
    }
    const auto value = ParseInteger(t[2].text);
    if (!value) return ScriptError("bad slider value");
    return outcome(static_cast<Slider*>(control)->UserScroll(static_cast<int>(*value)), what);
  }
  if (command == "type" || command == "paste" || command == "edit") {
    if (box == nullptr) return need_box();
    if (t.size() != 3 || !t[2].quoted) return ScriptError("usage: " + command + " BOX \"text\"");
    bool accepted = false;
    if (command == "type") accepted = box->UserTypeKeys(t[2].text);
    if (command == "paste") accepted = box->UserTypeText(t[2].text);
    if (command == "edit") {
      // The last two arguments are the byte length of the text and 0: edit BOX "abc" passes 3 and
      // 0.
      accepted = box->UserEdit(t[2].text, static_cast<int>(t[2].text.size()), 0);
    }
    return outcome(accepted, what);
  }
  if (command == "type-unicode") {
    if (box == nullptr) return need_box();
    if (t.size() != 3 || !t[2].quoted) return ScriptError("usage: type-unicode BOX \"text\"");
    const std::optional<std::u32string> characters = DecodeUtf8(t[2].text);
    // Text that is not valid UTF-8 is a mistake in the script, so it is never counted as a
    // refusal.
    if (!characters) return ScriptError("type-unicode takes UTF-8 text");
    return outcome(TypeUnicode(*box, *characters), what);
  }
  if (command == "select") {
    if (box == nullptr) return need_box();
    if (t.size() != 4) return ScriptError("usage: select BOX START LENGTH");
    const auto start = ParseInteger(t[2].text);
    const auto length = ParseInteger(t[3].text);
    if (!start || !length) return ScriptError("bad selection");
    return outcome(box->UserSelect(static_cast<int>(*start), static_cast<int>(*length)), what);
  }
  if (command == "key") {
    if (box == nullptr) return need_box();
    if (t.size() != 3) return ScriptError("usage: key BOX KEY");
    const auto parsed = ParseKey(t[2].text);
    if (!parsed) return ScriptError("unknown key " + t[2].text);
    // Forgets the previous key first, so a following "expect key" judges this press. If no handler
    // records the key, the field stays empty and that expectation fails.
    run_.last_key.reset();
    return outcome(box->UserPressKey(parsed->first, parsed->second), what);
  }
  if (command == "mouseup") {
    if (box == nullptr) return need_box();
    if (t.size() > 3) return ScriptError("usage: mouseup BOX [BUTTON]");
    // Without a third word the button is 1. Unlike click on a box, this does not move the focus
    // first.
    const auto button = t.size() == 3 ? ParseInteger(t[2].text) : std::optional<long long>(1);
    if (!button) return ScriptError("bad mouse button");
    return outcome(box->UserMouseUp(static_cast<int>(*button), 0, 0, 0), what);
  }
  return ScriptError("unknown command " + command);
}

}  // namespace pemo::scenario
