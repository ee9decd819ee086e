// What a scenario expects: properties of controls and windows, the program's values, rows of the
// table, message boxes, dialogs, files, folders, settings and keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenario_actions.h"
#include "scenario_run.h"
#include "scenario_script.h"
#include "scenario_values.h"

namespace pemo::scenario {

class ScenarioExpectations {
 public:
  ScenarioExpectations(ScenarioRun& run, ScenarioActions& actions) : run_(run), actions_(actions) {}

  Status Expect(const std::vector<Token>& t);
  // "Form1.Height", "TextMessageGR.Text", "FormConfirm.Label1.Caption".
  std::optional<std::string> PropertyOf(std::string_view target, std::string* error) const;
  // A value of the program by name: "DogFileName", "NewFont.Size", "Rows".
  std::optional<std::string> ProgramValue(std::string_view name) const;

 private:
  // An expected value: a quoted string as it stands, or a bare word, where rgb(r,g,b) stands
  // for its colour number.
  static std::string ExpectedValue(const Token& token);
  Status CompareValue(const std::string& what, const std::string& op, const std::string& actual,
                      const Token& expected_token);
  Status ExpectRow(const std::vector<Token>& t);
  Status ExpectMessage(const std::vector<Token>& t);
  Status ExpectDialog(const std::vector<Token>& t);
  // expect chooser [title T] [archive PATH] [entries "NAME|character|messages" ...]
  Status ExpectChooser(const std::vector<Token>& t);
  Status ExpectFontDialog(const std::vector<Token>& t);
  Status ExpectNoMore(const std::vector<Token>& t);
  Status ExpectFile(const std::vector<Token>& t);
  Status ExpectDir(const std::vector<Token>& t);
  Status ExpectSetting(const std::vector<Token>& t);
  Status ExpectSettingNames(const std::vector<Token>& t);
  Status ExpectKey(const std::vector<Token>& t);

  ScenarioRun& run_;
  ScenarioActions& actions_;
};

}  // namespace pemo::scenario
