/*
 * Exercises the check that compares a translation with its original game string and returns a list
 * of issues, empty when there is nothing to report. SameControlCodes is tested directly; the other
 * tests go through CheckGameString, with String building the original and Lines building text of a
 * known subtitle height. The role given to the original decides which rules apply, so a
 * translation can pass in one role and fail in another. Later tests pin down that errors come
 * ahead of warnings, and how reasons are worded.
 */
#include "gametext_translation/game_text_checks.h"

#include <gtest/gtest.h>

namespace pemo {
namespace {

TEST(GameTextChecks, ControlCodesMustStayTheSameInTheSameOrder) {
  EXPECT_TRUE(SameControlCodes("*01Hallo*02du", "*01Hello*02you"));
  // Two texts without codes have equal, empty code lists, so plain text passes.
  EXPECT_TRUE(SameControlCodes("Hallo", "Hello"));
  // The same numbers swapped do not match: 02, 01 against 01, 02. Comparing them as an unordered
  // set would let this through.
  EXPECT_FALSE(SameControlCodes("*02Hallo*01du", "*01Hello*02you"));
  EXPECT_FALSE(SameControlCodes("*03Hallo*02du", "*01Hello*02you"));
  // Where the codes stand among the words is the translator's choice.
  EXPECT_TRUE(SameControlCodes("Hallo*01", "*01Hello"));
  // The single 01 agrees with the first code of the original, whose second 01 is left over. The
  // counts have to agree too, not just the codes up to the end of the shorter list.
  EXPECT_FALSE(SameControlCodes("*01Hallo", "*01Hello*01"));
}

// The string views text, which must outlive it.
GameString String(StringRole role, std::string_view text) {
  GameString string;
  // The table test expects this same 7 in the key of an issue, so change both together.
  string.key = 7;
  string.role = role;
  string.text = text;
  string.places = {7};
  return string;
}

// Words enough for a segment of n subtitle lines: each word 21 letters and a space.
std::string Lines(int n) {
  std::string text;
  // The space goes between words and not after the last: Lines(2) is 21 + 1 + 21 = 43 bytes.
  // Lines(9) is 9 * 21 + 8 = 197 bytes, below the 256 that fail for length in the table, so a row
  // using it fails for its layout alone.
  for (int i = 0; i < n; ++i) text += std::string(21, 'w') + (i + 1 < n ? " " : "");
  return text;
}

TEST(GameTextChecks, EachRoleGetsTheRulesOfWhereItIsShown) {
  using P = GameStringProblem;
  using S = IssueSeverity;
  const struct {
    std::string name;
    StringRole role;
    std::string original;
    std::string translation;
    GameStringProblem problem;
    // Rows that leave the severity out expect kInvalid. For rows with kNone the value is not
    // looked at.
    IssueSeverity severity = IssueSeverity::kInvalid;
  } cases[] = {
      {"unchanged", StringRole::kDescription, "*01It's a door.", "*01It's a door.", P::kNone},
      {"translated", StringRole::kDescription, "*01It's a door.", "*01Eine Tuer.", P::kNone},
      {"blank", StringRole::kObjectName, "door", "", P::kBlank, S::kBlank},
      {"too long", StringRole::kVerb, "open", std::string(256, 'a'), P::kMessage, S::kUnstorable},
      {"ends in *", StringRole::kReply, "*01No.", "*01Nein*", P::kMessage},
      {"a line break", StringRole::kCreditsLine, "Music", "Mu\r\nsik", P::kMessage, S::kUnstorable},
      {"one code fewer", StringRole::kReply, "*01No.*02", "*01Nein.", P::kMessage},
      {"codes in another order", StringRole::kCutsceneSentence, "*01Look*02out", "*02Pass*01auf",
       P::kCodesDiffer},
      {"codes only", StringRole::kCutsceneSentence, "*01Look", "*01  ", P::kNoText},
      {"a file name", StringRole::kDescription, "A door.", "C01A.cut", P::kNamesFile,
       S::kUnstorable},
      {"a credits command", StringRole::kCreditsLine, "Music", ".Musik", P::kCreditsCommand,
       S::kUnstorable},
      {"the credits' end", StringRole::kCreditsLine, "Music", "EN", P::kCreditsCommand,
       S::kUnstorable},
      {"a credits command sentence", StringRole::kCutsceneSentence, "Hello", "#Hallo",
       P::kCutsceneNoText, S::kUnstorable},
      {"8 lines", StringRole::kDescription, "x", Lines(8), P::kNone},
      {"9 lines", StringRole::kDescription, "x", Lines(9), P::kLayout},
      {"9 lines in a reply", StringRole::kReply, "*01x", "*01" + Lines(9), P::kLayout},
      {"9 lines in a sentence", StringRole::kCutsceneSentence, "x", Lines(9), P::kLayout},
      {"10 lines in two segments", StringRole::kCutsceneSentence, "*01x*02y",
       "*01" + Lines(5) + "*02" + Lines(5), P::kNone},
      {"object names are no subtitles", StringRole::kObjectName, "x", Lines(9), P::kNone},
      {"credits lines are no subtitles", StringRole::kCreditsLine, "x", Lines(9), P::kNone},
      {"button of 127 bytes", StringRole::kJournalButton, "Close", std::string(127, 'a'), P::kNone},
      {"button of 128 bytes", StringRole::kJournalButton, "Close", std::string(128, 'a'),
       P::kJournalButtonTooLong, S::kUnstorable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The GameString views c.original, which the table keeps alive for the whole loop; a temporary
    // string here would leave the view dangling.
    const std::vector<GameStringIssue> issues =
        CheckGameString(String(c.role, c.original), c.translation);
    if (c.problem == P::kNone) {
      // The streamed part is evaluated only when the expectation fails, that is when the list has
      // a first element, so front() is not called on an empty list.
      EXPECT_TRUE(issues.empty()) << issues.front().reason;
      continue;
    }
    // Exactly one issue per bad row: a second rule firing on the same text fails the row as well.
    // ASSERT protects the indexing below, but it leaves the whole test, so rows after a failing
    // one do not run.
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].problem, c.problem);
    EXPECT_EQ(issues[0].key, 7);
    EXPECT_EQ(issues[0].severity, c.severity);
    EXPECT_FALSE(issues[0].reason.empty());
  }
}

TEST(GameTextChecks, SubtitlesAreLaidOutForTheTargetsFontAndLetter) {
  // From the front 8 lines and a short last one; from the end, as Hebrew breaks, 8.
  const std::string text = Lines(8) + " \x81";
  const GameString description = String(StringRole::kDescription, "x");
  // With no target given, the defaults lay the text out from the front. The Hebrew call further
  // down passes {} for the font check just to reach the target argument.
  const std::vector<GameStringIssue> issues = CheckGameString(description, text);
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].problem, GameStringProblem::kLayout);
  EXPECT_EQ(issues[0].layout_issue, LayoutIssueKind::kTooManySubtitleLines);
  // Segments are counted from 1 in the message, and it gives both the lines needed and the limit.
  EXPECT_EQ(issues[0].reason, "segment 1 needs 9 subtitle lines; the game keeps 8");
  EXPECT_TRUE(
      CheckGameString(description, text, {}, {CodePage::kHebrew, GameLanguage::kHebrew}).empty());

  // A line the game does not draw, and a mark the break left alone, told after the problem.
  const std::string wide = std::string(45, 'a') + "*01" + std::string(20, 'a') + " ?";
  // The code *01 splits the text in two: 45 letters without a space to break at, then 20 letters
  // and a lone question mark. Each part brings its own issue.
  const std::vector<GameStringIssue> both =
      CheckGameString(String(StringRole::kReply, "*01x"), wide);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].layout_issue, LayoutIssueKind::kSubtitleLineTooWide);
  EXPECT_EQ(both[0].severity, IssueSeverity::kInvalid);
  EXPECT_EQ(both[1].layout_issue, LayoutIssueKind::kLineStartsWithMark);
  EXPECT_TRUE(both[1].warning());
}

TEST(GameTextChecks, DialogueRulesNameTheirProblem) {
  const std::vector<GameStringIssue> issues =
      CheckGameString(String(StringRole::kReply, "*01No."), "*01Nein**");
  // The doubled mark at the end is reported once, as a message problem, without a further
  // complaint about differing codes.
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].message_problem, MessageProblem::kEndsWithCodeMark);
  EXPECT_EQ(issues[0].reason, ProblemText(MessageProblem::kEndsWithCodeMark));
}

TEST(GameTextChecks, CodesInAnotherOrderNameTheFirstThatDiffers) {
  const std::vector<GameStringIssue> issues =
      CheckGameString(String(StringRole::kCutsceneSentence, "*01Look*02out"), "*01Pass*15auf");
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].problem, GameStringProblem::kCodesDiffer);
  // The first codes agree (*01), so the second is named, counting from 1, with the translation's
  // code before the original's.
  EXPECT_EQ(issues[0].reason, "control code 2 is *15 where the original has *02");
}

TEST(GameTextChecks, FontWarningsAreReportedButDoNotFail) {
  // An empty result means nothing to warn about; other text becomes the warning. The casts matter
  // where char is signed: there the byte 0x9B is -101 and would never be >= 0x9B.
  const FontWarning warn_high_bytes = [](std::string_view text) -> std::string {
    for (const char c : text) {
      if (static_cast<unsigned char>(c) >= 0x9B && static_cast<unsigned char>(c) <= 0x9F) {
        return "the font draws nothing for a byte";
      }
    }
    return "";
  };
  const GameString door = String(StringRole::kObjectName, "door");
  EXPECT_TRUE(CheckGameString(door, "porte", warn_high_bytes).empty());
  // The original is what the game showed all along: nothing to tell.
  const GameString odd = String(StringRole::kObjectName, "d\x9Bor");
  EXPECT_TRUE(CheckGameString(odd, "d\x9Bor", warn_high_bytes).empty());

  // A hex escape takes in as many hex digits as follow it. Here the r ends it; a letter from a to
  // f in that place would become part of the number.
  const std::vector<GameStringIssue> warned = CheckGameString(door, "p\x9Brte", warn_high_bytes);
  ASSERT_EQ(warned.size(), 1u);
  EXPECT_EQ(warned[0].problem, GameStringProblem::kUndrawnLetters);
  EXPECT_TRUE(warned[0].warning());
  // A warning comes after the error that fails the string.
  const std::vector<GameStringIssue> both =
      CheckGameString(door, std::string(200, '\x9C') + ".dog", warn_high_bytes);
  // 200 undrawn bytes still make one warning, because the font check is asked about the text and
  // answers with a single string.
  ASSERT_EQ(both.size(), 1u);  // object names may end in .dog; only the warning
  const std::vector<GameStringIssue> failed = CheckGameString(
      String(StringRole::kJournalButton, "No"), std::string(130, '\x9C'), warn_high_bytes);
  // 130 bytes exceed the 127 a button may have, and the same bytes are undrawn, so both issues
  // appear and their order can be checked.
  ASSERT_EQ(failed.size(), 2u);
  EXPECT_EQ(failed[0].problem, GameStringProblem::kJournalButtonTooLong);
  EXPECT_FALSE(failed[0].warning());
  EXPECT_TRUE(failed[1].warning());
}

}  // namespace
}  // namespace pemo
