#include "scenario_runner.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "dialogue/message_table.h"
#include "files/file_io.h"
#include "scenario_script.h"
#include "settings/settings_store.h"
#include "tools/archive_builder/archive_builder.h"
#include "tools/dog_builder/dog_builder.h"
#include "ui/form1.h"
#include "ui/form_about.h"
#include "ui/form_confirm.h"
#include "ui/form_help.h"
#include "ui/scripted_platform.h"
#include "ui/toolkit/dump_format.h"
#include "ui/toolkit/keys.h"

namespace pemo::scenario {
namespace {

namespace fs = std::filesystem;

// Where the settings file of a run lives, relative to the program directory.
constexpr std::string_view kSettingsFile = "config/Tovarin/Pemo.ini";

// Why a statement stopped the run.
struct Problem {
  int exit_code = kScriptError;
  std::string text;
};
using Status = std::optional<Problem>;

Status ScriptError(std::string text) { return Problem{kScriptError, std::move(text)}; }
Status Failure(std::string text) { return Problem{kExpectationFailed, std::move(text)}; }

std::string Show(std::string_view value) { return "\"" + EscapeDumpValue(value) + "\""; }

Status Mismatch(std::string_view what, std::string_view expected, std::string_view actual) {
  return Failure(std::string(what) + "\n  expected: " + Show(expected) +
                 "\n  actual:   " + Show(actual));
}

std::optional<long long> ParseInteger(std::string_view text) {
  long long value = 0;
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> ParseDouble(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

// "rgb(255,0,0)" as the colour number the controls hold.
std::optional<std::string> ColourValue(std::string_view text) {
  if (text.substr(0, 4) != "rgb(" || text.back() != ')') return std::nullopt;
  std::string_view inner = text.substr(4, text.size() - 5);
  int parts[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const std::size_t comma = inner.find(',');
    if ((comma == std::string_view::npos) != (i == 2)) return std::nullopt;
    auto value = ParseInteger(inner.substr(0, comma));
    if (!value || *value < 0 || *value > 255) return std::nullopt;
    parts[i] = static_cast<int>(*value);
    inner = comma == std::string_view::npos ? std::string_view() : inner.substr(comma + 1);
  }
  return std::to_string(Rgb(parts[0], parts[1], parts[2]));
}

std::string ReadWholeFile(const fs::path& path, bool* ok) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (ok != nullptr) *ok = false;
    return {};
  }
  std::ostringstream out;
  out << in.rdbuf();
  if (ok != nullptr) *ok = true;
  return out.str();
}

// Small files that start like images of each kind the picture boxes accept.
std::optional<std::string> ImageBytes(std::string kind) {
  std::transform(kind.begin(), kind.end(), kind.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  using namespace std::string_literals;
  if (kind == "bmp" || kind == "dib") {
    // A 1x1 24-bit bitmap.
    return "BM\x3A\0\0\0\0\0\0\0\x36\0\0\0"s
           "\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x04\0\0\0\x13\x0B\0\0\x13\x0B\0\0"
           "\0\0\0\0\0\0\0\0"s
           "\xFF\x00\x00\x00"s;
  }
  if (kind == "gif") {
    return "GIF89a\x01\0\x01\0\x80\0\0\xFF\xFF\xFF\0\0\0!\xF9\x04\x01\0\0\0\0"s
           ",\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0;"s;
  }
  if (kind == "jpg" || kind == "jpeg")
    return "\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0\xFF\xD9"s;
  if (kind == "png") {
    return "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0\x90wS\xDE"s;
  }
  if (kind == "ico" || kind == "cur") {
    std::string bytes = "\0\0\x01\0\x01\0"s;
    if (kind == "cur") bytes[2] = '\x02';
    bytes += "\x01\x01\0\0\x01\0\x20\0\x30\0\0\0\x16\0\0\0"s;
    return bytes;
  }
  if (kind == "wmf") return "\xD7\xCD\xC6\x9A"s + std::string(36, '\0');
  if (kind == "emf") {
    std::string bytes = "\x01\0\0\0"s + std::string(36, '\0') + " EMF"s + std::string(4, '\0');
    return bytes;
  }
  return std::nullopt;
}

struct KeyName {
  const char* name;
  int code;
};

constexpr KeyName kKeyNames[] = {
    {"Pause", key::kPause},   {"Break", key::kPause},  {"Esc", key::kEscape},
    {"Escape", key::kEscape}, {"Enter", key::kReturn}, {"Return", key::kReturn},
    {"Tab", key::kTab},       {"Back", key::kBack},    {"Backspace", key::kBack},
    {"Delete", key::kDelete}, {"Del", key::kDelete},   {"Left", key::kLeft},
    {"Right", key::kRight},   {"Up", key::kUp},        {"Down", key::kDown},
    {"Home", key::kHome},     {"End", key::kEnd},      {"Space", key::kSpace},
    {"Shift", key::kShift},   {"Ctrl", key::kControl}, {"Alt", key::kMenu},
};

// "Ctrl+Shift+F12" as a key code and shift state.
std::optional<std::pair<int, int>> ParseKey(std::string_view spec) {
  int shift = 0;
  while (true) {
    const std::size_t plus = spec.find('+');
    if (plus == std::string_view::npos || plus + 1 == spec.size()) break;
    const std::string_view modifier = spec.substr(0, plus);
    if (modifier == "Ctrl") {
      shift |= shift::kCtrl;
    } else if (modifier == "Shift") {
      shift |= shift::kShift;
    } else if (modifier == "Alt") {
      shift |= shift::kAlt;
    } else {
      return std::nullopt;
    }
    spec.remove_prefix(plus + 1);
  }
  if (spec.size() >= 2 && spec[0] == 'F') {
    if (auto n = ParseInteger(spec.substr(1)); n && *n >= 1 && *n <= 12) {
      return std::pair{key::kF1 + static_cast<int>(*n) - 1, shift};
    }
  }
  if (spec.size() == 1) {
    const char c = spec[0];
    if (c >= 'A' && c <= 'Z') return std::pair{static_cast<int>(c), shift};
    if (c >= 'a' && c <= 'z') return std::pair{c - 'a' + 'A', shift};
    if (c >= '0' && c <= '9') return std::pair{static_cast<int>(c), shift};
  }
  for (const KeyName& name : kKeyNames) {
    if (spec == name.name) return std::pair{name.code, shift};
  }
  if (auto code = ParseInteger(spec); code && *code > 0 && *code < 256) {
    return std::pair{static_cast<int>(*code), shift};
  }
  return std::nullopt;
}

std::optional<MessageIcon> ParseIcon(std::string_view text) {
  if (text == "none") return MessageIcon::kNone;
  if (text == "information") return MessageIcon::kInformation;
  if (text == "exclamation") return MessageIcon::kExclamation;
  if (text == "critical") return MessageIcon::kCritical;
  return std::nullopt;
}

std::string IconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kNone:
      return "none";
    case MessageIcon::kInformation:
      return "information";
    case MessageIcon::kExclamation:
      return "exclamation";
    case MessageIcon::kCritical:
      return "critical";
  }
  return "?";
}

std::optional<Column> ColumnByHeader(std::string_view header) {
  for (int i = 0; i < kColumnCount; ++i) {
    const auto column = static_cast<Column>(i);
    if (ColumnHeader(column) == header) return column;
  }
  return std::nullopt;
}

// Compares by the operator of an expectation: "=", "!=" or "contains".
std::optional<bool> Compare(std::string_view op, std::string_view actual,
                            std::string_view expected) {
  if (op == "=") return actual == expected;
  if (op == "!=") return actual != expected;
  if (op == "contains") return actual.find(expected) != std::string_view::npos;
  return std::nullopt;
}

class Runner {
 public:
  Runner(std::string file_name, const RunOptions& options)
      : file_name_(std::move(file_name)), options_(options) {}

  ~Runner() { RemoveRoot(); }

  RunOutcome Run(std::string_view text) {
    Script script = ParseScript(text);
    if (script.error) {
      return Finish(kScriptError, Where(script.error->line) + script.error->message);
    }
    if (auto problem = CreateRoot()) return Finish(problem->exit_code, problem->text);
    NewRun();
    const Status status = Execute(script.statements);
    if (status) {
      return Finish(status->exit_code, Where(failed_line_) + status->text);
    }
    return Finish(kPassed, "");
  }

 private:
  // --- The run's surroundings. ---

  std::string Where(int line) const { return file_name_ + ":" + std::to_string(line) + ": "; }

  RunOutcome Finish(int exit_code, const std::string& message) {
    RunOutcome outcome;
    outcome.exit_code = exit_code;
    std::ostringstream out;
    out << notes_;
    if (!message.empty()) out << message << "\n";
    if (options_.dump && form_ != nullptr) {
      for (const Window* window : {&form_->window, &form_->Confirm()->window,
                                   &form_->About()->window, &form_->Help()->window}) {
        for (const std::string& line : window->Dump()) out << line << "\n";
      }
    }
    if (options_.keep && !root_.empty()) {
      out << "kept: " << root_.string() << "\n";
      root_.clear();
    }
    outcome.output = out.str();
    return outcome;
  }

  Status CreateRoot() {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    std::string pattern = ((ec ? fs::path("/tmp") : base) / "pemo-scenario-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return ScriptError("cannot create a temporary dir");
    root_ = pattern;
    fs::create_directories(root_ / "DOG", ec);
    return std::nullopt;
  }

  void RemoveRoot() {
    if (root_.empty()) return;
    std::error_code ec;
    // Read-only directories made by the script must be writable again to be removed.
    for (auto it = fs::recursive_directory_iterator(root_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_directory(ec)) {
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
      }
    }
    fs::remove_all(root_, ec);
  }

  // A new program run over the same directory and settings file.
  void NewRun() {
    form_.reset();
    platform_ = std::make_unique<ScriptedPlatform>(root_.string());
    settings_ = std::make_unique<SettingsStore>((root_ / kSettingsFile).string());
    form_ = std::make_unique<Form1>(*platform_, *settings_);
    started_ = false;
    load_result_ = false;
    message_cursor_ = 0;
    dialog_cursor_ = 0;
    font_dialog_cursor_ = 0;
    chooser_cursor_ = 0;
    last_key_.reset();
    // Record what the key handlers did with each key, to tell consumed keys from passed ones.
    for (TextBox* box : {&form_->TextMessageGB, &form_->TextMessageGR}) {
      auto inner = box->on_key_down;
      box->on_key_down = [this, inner](int& key, int& shift) {
        const int key_in = key;
        const int shift_in = shift;
        if (inner) inner(key, shift);
        last_key_ = KeyRecord{key_in, shift_in, key, shift};
      };
    }
  }

  fs::path PathOf(const std::string& text) const {
    if (!text.empty() && text[0] == '/') return fs::path(text);
    return root_ / text;
  }

  // Replaces {root} in a token, and inside a repeat {i} (the pass, from 1), {i+N} (the pass
  // plus N) and either with :0W for zeros up to W digits ({i:03} gives 007).
  std::string Substitute(std::string text) const {
    const std::string root = root_.string();
    for (std::size_t at = text.find("{root}"); at != std::string::npos;
         at = text.find("{root}", at + root.size())) {
      text.replace(at, 6, root);
    }
    if (loop_counters_.empty()) return text;
    for (std::size_t at = text.find("{i"); at != std::string::npos; at = text.find("{i", at)) {
      const std::size_t close = text.find('}', at);
      if (close == std::string::npos) break;
      if (auto number = Counter(text.substr(at + 2, close - at - 2))) {
        text.replace(at, close - at + 1, *number);
        at += number->size();
      } else {
        at = close;
      }
    }
    return text;
  }

  // The counter for what follows "{i" up to "}": "", "+16", ":03", "+16:03".
  std::optional<std::string> Counter(std::string_view spec) const {
    long long value = loop_counters_.back();
    long long width = 0;
    const std::size_t colon = spec.find(':');
    const std::string_view offset = spec.substr(0, colon);
    if (!offset.empty()) {
      if (offset[0] != '+') return std::nullopt;
      auto n = ParseInteger(offset.substr(1));
      if (!n) return std::nullopt;
      value += *n;
    }
    if (colon != std::string_view::npos) {
      const std::string_view format = spec.substr(colon + 1);
      if (format.size() < 2 || format[0] != '0') return std::nullopt;
      auto w = ParseInteger(format.substr(1));
      if (!w || *w > 10) return std::nullopt;
      width = *w;
    }
    std::string number = std::to_string(value);
    if (static_cast<long long>(number.size()) < width) {
      number.insert(0, static_cast<std::size_t>(width) - number.size(), '0');
    }
    return number;
  }

  // --- Statements. ---

  Status Execute(const std::vector<Statement>& statements) {
    for (const Statement& statement : statements) {
      std::vector<Token> tokens = statement.tokens;
      for (Token& token : tokens) token.text = Substitute(std::move(token.text));
      failed_line_ = statement.line;
      Status status;
      if (in_dog_) {
        status = DogStatement(tokens, statement);
      } else {
        status = TopStatement(tokens, statement);
      }
      // failed_line_ now names the innermost failing line.
      if (status) return status;
    }
    return std::nullopt;
  }

  Status Repeat(const std::vector<Token>& tokens, const Statement& statement) {
    if (tokens.size() != 2) return ScriptError("usage: repeat COUNT ... end");
    const auto count = ParseInteger(tokens[1].text);
    if (!count || *count < 0 || *count > 100000) return ScriptError("bad repeat count");
    for (long long i = 1; i <= *count; ++i) {
      loop_counters_.push_back(static_cast<int>(i));
      Status status = Execute(statement.body);
      loop_counters_.pop_back();
      if (status) {
        if (status->exit_code != kSkipped)
          status->text += " (repeat pass " + std::to_string(i) + ")";
        return status;
      }
    }
    return std::nullopt;
  }

  Status TopStatement(const std::vector<Token>& t, const Statement& statement) {
    const std::string& command = t[0].text;
    if (command == "repeat") return Repeat(t, statement);
    if (command == "dog") return Dog(t, statement);
    if (command == "sample") {
      if (t.size() != 2) return ScriptError("usage: sample PATH");
      return WriteFile(PathOf(t[1].text), BuildDog(ExampleDogSpec()).bytes, false);
    }
    if (command == "archive") {
      if (t.size() != 2) return ScriptError("usage: archive PATH");
      return WriteFile(PathOf(t[1].text), BuildArchive(SampleArchiveSpec()).bytes, false);
    }
    if (command == "file" || command == "append" || command == "lines") {
      if (t.size() < 2) return ScriptError("usage: " + command + " PATH \"bytes\" ...");
      std::string bytes;
      for (std::size_t i = 2; i < t.size(); ++i) {
        bytes += t[i].text;
        if (command == "lines") bytes += "\r\n";
      }
      return WriteFile(PathOf(t[1].text), bytes, command == "append");
    }
    if (command == "image") {
      if (t.size() < 2 || t.size() > 3) return ScriptError("usage: image PATH [KIND]");
      const fs::path path = PathOf(t[1].text);
      std::string kind = t.size() == 3 ? t[2].text : path.extension().string();
      if (!kind.empty() && kind[0] == '.') kind.erase(0, 1);
      auto bytes = ImageBytes(kind);
      if (!bytes) return ScriptError("no image of kind " + kind);
      return WriteFile(path, *bytes, false);
    }
    if (command == "mkdir") {
      if (t.size() != 2) return ScriptError("usage: mkdir PATH");
      std::error_code ec;
      fs::create_directories(PathOf(t[1].text), ec);
      return ec ? ScriptError("cannot create " + t[1].text + ": " + ec.message()) : Status();
    }
    if (command == "remove") {
      if (t.size() != 2) return ScriptError("usage: remove PATH");
      std::error_code ec;
      fs::remove_all(PathOf(t[1].text), ec);
      return ec ? ScriptError("cannot remove " + t[1].text + ": " + ec.message()) : Status();
    }
    if (command == "copy") {
      if (t.size() != 3) return ScriptError("usage: copy FROM TO");
      std::error_code ec;
      fs::copy_file(PathOf(t[1].text), PathOf(t[2].text), fs::copy_options::overwrite_existing, ec);
      return ec ? ScriptError("cannot copy " + t[1].text + ": " + ec.message()) : Status();
    }
    if (command == "readonly" || command == "writable") {
      if (t.size() != 2) return ScriptError("usage: " + command + " PATH");
      std::error_code ec;
      const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
      fs::permissions(PathOf(t[1].text), write,
                      command == "readonly" ? fs::perm_options::remove : fs::perm_options::add, ec);
      return ec ? ScriptError("cannot change " + t[1].text + ": " + ec.message()) : Status();
    }
    if (command == "require") return Require(t);
    if (command == "setting") {
      if (t.size() != 3) return ScriptError("usage: setting \"Name\" \"value\"");
      settings_->RegWrite(SettingsStore::PathOf(t[1].text), t[2].text);
      return std::nullopt;
    }
    if (command == "answer") return Answer(t);
    if (command == "start") {
      if (t.size() > 2) return ScriptError("usage: start [\"PATH\"]");
      if (started_) return ScriptError("this run has started already; use restart");
      started_ = true;
      // A path here is the file named on the program's command line.
      load_result_ = t.size() == 2 ? form_->Load(PathOf(t[1].text).string()) : form_->Load();
      return std::nullopt;
    }
    if (command == "restart") {
      if (t.size() != 1) return ScriptError("usage: restart");
      NewRun();
      return std::nullopt;
    }
    if (command == "expect") return Expect(t);
    if (command == "show") return ShowValue(t, statement.line);
    return Action(t, false);
  }

  // Prints a value while a scenario is being written: show Control.Property | show value NAME.
  Status ShowValue(const std::vector<Token>& t, int line) {
    std::optional<std::string> value;
    std::string error;
    if (t.size() == 3 && t[1].text == "value") {
      value = ProgramValue(t[2].text);
      if (!value) error = "no program value named " + t[2].text;
    } else if (t.size() == 2) {
      value = PropertyOf(t[1].text, &error);
    } else {
      return ScriptError("usage: show Control.Property | show value NAME");
    }
    if (!value) return ScriptError(error);
    notes_ += Where(line) + t.back().text + " = " + Show(*value) + "\n";
    return std::nullopt;
  }

  Status WriteFile(const fs::path& path, const std::string& bytes, bool append) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    out << bytes;
    out.close();
    if (!out) return ScriptError("cannot write " + path.string());
    return std::nullopt;
  }

  Status Require(const std::vector<Token>& t) {
    if (t.size() != 2 || t[1].text != "permissions")
      return ScriptError("usage: require permissions");
    // Skipped where directory permissions do not stop writes (a privileged user).
    const fs::path probe = root_ / ".permission-probe";
    std::error_code ec;
    fs::create_directories(probe, ec);
    fs::permissions(probe, fs::perms::owner_read | fs::perms::owner_exec, ec);
    bool enforced = false;
    {
      std::ofstream out(probe / "x", std::ios::binary);
      enforced = !out;
    }
    fs::permissions(probe, fs::perms::owner_all, ec);
    fs::remove_all(probe, ec);
    if (!enforced) return Problem{kSkipped, "skipped: directory permissions do not stop writes"};
    return std::nullopt;
  }

  Status Answer(const std::vector<Token>& t) {
    if (t.size() >= 2 && !t[1].quoted && t[1].text == "font") return AnswerFont(t);
    if (t.size() >= 2 && !t[1].quoted && t[1].text == "entry") {
      if (t.size() != 3) return ScriptError("usage: answer entry \"NAME\" | answer entry cancel");
      if (!t[2].quoted && t[2].text == "cancel") {
        platform_->QueueEntryAnswer(std::nullopt);
      } else {
        platform_->QueueEntryAnswer(t[2].text);
      }
      return std::nullopt;
    }
    if (t.size() != 2)
      return ScriptError("usage: answer \"PATH\" | answer cancel | answer font ...");
    if (!t[1].quoted && t[1].text == "cancel") {
      platform_->QueueFileAnswer("");
    } else {
      platform_->QueueFileAnswer(t[1].text.empty() ? std::string() : PathOf(t[1].text).string());
    }
    return std::nullopt;
  }

  Status AnswerFont(const std::vector<Token>& t) {
    FontDialogResult answer;
    answer.outcome = FontDialogOutcome::kConfirmed;
    for (std::size_t i = 2; i < t.size(); ++i) {
      const std::string& word = t[i].text;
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
    platform_->QueueFontAnswer(answer);
    return std::nullopt;
  }

  // --- The dialogue-file block. ---

  Status Dog(const std::vector<Token>& t, const Statement& statement) {
    if (t.size() != 2) return ScriptError("usage: dog PATH ... end");
    dog_ = DogSpec{};
    dog_.block1.clear();
    block1_ids_ = 0;
    block2_ids_ = 100;
    in_dog_ = true;
    Status status = Execute(statement.body);
    in_dog_ = false;
    if (status) return status;
    return WriteFile(PathOf(t[1].text), BuildDog(dog_).bytes, false);
  }

  Status ControlBytes(const std::vector<Token>& t, std::size_t& at, std::array<std::uint8_t, 3>& cc,
                      bool& given) {
    given = false;
    if (at < t.size() && !t[at].quoted && t[at].text == "cc") {
      if (at + 3 >= t.size()) return ScriptError("usage: cc BYTE BYTE BYTE");
      for (int i = 0; i < 3; ++i) {
        auto value = ParseInteger(t[at + 1 + i].text);
        if (!value || *value < 0 || *value > 255) return ScriptError("bad control byte");
        cc[i] = static_cast<std::uint8_t>(*value);
      }
      at += 4;
      given = true;
    }
    return std::nullopt;
  }

  Status DogStatement(const std::vector<Token>& t, const Statement& statement) {
    const std::string& command = t[0].text;
    if (command == "repeat") return Repeat(t, statement);
    if (command == "b1" || command == "b2" || command == "b3") {
      std::size_t at = 1;
      std::array<std::uint8_t, 3> cc{};
      bool given = false;
      if (auto status = ControlBytes(t, at, cc, given)) return status;
      if (at + 1 != t.size() || !t[at].quoted)
        return ScriptError("usage: " + command + " [cc A B C] \"text\"");
      DogRecord record;
      if (command == "b1") {
        record = Line(static_cast<std::uint16_t>(++block1_ids_), t[at].text);
      } else if (command == "b2") {
        record = Line(static_cast<std::uint16_t>(++block2_ids_), t[at].text);
      } else {
        record.control_bytes = {1, 0, 0};
        record.text = t[at].text;
      }
      if (given) record.control_bytes = cc;
      if (command == "b1") dog_.block1.push_back(record);
      if (command == "b2") dog_.block2.push_back(record);
      if (command == "b3") dog_.cutscene = record;
      return std::nullopt;
    }
    if (command == "b4") {
      if (t.size() != 2 || !t[1].quoted) return ScriptError("usage: b4 \"text\"");
      dog_.block4.push_back(t[1].text);
      return std::nullopt;
    }
    if (command == "plain-layout") {
      dog_.game_block4_layout = false;
      return std::nullopt;
    }
    if (command == "magic" || command == "bank-name" || command == "tail") {
      if (t.size() != 2) return ScriptError("usage: " + command + " \"bytes\"");
      if (command == "magic") dog_.magic = t[1].text;
      if (command == "bank-name") dog_.bank_name = t[1].text;
      if (command == "tail") dog_.tail = t[1].text;
      return std::nullopt;
    }
    if (t.size() != 2) return ScriptError("unknown dialogue-file line " + command);
    const auto value = ParseInteger(t[1].text);
    if (!value) return ScriptError("bad number " + t[1].text);
    if (command == "levels") {
      dog_.level_count = static_cast<std::int16_t>(*value);
    } else if (command == "trailing-zeros") {
      dog_.trailing_zeros = static_cast<int>(*value);
    } else if (command == "length-flags") {
      dog_.length_flags = static_cast<int>(*value);
    } else if (command == "word1") {
      dog_.word1 = static_cast<std::uint16_t>(*value);
    } else if (command == "word2") {
      dog_.word2 = static_cast<std::uint16_t>(*value);
    } else if (command == "word3") {
      dog_.word3 = static_cast<std::uint16_t>(*value);
    } else if (command == "bank-length") {
      dog_.bank_length_word = static_cast<std::uint32_t>(*value);
    } else if (command == "truncate") {
      dog_.truncate_to = static_cast<std::size_t>(*value);
    } else {
      return ScriptError("unknown dialogue-file line " + command);
    }
    return std::nullopt;
  }

  // --- Finding what a statement names. ---

  Window* WindowByName(std::string_view name) const {
    if (name == "Form1") return &form_->window;
    if (name == "FormConfirm") return &form_->Confirm()->window;
    if (name == "FormAbout") return &form_->About()->window;
    if (name == "FormHelp") return &form_->Help()->window;
    return nullptr;
  }

  // "btnYes" in the main window, or "FormConfirm.btnYes".
  Control* ControlByName(std::string_view name) const {
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return form_->window.Find(name);
    Window* window = WindowByName(name.substr(0, dot));
    return window == nullptr ? nullptr : window->Find(name.substr(dot + 1));
  }

  // "Form1.Height", "TextMessageGR.Text", "FormConfirm.Label1.Caption".
  std::optional<std::string> PropertyOf(std::string_view target, std::string* error) const {
    const std::size_t last = target.rfind('.');
    if (last == std::string_view::npos) {
      *error = "expected Control.Property, got " + std::string(target);
      return std::nullopt;
    }
    const std::string_view owner = target.substr(0, last);
    const std::string_view property = target.substr(last + 1);
    if (Window* window = WindowByName(owner)) {
      auto value = window->PropertyValue(property);
      if (!value)
        *error = "window " + std::string(owner) + " has no property " + std::string(property);
      return value;
    }
    Control* control = ControlByName(owner);
    if (control == nullptr) {
      *error = "no control named " + std::string(owner);
      return std::nullopt;
    }
    auto value = control->PropertyValue(property);
    if (!value) *error = std::string(owner) + " has no property " + std::string(property);
    return value;
  }

  std::optional<std::string> ProgramValue(std::string_view name) const {
    const Form1& f = *form_;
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
    if (name == "ConfirmAction")
      return std::to_string(static_cast<int>(f.Session().PendingConfirmation()));
    if (name == "RestoreText") return form_->RestoreText();
    if (name == "CustomOrderLoaded") return DumpBool(form_->CustomOrderLoaded());
    if (name == "RealMessageCount") return std::to_string(f.Session().Table().real_message_count);
    if (name == "TextStart") return std::to_string(f.Session().Header().text_start);
    if (name == "Rows") return std::to_string(f.Session().Table().rows.size());
    if (name == "LoadResult") return DumpBool(load_result_);
    return std::nullopt;
  }

  // An expected value: a quoted string as it stands, or a bare word, where rgb(r,g,b) stands
  // for its colour number.
  static std::string ExpectedValue(const Token& token) {
    if (!token.quoted) {
      if (auto colour = ColourValue(token.text)) return *colour;
    }
    return token.text;
  }

  // --- User actions. ---

  Status Refused(std::string_view what) {
    return Failure("the " + std::string(what) + " was refused: the control cannot take input");
  }

  // Runs one action. With expect_refused, the action must be refused instead of accepted.
  Status Action(const std::vector<Token>& t, bool expect_refused) {
    const std::string& command = t[0].text;
    auto outcome = [&](bool accepted, std::string_view what) -> Status {
      if (accepted == !expect_refused) return std::nullopt;
      if (expect_refused) return Failure("the " + std::string(what) + " was accepted, not refused");
      return Refused(what);
    };
    if (command == "yes" || command == "no") {
      if (t.size() != 1) return ScriptError("usage: " + command);
      Button& button = command == "yes" ? form_->Confirm()->btnYes : form_->Confirm()->btnNo;
      return outcome(button.UserClick(), "click of FormConfirm." + button.Name());
    }
    if (command == "close") {
      if (t.size() != 2) return ScriptError("usage: close WINDOW");
      Window* window = WindowByName(t[1].text);
      if (window == nullptr) return ScriptError("no window named " + t[1].text);
      return outcome(window->UserClose(), "close of " + t[1].text);
    }
    if (command == "desktop-close") {
      if (t.size() != 2) return ScriptError("usage: desktop-close WINDOW");
      Window* window = WindowByName(t[1].text);
      if (window == nullptr) return ScriptError("no window named " + t[1].text);
      return outcome(window->DesktopClose(), "desktop's close of " + t[1].text);
    }
    if (command == "press") {
      if (t.size() != 3 || (t[2].text != "Enter" && t[2].text != "Esc")) {
        return ScriptError("usage: press WINDOW Enter|Esc");
      }
      Window* window = WindowByName(t[1].text);
      if (window == nullptr) return ScriptError("no window named " + t[1].text);
      // Keys reach a window only while it is shown and takes input.
      const bool takes = window->Visible() && window->Enabled();
      const bool pressed =
          takes && (t[2].text == "Enter" ? window->UserPressDefault() : window->UserPressCancel());
      return outcome(pressed, t[2].text + " in " + t[1].text);
    }
    if (t.size() < 2) return ScriptError("unknown command " + command);
    Control* control = ControlByName(t[1].text);
    if (control == nullptr) return ScriptError("no control named " + t[1].text);
    const std::string what = command + " in " + t[1].text;
    auto* box = control->Kind() == ControlKind::kTextBox ? static_cast<TextBox*>(control) : nullptr;
    auto need_box = [&]() { return ScriptError(t[1].text + " is not a text box"); };

    if (command == "click") {
      if (t.size() != 2) return ScriptError("usage: click CONTROL");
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
        accepted = box->UserEdit(t[2].text, static_cast<int>(t[2].text.size()), 0);
      }
      return outcome(accepted, what);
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
      last_key_.reset();
      return outcome(box->UserPressKey(parsed->first, parsed->second), what);
    }
    if (command == "mouseup") {
      if (box == nullptr) return need_box();
      if (t.size() > 3) return ScriptError("usage: mouseup BOX [BUTTON]");
      const auto button = t.size() == 3 ? ParseInteger(t[2].text) : std::optional<long long>(1);
      if (!button) return ScriptError("bad mouse button");
      return outcome(box->UserMouseUp(static_cast<int>(*button), 0, 0, 0), what);
    }
    return ScriptError("unknown command " + command);
  }

  // --- Expectations. ---

  Status Expect(const std::vector<Token>& t) {
    if (t.size() < 2) return ScriptError("usage: expect ...");
    const std::string& what = t[1].text;
    if (!t[1].quoted) {
      if (what == "refused") {
        if (t.size() < 3) return ScriptError("usage: expect refused ACTION ...");
        return Action(std::vector<Token>(t.begin() + 2, t.end()), true);
      }
      if (what == "ended" || what == "running") {
        if (t.size() != 2) return ScriptError("usage: expect ended | expect running");
        const bool ended = platform_->EndRequested();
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
    if (t.size() != 4) return ScriptError("usage: expect Control.Property = VALUE");
    std::string error;
    auto actual = PropertyOf(what, &error);
    if (!actual) return ScriptError(error);
    return CompareValue(what, t[2].text, *actual, t[3]);
  }

  Status CompareValue(const std::string& what, const std::string& op, const std::string& actual,
                      const Token& expected_token) {
    const std::string expected = ExpectedValue(expected_token);
    auto same = Compare(op, actual, expected);
    if (!same) return ScriptError("unknown comparison " + op + " (use =, != or contains)");
    if (*same) return std::nullopt;
    return Mismatch(what + " " + op, expected, actual);
  }

  Status ExpectRow(const std::vector<Token>& t) {
    // expect row N "Column" = VALUE (by Real A/A) or expect row aa N "Column" = VALUE.
    std::size_t at = 2;
    bool by_index = false;
    if (at < t.size() && !t[at].quoted && t[at].text == "aa") {
      by_index = true;
      ++at;
    }
    if (t.size() != at + 4) return ScriptError("usage: expect row [aa] N \"Column\" = VALUE");
    const auto number = ParseInteger(t[at].text);
    if (!number) return ScriptError("bad row number");
    const auto column = ColumnByHeader(t[at + 1].text);
    if (!column) return ScriptError("no column named " + t[at + 1].text);
    const MessageRow* row = nullptr;
    for (const MessageRow& candidate : form_->Session().Table().rows) {
      if ((by_index ? candidate.index : candidate.real_index) == *number) {
        row = &candidate;
        break;
      }
    }
    const std::string name = std::string("row ") + (by_index ? "A/A " : "") + t[at].text;
    if (row == nullptr) return Failure("the table has no " + name);
    return CompareValue(name + " \"" + t[at + 1].text + "\"", t[at + 2].text,
                        CellText(*row, *column), t[at + 3]);
  }

  Status ExpectMessage(const std::vector<Token>& t) {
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
    const auto& boxes = platform_->MessageBoxes();
    if (message_cursor_ >= boxes.size()) {
      return Failure("no further message box was shown; expected " + Show(text));
    }
    const MessageBoxRecord& box = boxes[message_cursor_++];
    const std::string ordinal = "message box " + std::to_string(message_cursor_);
    const bool text_ok = contains ? box.text.find(text) != std::string::npos : box.text == text;
    if (!text_ok)
      return Mismatch(ordinal + (contains ? " text contains" : " text"), text, box.text);
    if (title && *title != box.title) return Mismatch(ordinal + " title", *title, box.title);
    if (icon && *icon != box.icon) {
      return Mismatch(ordinal + " icon", IconName(*icon), IconName(box.icon));
    }
    return std::nullopt;
  }

  Status ExpectDialog(const std::vector<Token>& t) {
    if (t.size() < 3 || (t[2].text != "open" && t[2].text != "save")) {
      return ScriptError("usage: expect dialog open|save [title T] [dir D] [name N] [filter F]");
    }
    const auto& dialogs = platform_->FileDialogs();
    if (dialog_cursor_ >= dialogs.size()) return Failure("no further file dialog was shown");
    const FileDialogRequest& request = dialogs[dialog_cursor_++];
    const std::string ordinal = "file dialog " + std::to_string(dialog_cursor_);
    const std::string mode = request.mode == FileDialogMode::kOpen ? "open" : "save";
    if (mode != t[2].text) return Mismatch(ordinal + " kind", t[2].text, mode);
    for (std::size_t at = 3; at < t.size(); at += 2) {
      if (at + 1 >= t.size()) return ScriptError("dialog detail without a value");
      const std::string& field = t[at].text;
      const std::string& expected = t[at + 1].text;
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
  Status ExpectChooser(const std::vector<Token>& t) {
    const auto& choosers = platform_->Choosers();
    if (chooser_cursor_ >= choosers.size()) return Failure("no further archive chooser was shown");
    const ArchiveChooserRequest& request = choosers[chooser_cursor_++];
    const std::string ordinal = "archive chooser " + std::to_string(chooser_cursor_);
    for (std::size_t at = 2; at < t.size();) {
      const std::string& field = t[at].text;
      if (field == "entries") {
        std::string expected;
        for (++at; at < t.size(); ++at) expected += t[at].text + "\n";
        std::string actual;
        for (const ArchiveChooserEntry& entry : request.entries) {
          actual +=
              entry.name + "|" + entry.character + "|" + std::to_string(entry.messages) + "\n";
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
      const std::string wanted = field == "archive" ? PathOf(expected).string() : expected;
      if (*actual != wanted) return Mismatch(ordinal + " " + field, wanted, *actual);
      at += 2;
    }
    return std::nullopt;
  }

  Status ExpectFontDialog(const std::vector<Token>& t) {
    const auto& dialogs = platform_->FontDialogs();
    if (font_dialog_cursor_ >= dialogs.size()) return Failure("no further font dialog was shown");
    const FontDialogRequest& request = dialogs[font_dialog_cursor_++];
    const std::string ordinal = "font dialog " + std::to_string(font_dialog_cursor_);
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
      const std::string expected = ExpectedValue(t[at + 1]);
      if (actual != expected) return Mismatch(ordinal + " " + field, expected, actual);
    }
    return std::nullopt;
  }

  Status ExpectNoMore(const std::vector<Token>& t) {
    if (t.size() != 4 || t[2].text != "more") {
      return ScriptError("usage: expect no more messages|dialogs|font-dialogs|choosers");
    }
    const std::string& kind = t[3].text;
    if (kind == "choosers") {
      if (chooser_cursor_ < platform_->Choosers().size()) {
        return Failure("an unexpected archive chooser was shown: " +
                       Show(platform_->Choosers()[chooser_cursor_].title));
      }
      return std::nullopt;
    }
    if (kind == "messages") {
      const auto& boxes = platform_->MessageBoxes();
      if (message_cursor_ < boxes.size()) {
        return Failure("an unexpected message box was shown: " + Show(boxes[message_cursor_].text) +
                       " titled " + Show(boxes[message_cursor_].title));
      }
      return std::nullopt;
    }
    if (kind == "dialogs") {
      const auto& dialogs = platform_->FileDialogs();
      if (dialog_cursor_ < dialogs.size()) {
        return Failure("an unexpected file dialog was shown: " +
                       Show(dialogs[dialog_cursor_].title));
      }
      return std::nullopt;
    }
    if (kind == "font-dialogs") {
      if (font_dialog_cursor_ < platform_->FontDialogs().size()) {
        return Failure("an unexpected font dialog was shown");
      }
      return std::nullopt;
    }
    return ScriptError("usage: expect no more messages|dialogs|font-dialogs|choosers");
  }

  Status ExpectFile(const std::vector<Token>& t) {
    if (t.size() < 4) return ScriptError("usage: expect file PATH exists|missing|= ...|lines ...");
    const fs::path path = PathOf(t[2].text);
    const std::string& check = t[3].text;
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    if (check == "exists" || check == "missing") {
      if (t.size() != 4) return ScriptError("usage: expect file PATH " + check);
      if (exists != (check == "exists")) {
        return Failure("file " + t[2].text + (exists ? " exists" : " does not exist"));
      }
      return std::nullopt;
    }
    if (!exists) return Failure("file " + t[2].text + " does not exist");
    bool ok = false;
    const std::string actual = ReadWholeFile(path, &ok);
    if (!ok) return Failure("file " + t[2].text + " cannot be read");
    if (check == "=" || check == "lines") {
      std::string expected;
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
      if (std::to_string(actual.size()) != t[4].text) {
        return Mismatch("file " + t[2].text + " size", t[4].text, std::to_string(actual.size()));
      }
      return std::nullopt;
    }
    if (check == "same-as") {
      if (t.size() != 5) return ScriptError("usage: expect file PATH same-as OTHER");
      bool other_ok = false;
      const std::string other = ReadWholeFile(PathOf(t[4].text), &other_ok);
      if (!other_ok) return Failure("file " + t[4].text + " cannot be read");
      if (actual != other)
        return Mismatch("file " + t[2].text + " same as " + t[4].text, other, actual);
      return std::nullopt;
    }
    return ScriptError("unknown file check " + check);
  }

  Status ExpectDir(const std::vector<Token>& t) {
    if (t.size() < 4 || t[3].text != "entries") {
      return ScriptError("usage: expect dir PATH entries \"name\" ...");
    }
    std::vector<std::string> actual;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(PathOf(t[2].text), ec)) {
      actual.push_back(entry.path().filename().string());
    }
    if (ec) return Failure("directory " + t[2].text + " cannot be listed: " + ec.message());
    std::sort(actual.begin(), actual.end());
    std::vector<std::string> expected;
    for (std::size_t i = 4; i < t.size(); ++i) expected.push_back(t[i].text);
    std::sort(expected.begin(), expected.end());
    auto join = [](const std::vector<std::string>& names) {
      std::string out;
      for (const std::string& name : names) out += (out.empty() ? "" : " ") + name;
      return out;
    };
    if (actual != expected)
      return Mismatch("entries of " + t[2].text, join(expected), join(actual));
    return std::nullopt;
  }

  Status ExpectSetting(const std::vector<Token>& t) {
    if (t.size() == 4 && t[3].text == "missing") {
      if (auto value = settings_->RegRead(SettingsStore::PathOf(t[2].text))) {
        return Failure("setting " + Show(t[2].text) + " is there, holding " + Show(*value));
      }
      return std::nullopt;
    }
    if (t.size() != 5) return ScriptError("usage: expect setting \"Name\" = VALUE | missing");
    auto value = settings_->RegRead(SettingsStore::PathOf(t[2].text));
    if (!value) return Failure("setting " + Show(t[2].text) + " is missing");
    return CompareValue("setting " + Show(t[2].text), t[3].text, *value, t[4]);
  }

  Status ExpectSettingNames(const std::vector<Token>& t) {
    std::string expected;
    for (std::size_t i = 2; i < t.size(); ++i) expected += t[i].text + "\n";
    std::string actual;
    const std::string file = ReadFileBytes(settings_->FilePath()).bytes;
    for (const SettingsValue& value : ReadSettingsFile(file).values) actual += value.name + "\n";
    if (actual != expected) return Mismatch("setting names in order", expected, actual);
    return std::nullopt;
  }

  Status ExpectKey(const std::vector<Token>& t) {
    if (t.size() != 3 || (t[2].text != "consumed" && t[2].text != "passed")) {
      return ScriptError("usage: expect key consumed|passed");
    }
    if (!last_key_) return Failure("no key reached a message box's key handler");
    const KeyRecord& k = *last_key_;
    const bool consumed = k.key_out == 0 && k.shift_out == 0;
    const bool passed = k.key_out == k.key_in && k.shift_out == k.shift_in;
    if (t[2].text == "consumed" && !consumed) return Failure("the key reached the box");
    if (t[2].text == "passed" && !passed) {
      return Failure("the key handler changed the key to " + std::to_string(k.key_out) +
                     " with shift " + std::to_string(k.shift_out));
    }
    return std::nullopt;
  }

  struct KeyRecord {
    int key_in = 0;
    int shift_in = 0;
    int key_out = 0;
    int shift_out = 0;
  };

  std::string file_name_;
  RunOptions options_;
  fs::path root_;
  std::unique_ptr<ScriptedPlatform> platform_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<Form1> form_;
  bool started_ = false;
  bool load_result_ = false;
  std::size_t message_cursor_ = 0;
  std::size_t dialog_cursor_ = 0;
  std::size_t font_dialog_cursor_ = 0;
  std::size_t chooser_cursor_ = 0;
  std::optional<KeyRecord> last_key_;
  std::vector<int> loop_counters_;
  int failed_line_ = 0;
  std::string notes_;  // what `show` printed
  bool in_dog_ = false;
  DogSpec dog_;
  int block1_ids_ = 0;
  int block2_ids_ = 100;
};

}  // namespace

RunOutcome RunScenario(std::string_view file_name, std::string_view text,
                       const RunOptions& options) {
  Runner runner{std::string(file_name), options};
  return runner.Run(text);
}

}  // namespace pemo::scenario
