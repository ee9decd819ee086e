/*
 * Checks a scenario's expectations against what the program shows, stores and writes. Expect looks
 * at the word after "expect" and hands the statement to the matching check; whatever it does not
 * recognise is read as Control.Property = VALUE. Values are compared as text, mostly through
 * CompareValue. Message boxes, file dialogs, font dialogs and choosers are checked in the order
 * they appeared: each kind has a cursor in run_ that its check moves on by one, and "no more"
 * tests that the cursor has reached the end. A ScriptError marks a statement that is wrong in
 * itself, a Failure or Mismatch a program that behaved differently.
 */
#include "scenario_expectations.h"

#include <algorithm>
#include <system_error>

#include "ui/toolkit/dump_format.h"

namespace pemo::scenario {

namespace fs = std::filesystem;

// "Form1.Height", "TextMessageGR.Text", "FormConfirm.Label1.Caption".
std::optional<std::string> ScenarioExpectations::PropertyOf(std::string_view target,
                                                            std::string* error) const {
  // Splits at the last dot, because an owner may contain one: FormConfirm.Label1.Caption gives the
  // owner FormConfirm.Label1 and the property Caption.
  const std::size_t last = target.rfind('.');
  if (last == std::string_view::npos) {
    *error = "expected Control.Property, got " + std::string(target);
    return std::nullopt;
  }
  const std::string_view owner = target.substr(0, last);
  const std::string_view property = target.substr(last + 1);
  // Windows are tried before controls, so a name known as a window is not looked up as a control,
  // even when the window lacks the property.
  if (Window* window = run_.WindowByName(owner)) {
    auto value = window->PropertyValue(property);
    if (!value)
      *error = "window " + std::string(owner) + " has no property " + std::string(property);
    return value;
  }
  Control* control = run_.ControlByName(owner);
  if (control == nullptr) {
    *error = "no control named " + std::string(owner);
    return std::nullopt;
  }
  auto value = control->PropertyValue(property);
  if (!value) *error = std::string(owner) + " has no property " + std::string(property);
  return value;
}

// Gives values that no control shows, as text for the comparison. An empty result means the name
// is unknown, which Expect reports as a mistake in the script.
std::optional<std::string> ScenarioExpectations::ProgramValue(std::string_view name) const {
  const Form1& f = *run_.form;
  // Both fonts share this lookup, so a field added here can be read under either prefix.
  auto font_field = [](const MessageFont& font,
                       std::string_view field) -> std::optional<std::string> {
    if (field == "Face") return font.face;
    if (field == "Size") return std::to_string(font.size);
    if (field == "Weight") return std::to_string(font.weight);
    if (field == "Italic") return DumpBool(font.italic);
    if (field == "Underline") return DumpBool(font.underline);
    if (field == "Strikeout") return DumpBool(font.strikeout);
    if (field == "Script") return std::to_string(font.script);
    if (field == "Color") return DumpNumber(font.color);
    return std::nullopt;
  };
  // The numbers are the prefix lengths with the dot: 13 for OriginalFont. and 8 for NewFont. so
  // the rest is the field name. A shorter name is simply compared whole.
  if (name.substr(0, 13) == "OriginalFont.") return font_field(f.original_font, name.substr(13));
  if (name.substr(0, 8) == "NewFont.") return font_field(f.new_font, name.substr(8));
  if (name == "DogDirectory") return f.DogDirectory;
  if (name == "DogFileName") return f.DogFileName;
  if (name == "SourcePath") return f.SourcePath;
  if (name == "OriginalFileSize") return std::to_string(f.OriginalFileSize);
  if (name == "NewFileSize") return std::to_string(f.NewFileSize);
  if (name == "NewTextSize") return std::to_string(f.NewTextSize);
  if (name == "BlankMessageCount") return std::to_string(f.BlankMessageCount);
  if (name == "CharacterName") return f.CharacterName;
  if (name == "BackupFileName") return f.BackupFileName;
  // The pending confirmation is compared by its enum number, so reordering that enum changes what
  // scripts must expect.
  if (name == "ConfirmAction")
    return std::to_string(static_cast<int>(f.Session().PendingConfirmation()));
  if (name == "RestoreText") return run_.form->RestoreText();
  if (name == "CustomOrderLoaded") return DumpBool(run_.form->CustomOrderLoaded());
  if (name == "RealMessageCount") return std::to_string(f.Session().Table().real_message_count);
  if (name == "TextStart") return std::to_string(f.Session().Header().text_start);
  if (name == "Rows") return std::to_string(f.Session().Table().rows.size());
  // This result comes from the scenario run, not from the form.
  if (name == "LoadResult") return DumpBool(run_.load_result);
  return std::nullopt;
}

// An expected value: a quoted string as it stands, or a bare word, where rgb(r,g,b) stands
// for its colour number.
std::string ScenarioExpectations::ExpectedValue(const Token& token) {
  if (!token.quoted) {
    if (auto colour = ColourValue(token.text)) return *colour;
  }
  return token.text;
}

Status ScenarioExpectations::Expect(const std::vector<Token>& t) {
  if (t.size() < 2) return ScriptError("usage: expect ...");
  const std::string& what = t[1].text;
  // The keywords are recognised only unquoted; a quoted second word goes straight to the property
  // check at the end.
  if (!t[1].quoted) {
    if (what == "refused") {
      if (t.size() < 3) return ScriptError("usage: expect refused ACTION ...");
      // Drops the first two words, so Action sees a plain statement: expect refused click X
      // becomes click X.
      return actions_.Action(std::vector<Token>(t.begin() + 2, t.end()), true);
    }
    if (what == "ended" || what == "running") {
      if (t.size() != 2) return ScriptError("usage: expect ended | expect running");
      const bool ended = run_.platform->EndRequested();
      // Fails when the real state differs from the one asked for. The expected state in the
      // message is therefore the opposite of the actual one: an ended program gives "should be
      // running but is ended".
      if (ended != (what == "ended")) {
        return Failure(std::string("the program should be ") + (ended ? "running" : "ended") +
                       " but is " + (ended ? "ended" : "running"));
      }
      return std::nullopt;
    }
    if (what == "row") return ExpectRow(t);
    if (what == "message") return ExpectMessage(t);
    if (what == "dialog") return ExpectDialog(t);
    if (what == "font-dialog") return ExpectFontDialog(t);
    if (what == "chooser") return ExpectChooser(t);
    if (what == "no") return ExpectNoMore(t);
    if (what == "file") return ExpectFile(t);
    if (what == "dir") return ExpectDir(t);
    if (what == "setting") return ExpectSetting(t);
    if (what == "setting-names") return ExpectSettingNames(t);
    if (what == "key") return ExpectKey(t);
    if (what == "value") {
      if (t.size() != 5) return ScriptError("usage: expect value NAME = VALUE");
      auto actual = ProgramValue(t[2].text);
      if (!actual) return ScriptError("no program value named " + t[2].text);
      return CompareValue(t[2].text, t[3].text, *actual, t[4]);
    }
  }
  // Misspelt keywords also arrive here. They get the usage text, or, with four words, an error
  // from PropertyOf.
  if (t.size() != 4) return ScriptError("usage: expect Control.Property = VALUE");
  std::string error;
  auto actual = PropertyOf(what, &error);
  if (!actual) return ScriptError(error);
  return CompareValue(what, t[2].text, *actual, t[3]);
}

// Resolves the expected token, applies the operator and reports a difference with both values.
// Property, program value, row and setting checks all end here, so they share the same operators
// and colour notation.
Status ScenarioExpectations::CompareValue(const std::string& what, const std::string& op,
                                          const std::string& actual, const Token& expected_token) {
  const std::string expected = ExpectedValue(expected_token);
  // An empty result means the operator is unknown, which is different from a comparison that
  // turned out false.
  auto same = Compare(op, actual, expected);
  if (!same) return ScriptError("unknown comparison " + op + " (use =, != or contains)");
  if (*same) return std::nullopt;
  return Mismatch(what + " " + op, expected, actual);
}

Status ScenarioExpectations::ExpectRow(const std::vector<Token>& t) {
  // expect row N "Column" = VALUE (by Real A/A) or expect row aa N "Column" = VALUE.
  std::size_t at = 2;
  bool by_index = false;
  if (at < t.size() && !t[at].quoted && t[at].text == "aa") {
    by_index = true;
    ++at;
  }
  // Four words must remain from the number on: number, column, operator and value. That makes 6
  // words in all, or 7 with aa.
  if (t.size() != at + 4) return ScriptError("usage: expect row [aa] N \"Column\" = VALUE");
  const auto number = ParseInteger(t[at].text);
  if (!number) return ScriptError("bad row number");
  const auto column = ColumnByHeader(t[at + 1].text);
  if (!column) return ScriptError("no column named " + t[at + 1].text);
  const MessageRow* row = nullptr;
  for (const MessageRow& candidate : run_.form->Session().Table().rows) {
    // The flag selects which of the row's two numbers is searched. The first row that matches is
    // taken, in table order.
    if ((by_index ? candidate.index : candidate.real_index) == *number) {
      row = &candidate;
      break;
    }
  }
  const std::string name = std::string("row ") + (by_index ? "A/A " : "") + t[at].text;
  // A missing row is the program's failure, while an unknown column above is an error in the
  // script.
  if (row == nullptr) return Failure("the table has no " + name);
  return CompareValue(name + " \"" + t[at + 1].text + "\"", t[at + 2].text, CellText(*row, *column),
                      t[at + 3]);
}

// Checks the next message box not yet looked at. Its text must be given; title and icon are
// compared only when the statement names them.
Status ScenarioExpectations::ExpectMessage(const std::vector<Token>& t) {
  std::size_t at = 2;
  bool contains = false;
  if (at < t.size() && !t[at].quoted && t[at].text == "contains") {
    contains = true;
    ++at;
  }
  if (at >= t.size() || !t[at].quoted) {
    return ScriptError("usage: expect message [contains] \"text\" [title \"t\"] [icon I]");
  }
  const std::string text = t[at++].text;
  std::optional<std::string> title;
  std::optional<MessageIcon> icon;
  // Details come as pairs of name and value in any order. They are read before the cursor moves,
  // so a faulty statement uses up no message box.
  while (at < t.size()) {
    if (t[at].text == "title" && at + 1 < t.size()) {
      title = t[at + 1].text;
    } else if (t[at].text == "icon" && at + 1 < t.size()) {
      icon = ParseIcon(t[at + 1].text);
      if (!icon) return ScriptError("unknown icon " + t[at + 1].text);
    } else {
      return ScriptError("unknown message detail " + t[at].text);
    }
    at += 2;
  }
  const auto& boxes = run_.platform->MessageBoxes();
  if (run_.message_cursor >= boxes.size()) {
    return Failure("no further message box was shown; expected " + Show(text));
  }
  // The box is used up even if a comparison below fails.
  const MessageBoxRecord& box = boxes[run_.message_cursor++];
  // The cursor has already moved on, so it serves as a count from one: the box at index 0 is
  // reported as message box 1.
  const std::string ordinal = "message box " + std::to_string(run_.message_cursor);
  const bool text_ok = contains ? box.text.find(text) != std::string::npos : box.text == text;
  if (!text_ok) return Mismatch(ordinal + (contains ? " text contains" : " text"), text, box.text);
  if (title && *title != box.title) return Mismatch(ordinal + " title", *title, box.title);
  if (icon && *icon != box.icon) {
    return Mismatch(ordinal + " icon", IconName(*icon), IconName(box.icon));
  }
  return std::nullopt;
}

// Checks the next file dialog: the kind first, then the details named. Details left out are not
// compared.
Status ScenarioExpectations::ExpectDialog(const std::vector<Token>& t) {
  if (t.size() < 3 || (t[2].text != "open" && t[2].text != "save")) {
    return ScriptError("usage: expect dialog open|save [title T] [dir D] [name N] [filter F]");
  }
  const auto& dialogs = run_.platform->FileDialogs();
  if (run_.dialog_cursor >= dialogs.size()) return Failure("no further file dialog was shown");
  const FileDialogRequest& request = dialogs[run_.dialog_cursor++];
  const std::string ordinal = "file dialog " + std::to_string(run_.dialog_cursor);
  const std::string mode = request.mode == FileDialogMode::kOpen ? "open" : "save";
  if (mode != t[2].text) return Mismatch(ordinal + " kind", t[2].text, mode);
  // Each round takes a name and its value, starting after "expect dialog open" or "expect dialog
  // save".
  for (std::size_t at = 3; at < t.size(); at += 2) {
    if (at + 1 >= t.size()) return ScriptError("dialog detail without a value");
    const std::string& field = t[at].text;
    const std::string& expected = t[at + 1].text;
    // Points at the request's own field for the name given; null marks a name that is not known.
    const std::string* actual = field == "title"    ? &request.title
                                : field == "dir"    ? &request.initial_directory
                                : field == "name"   ? &request.file_name
                                : field == "filter" ? &request.filter
                                                    : nullptr;
    if (actual == nullptr) return ScriptError("unknown dialog detail " + field);
    if (*actual != expected) return Mismatch(ordinal + " " + field, expected, *actual);
  }
  return std::nullopt;
}

// expect chooser [title T] [archive PATH] [entries "NAME|character|messages" ...]
Status ScenarioExpectations::ExpectChooser(const std::vector<Token>& t) {
  // The list keeps the choosers already checked, so the cursor tells which one comes next.
  const auto& choosers = run_.platform->Choosers();
  if (run_.chooser_cursor >= choosers.size())
    return Failure("no further archive chooser was shown");
  const ArchiveChooserRequest& request = choosers[run_.chooser_cursor++];
  const std::string ordinal = "archive chooser " + std::to_string(run_.chooser_cursor);
  for (std::size_t at = 2; at < t.size();) {
    const std::string& field = t[at].text;
    if (field == "entries") {
      std::string expected;
      // Takes all the remaining words, so entries must be the last detail of the statement. The
      // number and order of the entries count.
      for (++at; at < t.size(); ++at) expected += t[at].text + "\n";
      std::string actual;
      for (const ArchiveChooserEntry& entry : request.entries) {
        // Builds one line per entry in the script's notation: a name A.DOG, a character B and 12
        // messages give A.DOG|B|12.
        actual += entry.name + "|" + entry.character + "|" + std::to_string(entry.messages) + "\n";
      }
      if (actual != expected) return Mismatch(ordinal + " entries", expected, actual);
      break;
    }
    if (at + 1 >= t.size()) return ScriptError("chooser detail without a value");
    const std::string& expected = t[at + 1].text;
    const std::string* actual = field == "title"     ? &request.title
                                : field == "archive" ? &request.archive_path
                                                     : nullptr;
    if (actual == nullptr) return ScriptError("unknown chooser detail " + field);
    // The script names the archive as in its other statements, so it is resolved by PathOf before
    // it is compared with the path in the request.
    const std::string wanted = field == "archive" ? run_.PathOf(expected).string() : expected;
    if (*actual != wanted) return Mismatch(ordinal + " " + field, wanted, *actual);
    at += 2;
  }
  return std::nullopt;
}

// Works like the file dialog check, but the fields have different types, so each is turned into
// text before the comparison.
Status ScenarioExpectations::ExpectFontDialog(const std::vector<Token>& t) {
  const auto& dialogs = run_.platform->FontDialogs();
  if (run_.font_dialog_cursor >= dialogs.size()) return Failure("no further font dialog was shown");
  const FontDialogRequest& request = dialogs[run_.font_dialog_cursor++];
  const std::string ordinal = "font dialog " + std::to_string(run_.font_dialog_cursor);
  for (std::size_t at = 2; at < t.size(); at += 2) {
    if (at + 1 >= t.size()) return ScriptError("font dialog detail without a value");
    const std::string& field = t[at].text;
    std::string actual;
    if (field == "face") {
      actual = request.font.face;
    } else if (field == "size") {
      actual = DumpNumber(request.font.size);
    } else if (field == "weight") {
      actual = std::to_string(request.font.weight);
    } else if (field == "italic") {
      actual = DumpBool(request.font.italic);
    } else if (field == "underline") {
      actual = DumpBool(request.font.underline);
    } else if (field == "strikeout") {
      actual = DumpBool(request.font.strikeout);
    } else if (field == "script") {
      actual = std::to_string(request.font.script);
    } else if (field == "color") {
      actual = std::to_string(request.color);
    } else if (field == "min") {
      actual = std::to_string(request.min_size);
    } else if (field == "max") {
      actual = std::to_string(request.max_size);
    } else {
      return ScriptError("unknown font dialog detail " + field);
    }
    // The expected word passes through ExpectedValue, so color may be written as rgb(r,g,b) and is
    // compared as a number.
    const std::string expected = ExpectedValue(t[at + 1]);
    if (actual != expected) return Mismatch(ordinal + " " + field, expected, actual);
  }
  return std::nullopt;
}

// Fails if a window of the given kind was shown that no earlier expectation used up. The cursor
// stays where it is, so the check can be repeated. With three message boxes shown and two
// expected, the cursor is 2, and the third box is reported.
Status ScenarioExpectations::ExpectNoMore(const std::vector<Token>& t) {
  if (t.size() != 4 || t[2].text != "more") {
    return ScriptError("usage: expect no more messages|dialogs|font-dialogs|choosers");
  }
  const std::string& kind = t[3].text;
  if (kind == "choosers") {
    if (run_.chooser_cursor < run_.platform->Choosers().size()) {
      // The message names the first unexpected chooser; later ones stay unmentioned.
      return Failure("an unexpected archive chooser was shown: " +
                     Show(run_.platform->Choosers()[run_.chooser_cursor].title));
    }
    return std::nullopt;
  }
  if (kind == "messages") {
    const auto& boxes = run_.platform->MessageBoxes();
    if (run_.message_cursor < boxes.size()) {
      return Failure(
          "an unexpected message box was shown: " + Show(boxes[run_.message_cursor].text) +
          " titled " + Show(boxes[run_.message_cursor].title));
    }
    return std::nullopt;
  }
  if (kind == "dialogs") {
    const auto& dialogs = run_.platform->FileDialogs();
    if (run_.dialog_cursor < dialogs.size()) {
      return Failure("an unexpected file dialog was shown: " +
                     Show(dialogs[run_.dialog_cursor].title));
    }
    return std::nullopt;
  }
  if (kind == "font-dialogs") {
    if (run_.font_dialog_cursor < run_.platform->FontDialogs().size()) {
      return Failure("an unexpected font dialog was shown");
    }
    return std::nullopt;
  }
  // Reached when the last word names none of the four kinds.
  return ScriptError("usage: expect no more messages|dialogs|font-dialogs|choosers");
}

// Checks one file by presence, content, size or comparison with another file. Presence is settled
// first, since the other checks need the content.
Status ScenarioExpectations::ExpectFile(const std::vector<Token>& t) {
  if (t.size() < 4) return ScriptError("usage: expect file PATH exists|missing|= ...|lines ...");
  const fs::path path = run_.PathOf(t[2].text);
  const std::string& check = t[3].text;
  std::error_code ec;
  const bool exists = fs::exists(path, ec);
  if (check == "exists" || check == "missing") {
    if (t.size() != 4) return ScriptError("usage: expect file PATH " + check);
    // Fails when the file's presence differs from what was asked, so the message can state the
    // real situation in both cases.
    if (exists != (check == "exists")) {
      return Failure("file " + t[2].text + (exists ? " exists" : " does not exist"));
    }
    return std::nullopt;
  }
  if (!exists) return Failure("file " + t[2].text + " does not exist");
  bool ok = false;
  // The flag separates a file that cannot be read from one that is empty.
  const std::string actual = ReadWholeFile(path, &ok);
  if (!ok) return Failure("file " + t[2].text + " cannot be read");
  if (check == "=" || check == "lines") {
    std::string expected;
    // Puts the expected content together as the directory commands file and lines do: "=" joins
    // the words directly, while lines adds CR LF after each one. With no words after the check,
    // the file must be empty.
    for (std::size_t i = 4; i < t.size(); ++i) {
      expected += t[i].text;
      if (check == "lines") expected += "\r\n";
    }
    if (actual != expected) return Mismatch("file " + t[2].text, expected, actual);
    return std::nullopt;
  }
  if (check == "contains") {
    if (t.size() != 5) return ScriptError("usage: expect file PATH contains \"bytes\"");
    if (actual.find(t[4].text) == std::string::npos) {
      return Mismatch("file " + t[2].text + " contains", t[4].text, actual);
    }
    return std::nullopt;
  }
  if (check == "size") {
    if (t.size() != 5) return ScriptError("usage: expect file PATH size N");
    // The size in bytes is compared as text, so it must be written without leading zeros: 010 does
    // not match 10.
    if (std::to_string(actual.size()) != t[4].text) {
      return Mismatch("file " + t[2].text + " size", t[4].text, std::to_string(actual.size()));
    }
    return std::nullopt;
  }
  if (check == "same-as") {
    if (t.size() != 5) return ScriptError("usage: expect file PATH same-as OTHER");
    bool other_ok = false;
    // The second file is read the same way, and the two must agree byte for byte.
    const std::string other = ReadWholeFile(run_.PathOf(t[4].text), &other_ok);
    if (!other_ok) return Failure("file " + t[4].text + " cannot be read");
    if (actual != other)
      return Mismatch("file " + t[2].text + " same as " + t[4].text, other, actual);
    return std::nullopt;
  }
  return ScriptError("unknown file check " + check);
}

// Compares the complete list of names directly inside a folder. Subfolders appear by name, but
// their contents are not listed, and a name too many fails like one too few.
Status ScenarioExpectations::ExpectDir(const std::vector<Token>& t) {
  if (t.size() < 4 || t[3].text != "entries") {
    return ScriptError("usage: expect dir PATH entries \"name\" ...");
  }
  std::vector<std::string> actual;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(run_.PathOf(t[2].text), ec)) {
    actual.push_back(entry.path().filename().string());
  }
  if (ec) return Failure("directory " + t[2].text + " cannot be listed: " + ec.message());
  // A directory is listed in no defined order, so both lists are sorted and the script may give
  // the names in any order.
  std::sort(actual.begin(), actual.end());
  std::vector<std::string> expected;
  for (std::size_t i = 4; i < t.size(); ++i) expected.push_back(t[i].text);
  std::sort(expected.begin(), expected.end());
  // Used for the failure message alone; the comparison works on the lists, where a name containing
  // a space stays one name.
  auto join = [](const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : " ") + name;
    return out;
  };
  if (actual != expected) return Mismatch("entries of " + t[2].text, join(expected), join(actual));
  return std::nullopt;
}

// The form with four words asks for absence, the one with five compares the value. A setting that
// holds an empty value is present, so it does not count as missing.
Status ScenarioExpectations::ExpectSetting(const std::vector<Token>& t) {
  if (t.size() == 4 && t[3].text == "missing") {
    if (auto value = run_.settings->RegRead(SettingsStore::PathOf(t[2].text))) {
      return Failure("setting " + Show(t[2].text) + " is there, holding " + Show(*value));
    }
    return std::nullopt;
  }
  if (t.size() != 5) return ScriptError("usage: expect setting \"Name\" = VALUE | missing");
  auto value = run_.settings->RegRead(SettingsStore::PathOf(t[2].text));
  if (!value) return Failure("setting " + Show(t[2].text) + " is missing");
  return CompareValue("setting " + Show(t[2].text), t[3].text, *value, t[4]);
}

// The names must match completely and in the order the file holds them; unlike ExpectDir, nothing
// is sorted.
Status ScenarioExpectations::ExpectSettingNames(const std::vector<Token>& t) {
  std::string expected;
  for (std::size_t i = 2; i < t.size(); ++i) expected += t[i].text + "\n";
  std::string actual;
  // Reads the settings file itself rather than asking the store, because the order of the names is
  // what is being checked.
  const std::string file = ReadFileBytes(run_.settings->FilePath()).bytes;
  for (const SettingsValue& value : ReadSettingsFile(file).values) actual += value.name + "\n";
  if (actual != expected) return Mismatch("setting names in order", expected, actual);
  return std::nullopt;
}

// Judges the last recorded key by comparing what went into the handler with what came out. The key
// action clears that record first, so this belongs right after it.
Status ScenarioExpectations::ExpectKey(const std::vector<Token>& t) {
  if (t.size() != 3 || (t[2].text != "consumed" && t[2].text != "passed")) {
    return ScriptError("usage: expect key consumed|passed");
  }
  if (!run_.last_key) return Failure("no key reached a text box's key handler");
  const KeyRecord& k = *run_.last_key;
  // Consumed needs both the key and the shift state to come out as 0.
  const bool consumed = k.key_out == 0 && k.shift_out == 0;
  // Passed needs both to come out unchanged. Key 65 with shift 1 passes as 65 and 1 and is
  // consumed as 0 and 0; an outcome of 66 and 1 is neither, so both expectations fail.
  const bool passed = k.key_out == k.key_in && k.shift_out == k.shift_in;
  if (t[2].text == "consumed" && !consumed) return Failure("the key reached the box");
  if (t[2].text == "passed" && !passed) {
    return Failure("the key handler changed the key to " + std::to_string(k.key_out) +
                   " with shift " + std::to_string(k.shift_out));
  }
  return std::nullopt;
}

}  // namespace pemo::scenario
