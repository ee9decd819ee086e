/*
 * Plays one script from its text to an exit code and printed output. The text is parsed whole,
 * then a directory and a program are made and the statements run in order, with repeat and dog
 * bodies going through the same loop again. The builder, the actions and the expectations share
 * one run state, so each statement sees what earlier ones changed. An empty status means go on;
 * the first filled one ends the play and gives the outcome its exit code.
 */
#include "scenario_runner.h"

#include <sstream>
#include <vector>

#include "program_directory_builder.h"
#include "scenario_actions.h"
#include "scenario_expectations.h"
#include "scenario_run.h"
#include "scenario_script.h"
#include "scenario_values.h"
#include "ui/form_message_list.h"

namespace pemo::scenario {
namespace {

// Plays the statements of a script in order: repeats and dialogue-file blocks, the program's
// start and restarts, and hands each other statement to the part of the runner it belongs to.
class Runner {
 public:
  Runner(std::string file_name, const RunOptions& options)
      : file_name_(std::move(file_name)), options_(options) {}

  ~Runner() { builder_.RemoveRoot(); }

  // Parsing comes first, so a malformed script creates nothing on disk. The root must exist before
  // NewRun, which builds the platform and the settings store from its path.
  RunOutcome Run(std::string_view text) {
    Script script = ParseScript(text);
    if (script.error) {
      return Finish(kScriptError, Where(script.error->line) + script.error->message);
    }
    if (auto problem = builder_.CreateRoot()) return Finish(problem->exit_code, problem->text);
    run_.NewRun();
    const Status status = Execute(script.statements);
    if (status) {
      return Finish(status->exit_code, Where(failed_line_) + status->text);
    }
    return Finish(kPassed, "");
  }

 private:
  std::string Where(int line) const { return file_name_ + ":" + std::to_string(line) + ": "; }

  // The notes from show come out first and on failure too, followed by the message, the dump and
  // the kept path.
  RunOutcome Finish(int exit_code, const std::string& message) {
    RunOutcome outcome;
    outcome.exit_code = exit_code;
    std::ostringstream out;
    out << run_.notes;
    if (!message.empty()) out << message << "\n";
    // The form is still null when parsing or creating the root failed, so there is nothing to
    // dump.
    if (options_.dump && run_.form != nullptr) {
      for (const Window* window :
           {&run_.form->window, &run_.form->Confirm()->window, &run_.form->About()->window,
            &run_.form->Help()->window, &run_.form->MessageList()->window}) {
        for (const std::string& line : window->Dump()) out << line << "\n";
      }
    }
    if (options_.keep && !run_.root.empty()) {
      out << "kept: " << run_.root.string() << "\n";
      // The destructor still calls RemoveRoot after this, so the root is cleared once its path is
      // printed.
      run_.root.clear();
    }
    outcome.output = out.str();
    return outcome;
  }

  // Replaces {root} in a token, and inside a repeat {i} (the pass, from 1), {i+N} (the pass
  // plus N) and either with :0W for zeros up to W digits ({i:03} gives 007).
  std::string Substitute(std::string text) const {
    const std::string root = run_.root.string();
    // The search resumes after the inserted path, so the path itself is not searched for {root}
    // again.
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
        // Not a counter, such as {ix}: it stays as written and the search moves on to its closing
        // brace.
        at = close;
      }
    }
    return text;
  }

  // The counter for what follows "{i" up to "}": "", "+16", ":03", "+16:03".
  std::optional<std::string> Counter(std::string_view spec) const {
    // The innermost repeat supplies the number, so its {i} hides that of an outer repeat. In pass
    // 2 the spec "+98:04" gives 2 + 98 = 100, padded to 0100.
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

  // Fills the placeholders in a copy of the tokens, because a repeat body runs again and needs
  // them intact for the next pass. tokens[0] exists because ParseScript drops lines without
  // tokens.
  Status Execute(const std::vector<Statement>& statements) {
    for (const Statement& statement : statements) {
      std::vector<Token> tokens = statement.tokens;
      for (Token& token : tokens) token.text = Substitute(std::move(token.text));
      failed_line_ = statement.line;
      Status status;
      if (tokens[0].text == "repeat") {
        status = Repeat(tokens, statement);
      } else if (in_dog_) {
        status = builder_.DogStatement(tokens);
      } else {
        status = TopStatement(tokens, statement);
      }
      // failed_line_ now names the innermost failing line.
      if (status) return status;
    }
    return std::nullopt;
  }

  // A count of 0 runs nothing. When repeats are nested, each adds its pass to a failure, the inner
  // one first; the text of a skip stays unchanged.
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

  // While in_dog_ is set, Execute sends the body to the builder, including statements inside a
  // repeat. The path is used only after the whole body has succeeded.
  Status Dog(const std::vector<Token>& t, const Statement& statement) {
    if (t.size() != 2) return ScriptError("usage: dog PATH ... end");
    builder_.BeginDog();
    in_dog_ = true;
    Status status = Execute(statement.body);
    in_dog_ = false;
    if (status) return status;
    return builder_.EndDog(run_.PathOf(t[1].text));
  }

  // A command not matched here falls through to Action, so that is where an unknown word is turned
  // down.
  Status TopStatement(const std::vector<Token>& t, const Statement& statement) {
    const std::string& command = t[0].text;
    if (command == "dog") return Dog(t, statement);
    if (ProgramDirectoryBuilder::IsDirectoryCommand(command)) {
      return builder_.DirectoryStatement(t);
    }
    if (command == "answer") return actions_.Answer(t);
    if (command == "start") {
      if (t.size() > 2) return ScriptError("usage: start [\"PATH\"]");
      // NewRun clears this flag, so after restart the script needs its own start to load again.
      if (run_.started) return ScriptError("this run has started already; use restart");
      run_.started = true;
      // A path here is the file named on the program's command line.
      run_.load_result =
          t.size() == 2 ? run_.form->Load(run_.PathOf(t[1].text).string()) : run_.form->Load();
      return std::nullopt;
    }
    if (command == "restart") {
      if (t.size() != 1) return ScriptError("usage: restart");
      run_.NewRun();
      return std::nullopt;
    }
    if (command == "expect") return expectations_.Expect(t);
    if (command == "show") return ShowValue(t, statement.line);
    return actions_.Action(t, false);
  }

  // Prints a value while a scenario is being written: show Control.Property | show value NAME.
  Status ShowValue(const std::vector<Token>& t, int line) {
    std::optional<std::string> value;
    std::string error;
    if (t.size() == 3 && t[1].text == "value") {
      value = expectations_.ProgramValue(t[2].text);
      if (!value) error = "no program value named " + t[2].text;
    } else if (t.size() == 2) {
      value = expectations_.PropertyOf(t[1].text, &error);
    } else {
      return ScriptError("usage: show Control.Property | show value NAME");
    }
    if (!value) return ScriptError(error);
    // Kept in the notes rather than printed at once, so Finish can put it in the outcome.
    run_.notes += Where(line) + t.back().text + " = " + Show(*value) + "\n";
    return std::nullopt;
  }

  std::string file_name_;
  RunOptions options_;
  // Must stay declared before the three parts below, which are constructed from it.
  ScenarioRun run_;
  ProgramDirectoryBuilder builder_{run_};
  ScenarioActions actions_{run_};
  ScenarioExpectations expectations_{run_, actions_};
  std::vector<int> loop_counters_;
  int failed_line_ = 0;
  bool in_dog_ = false;
};

}  // namespace

RunOutcome RunScenario(std::string_view file_name, std::string_view text,
                       const RunOptions& options) {
  Runner runner{std::string(file_name), options};
  return runner.Run(text);
}

}  // namespace pemo::scenario
