#include "scenario_runner.h"

#include <gtest/gtest.h>

namespace pemo::scenario {
namespace {

constexpr std::string_view kSampleStart =
    "sample DOG/EXAMPLE1.DOG\n"
    "answer \"DOG/EXAMPLE1.DOG\"\n"
    "start\n";

// The fixed name t.scn is what the tests look for in front of line numbers.
RunOutcome Play(std::string text, RunOptions options = {}) {
  return RunScenario("t.scn", text, options);
}

TEST(ScenarioRunner, PassingScriptExitsZeroAndPrintsNothing) {
  const RunOutcome outcome = Play(std::string(kSampleStart) +
                                  "expect LabelOriginalFilename.Caption = \"EXAMPLE1.DOG\"\n"
                                  "expect running\n");
  EXPECT_EQ(outcome.exit_code, kPassed) << outcome.output;
  EXPECT_EQ(outcome.output, "");
}

TEST(ScenarioRunner, FailedExpectationNamesLineExpectedAndActual) {
  const RunOutcome outcome =
      Play(std::string(kSampleStart) + "expect LabelOriginalFilename.Caption = \"OTHER.DOG\"\n");
  EXPECT_EQ(outcome.exit_code, kExpectationFailed);
  EXPECT_NE(outcome.output.find("t.scn:4: "), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("expected: \"OTHER.DOG\""), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("actual:   \"EXAMPLE1.DOG\""), std::string::npos) << outcome.output;
}

TEST(ScenarioRunner, FailureInsideRepeatNamesTheInnerLineAndPass) {
  const RunOutcome outcome = Play(std::string(kSampleStart) +
                                  "repeat 3\n"
                                  "  key TextMessageGR F12\n"
                                  "  expect Slider1.Value = 2\n"
                                  "end\n");
  EXPECT_EQ(outcome.exit_code, kExpectationFailed);
  EXPECT_NE(outcome.output.find("t.scn:6: "), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("(repeat pass 2)"), std::string::npos) << outcome.output;
}

// Covers an unknown command, control and column, and a block without end. The last is caught by
// ParseScript before a directory is made, the others while the script plays.
TEST(ScenarioRunner, ScriptMistakesExitTwo) {
  for (std::string bad :
       {std::string("frobnicate\n"), std::string(kSampleStart) + "click NoSuchControl\n",
        std::string("expect row 1 \"No column\" = 1\n"), std::string("dog A.DOG\n")}) {
    EXPECT_EQ(Play(bad).exit_code, kScriptError) << bad;
  }
}

// The last case turns the check round: btnNextMessage can be clicked, so expecting a refusal must
// itself fail.
TEST(ScenarioRunner, ActionOnUnreachableControlFailsUnlessExpectedRefused) {
  // The create command stays disabled while messages are blank.
  EXPECT_EQ(Play(std::string(kSampleStart) + "click btnCreateNewDOG\n").exit_code,
            kExpectationFailed);
  EXPECT_EQ(Play(std::string(kSampleStart) + "expect refused click btnCreateNewDOG\n").exit_code,
            kPassed);
  EXPECT_EQ(Play(std::string(kSampleStart) + "expect refused click btnNextMessage\n").exit_code,
            kExpectationFailed);
}

// No step of the script opens the confirmation window, yet its controls must be listed.
TEST(ScenarioRunner, DumpListsEveryWindowsControls) {
  RunOptions options;
  options.dump = true;
  const RunOutcome outcome = Play(std::string(kSampleStart), options);
  EXPECT_EQ(outcome.exit_code, kPassed);
  for (std::string_view line : {"Form1.Caption= PEMO dialogue editor v.1.0 - Tovarin\n",
                                "LabelOriginalFilename.Caption=EXAMPLE1.DOG\n",
                                "FormConfirm.Caption=Confirmation\n", "btnYes.Caption=Yes\n"}) {
    EXPECT_NE(outcome.output.find(line), std::string::npos) << line;
  }
}

// In pass 1, {i+98:04} is 1 + 98 = 99, padded to 0099. {x} is no counter and must survive as
// written. No start is needed, since files can be written and checked without loading the program.
TEST(ScenarioRunner, RepeatCounterFillsPlaceholders) {
  const RunOutcome outcome = Play(
      "repeat 3\n"
      "  append out.txt \"{i:03} {i} {i+98:04} {x}\\r\\n\"\n"
      "end\n"
      "expect file out.txt lines \"001 1 0099 {x}\" \"002 2 0100 {x}\" \"003 3 0101 {x}\"\n");
  EXPECT_EQ(outcome.exit_code, kPassed) << outcome.output;
}

}  // namespace
}  // namespace pemo::scenario
