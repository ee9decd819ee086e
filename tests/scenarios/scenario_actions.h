// The user's actions of a scenario: clicks, typing, keys, scrolling, closing windows, and the
// answers queued for the dialogs to come.
#pragma once

#include <string_view>
#include <vector>

#include "scenario_run.h"
#include "scenario_script.h"
#include "scenario_values.h"

namespace pemo::scenario {

class ScenarioActions {
 public:
  explicit ScenarioActions(ScenarioRun& run) : run_(run) {}

  // answer "PATH" | answer cancel | answer entry ... | answer font ...
  Status Answer(const std::vector<Token>& t);
  // Runs one action. With expect_refused, the action must be refused instead of accepted.
  Status Action(const std::vector<Token>& t, bool expect_refused);

 private:
  Status AnswerFont(const std::vector<Token>& t);
  Status Refused(std::string_view what);

  ScenarioRun& run_;
};

}  // namespace pemo::scenario
