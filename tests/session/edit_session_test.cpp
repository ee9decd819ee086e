#include "session/edit_session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "table_builder.h"
#include "text/totals.h"
#include "tmf/tmf_writer.h"

namespace pemo {
namespace {

using test_support::MakeTable;
using test_support::TempDir;
using test_support::TestRow;

constexpr std::string_view kDog = "EXAMPLE1.DOG";

// The reference for the backup tests: it depends only on the table as it is now, not on the edits
// that led there.
std::string FullBuild(const EditSession& session) {
  return BuildTmf(kDog, session.Table(), TmfContent::kNewMessages);
}

// Row 0 has a code in its original, row 1 has no original, row 2 is plain and row 3 is already
// translated. Rows 0 and 2 are thus the two blank messages, and "went" is the only new text, 4
// bytes.
MessageTable SmallTable() {
  return MakeTable({{1, "*01Hello", ""}, {1, "", ""}, {2, "Bye", ""}, {4, "go", "went"}});
}

TEST(EditSession, BackupBytesAfterEveryChangeEqualAFileBuiltFromEveryRow) {
  // Edits on random rows, several between two backups and sometimes more than are patched one
  // by one; the same text again, a row out of range, a merged file and a reload in between.
  std::vector<TestRow> given;
  for (int i = 0; i < 600; ++i) given.push_back({1 + i / 200, "m" + std::to_string(i), ""});
  EditSession session;
  session.Load(MakeTable(given), DialogueHeader{});
  std::mt19937 random(11);
  // The bounds include -1 and RowCount(), both just outside the table, so some edits hit no row.
  // The table has to be loaded before this line for the upper bound to be right.
  std::uniform_int_distribution<int> pick_row(-1, session.RowCount());
  std::uniform_int_distribution<int> pick_length(0, 9);
  std::uniform_int_distribution<int> pick_burst(1, 100);
  for (int step = 0; step < 300; ++step) {
    // Every tenth step makes 1 to 100 edits, the others 1 to 3.
    const int burst = step % 10 == 0 ? pick_burst(random) : 1 + step % 3;
    for (int k = 0; k < burst; ++k) {
      const int row = pick_row(random);
      // The letter depends on the step alone, so two edits of one step with the same length write
      // the same text. Length 0 makes a row blank again.
      session.SetNewMessage(row, std::string(static_cast<std::size_t>(pick_length(random)),
                                             static_cast<char>('a' + step % 26)));
    }
    // The reload comes after this step's edits and before its backup, so bytes kept from the
    // edited table would show up as a difference.
    if (step == 150) session.Load(MakeTable(given), DialogueHeader{});
    ASSERT_EQ(session.BackupBytes(kDog), FullBuild(session)) << "after step " << step;
  }
  // Another dialogue file's name builds the file anew.
  EXPECT_EQ(session.BackupBytes("OTHER.DOG"),
            BuildTmf("OTHER.DOG", session.Table(), TmfContent::kNewMessages));
}

TEST(EditSession, MergedTranslationFileReachesTheBackupAndTheTotals) {
  TempDir dir;
  EditSession session;
  session.Load(SmallTable(), DialogueHeader{});
  EXPECT_EQ(session.Totals().blank_message_count, 2);
  (void)session.BackupBytes(kDog);
  // A backup has just been taken, so the merge has to update results that already exist, not only
  // ones built later.
  const std::string tmf = (dir.path() / "work.tmf").string();
  {
    // The inner scope closes the stream, which puts the bytes on disk before the merge reads the
    // file.
    std::ofstream out(tmf, std::ios::binary);
    out << "Original DOG file: EXAMPLE1.DOG\r\n\r\n001 *01Hallo\r\n002 Tschuess\r\n";
  }
  const TmfLoadResult result = session.MergeTranslationFile(tmf, kDog);
  ASSERT_EQ(result.status, TmfLoadStatus::kMerged);
  EXPECT_EQ(session.Table().rows[0].new_message, "*01Hallo");
  // The file fills both blank rows, so the count drops from 2 to 0.
  EXPECT_EQ(session.Totals().blank_message_count, 0);
  EXPECT_EQ(session.BackupBytes(kDog), FullBuild(session));
}

TEST(EditSession, BackupOfMessagesWithLineBreaksOpensToTheSameTable) {
  // The way back after a crash: a message typed with a line break once spilled its second half
  // onto a line of its own, which went into every row without an original.
  TempDir dir;
  EditSession session;
  session.Load(SmallTable(), DialogueHeader{});
  const std::string texts[] = {"A\r\n\nB*02", "C:\\dir\\", "d\xC3\xA9j\xC3\xA0"};
  const int rows[] = {0, 2, 3};
  for (int i = 0; i < 3; ++i) {
    (void)session.BackupBytes(kDog);  // patched, not built anew, from the second change on
    session.SetNewMessage(rows[i], texts[i]);
  }
  const std::string backup = (dir.path() / "EXAMPLE1_1.tmf").string();
  test_support::WriteBytes(backup, session.BackupBytes(kDog));

  EditSession reopened;
  reopened.Load(SmallTable(), DialogueHeader{});
  const TmfLoadResult result = reopened.MergeTranslationFile(backup, kDog);
  ASSERT_EQ(result.status, TmfLoadStatus::kMerged);
  EXPECT_TRUE(result.warnings.empty());
  for (std::size_t i = 0; i < session.Table().rows.size(); ++i) {
    EXPECT_EQ(reopened.Table().rows[i].new_message, session.Table().rows[i].new_message) << i;
  }
  EXPECT_EQ(reopened.Totals().new_text_size, session.Totals().new_text_size);
}

TEST(EditSession, TotalsFollowEachChange) {
  EditSession session;
  session.Load(SmallTable(), DialogueHeader{});
  const DialogueHeader header{};
  EXPECT_EQ(session.Totals().new_text_size, 4);
  // In table order; the row without an original has no number and is left out.
  EXPECT_EQ(session.BlankMessageNumbers(), (std::vector<int>{1, 2}));
  // Only the rows with an original are filled; row 1 stays empty and must not count as blank.
  session.SetNewMessage(0, "*01Hallo");
  session.SetNewMessage(2, "Tschuess");
  const NewFileTotals expected = ComputeNewFileTotals(session.Table(), header);
  EXPECT_EQ(session.Totals().new_text_size, expected.new_text_size);
  EXPECT_EQ(session.Totals().new_file_size, expected.new_file_size);
  EXPECT_EQ(session.Totals().blank_message_count, 0);
  EXPECT_EQ(session.BlankMessageNumbers(), std::vector<int>{});
  // Emptying a translated row has to bring its number back, not just change the count.
  session.SetNewMessage(2, "");
  EXPECT_EQ(session.Totals().blank_message_count, 1);
  EXPECT_EQ(session.BlankMessageNumbers(), std::vector<int>{2});
}

TEST(EditSession, EveryRowsValidationFollowsItsNewMessage) {
  EditSession session;
  session.Load(SmallTable(), DialogueHeader{});
  EXPECT_EQ(session.InvalidMessageCount(), 0);
  struct Case {
    int row;
    std::string text;
    MessageProblem problem;
    std::vector<int> invalid;
  };
  // Any row, whichever is current: none is here.
  const std::vector<Case> cases = {
      {0, "*01Hallo*", MessageProblem::kEndsWithCodeMark, {1}},
      {2, "Tschuess\r\n", MessageProblem::kControlByte, {1, 2}},
      {0, "Hallo", MessageProblem::kCodeCountDiffers, {1, 2}},
      {0, "*01Hallo", MessageProblem::kNone, {2}},
      {2, "", MessageProblem::kNone, {}},
  };
  for (const Case& c : cases) {
    session.SetNewMessage(c.row, c.text);
    EXPECT_EQ(session.ProblemOf(c.row), c.problem) << c.text;
    EXPECT_EQ(session.Table().rows[static_cast<std::size_t>(c.row)].bad,
              c.problem == MessageProblem::kNone ? 0 : 1);
    EXPECT_EQ(session.InvalidMessageNumbers(), c.invalid) << c.text;
    EXPECT_EQ(session.InvalidMessageCount(), static_cast<int>(c.invalid.size()));
    EXPECT_EQ(session.Totals().invalid_message_count, static_cast<int>(c.invalid.size()));
    EXPECT_EQ(session.Totals().invalid_message_count,
              ComputeNewFileTotals(session.Table(), DialogueHeader{}).invalid_message_count);
  }
  EXPECT_EQ(session.StateOf(2), MessageState::kBlank);
  EXPECT_EQ(session.StateOf(0), MessageState::kDone);
  EXPECT_EQ(session.ProblemOf(99), MessageProblem::kNone);
}

TEST(EditSession, LoadedAndMergedMessagesAreValidatedBeforeAnyIsShown) {
  TempDir dir;
  EditSession session;
  // A new message the table comes with is checked as it is loaded.
  session.Load(MakeTable({{1, "*01Hello", "Hallo"}, {1, "Bye", ""}, {2, "Yes*02", ""}}),
               DialogueHeader{});
  EXPECT_EQ(session.InvalidMessageNumbers(), std::vector<int>{1});
  EXPECT_EQ(session.StateOf(0), MessageState::kInvalid);
  const std::string tmf = (dir.path() / "work.tmf").string();
  {
    std::ofstream out(tmf, std::ios::binary);
    out << "Original DOG file: EXAMPLE1.DOG\r\n\r\n001 *01Hallo\r\n002 *06*07\r\n003 Ja\r\n";
  }
  ASSERT_EQ(session.MergeTranslationFile(tmf, kDog).status, TmfLoadStatus::kMerged);
  EXPECT_EQ(session.InvalidMessageNumbers(), (std::vector<int>{2, 3}));
  EXPECT_EQ(session.InvalidMessageCount(), 2);
  EXPECT_EQ(session.ProblemOf(1), MessageProblem::kCodeCountDiffers);
  EXPECT_EQ(session.Table().rows[0].bad, 0);
  EXPECT_EQ(session.Table().rows[1].bad, 1);
  // A reload checks the new table alone.
  session.Load(SmallTable(), DialogueHeader{});
  EXPECT_EQ(session.InvalidMessageCount(), 0);
}

// Words of 29 letters, one to an option line with every letter but E.
std::string OptionOfLines(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += (i > 0 ? " " : "") + std::string(29, 'a');
  return text;
}

TEST(EditSession, WhatTheGameCannotLayOutIsInvalidByTheLettersRules) {
  // Block 1: the opening line, an option, and the record the game reads as the other
  // character's; then a line of his.
  MessageTable table =
      MakeTable({{1, "Hi.", ""}, {1, "Yes.", ""}, {1, "Bye.", ""}, {2, "No.", ""}});
  table.rows[1].control_bytes = {0, 0, 7};
  EditSession session;
  session.Load(std::move(table), DialogueHeader{});
  EXPECT_EQ(session.Layout(), LayoutTargetFor(GameLanguage::kEnglish));
  session.SetNewMessage(1, OptionOfLines(5));
  // With E the option runs past the screen's edge: a warning, the message valid.
  EXPECT_FALSE(session.IsInvalid(1));
  EXPECT_EQ(session.StateOf(1), MessageState::kDone);
  EXPECT_EQ(LayoutWarnings(session.CheckOf(1)).size(), 1u);
  // The archive's letter F wraps options: 5 lines are more than the panel shows, and every
  // message is checked again.
  EXPECT_TRUE(session.ChooseLayout('F', 0));
  EXPECT_FALSE(session.ChooseLayout('F', 0));
  EXPECT_EQ(session.Layout(), LayoutTargetFor(GameLanguage::kFrench));
  EXPECT_TRUE(session.IsInvalid(1));
  EXPECT_EQ(session.ProblemOf(1), MessageProblem::kNone);
  EXPECT_EQ(session.StateOf(1), MessageState::kInvalid);
  EXPECT_EQ(session.ProblemReasonOf(1), "the option needs 5 lines; the panel shows at most 4");
  EXPECT_EQ(session.InvalidMessageNumbers(), std::vector<int>{2});
  EXPECT_EQ(session.Table().rows[1].bad, 1);
  EXPECT_EQ(session.Totals().invalid_message_count, 1);
  session.SetNewMessage(1, OptionOfLines(4));
  EXPECT_EQ(session.InvalidMessageCount(), 0);
  // A script of one language's own font outranks the archive's letter: an archive created from
  // the window takes that letter.
  EXPECT_TRUE(session.ChooseLayout('F', 177));
  EXPECT_EQ(session.Layout(), LayoutTargetFor(GameLanguage::kHebrew));
  EXPECT_TRUE(session.ChooseLayout(std::nullopt, 0));
  EXPECT_EQ(session.Layout(), LayoutTargetFor(GameLanguage::kEnglish));
  // Nine subtitle lines are too many with every letter; a load checks them at once.
  std::string nine;
  for (int i = 0; i < 9; ++i) nine += (i > 0 ? " " : "") + std::string(20, 'a');
  session.Load(MakeTable({{2, "No.", nine}, {2, nine, nine}}), DialogueHeader{});
  EXPECT_EQ(session.InvalidMessageNumbers(), std::vector<int>{1});
  EXPECT_EQ(session.ProblemReasonOf(0), "segment 1 needs 9 subtitle lines; the game keeps 8");
  // The unchanged original stays valid.
  EXPECT_FALSE(session.IsInvalid(1));
  EXPECT_EQ(session.ProblemReasonOf(1), "");
}

TEST(EditSession, KnowsWhatChangedSinceTheBackupAndTheSave) {
  TempDir dir;
  EditSession session;
  session.Load(SmallTable(), DialogueHeader{});
  EXPECT_FALSE(session.BackupDue());
  EXPECT_FALSE(session.ChangedSinceSave());
  // The text a row already holds, and a row out of range, change nothing.
  session.SetNewMessage(3, "went");
  session.SetNewMessage(9, "x");
  EXPECT_FALSE(session.BackupDue());
  session.SetNewMessage(0, "*01Hallo");
  EXPECT_TRUE(session.BackupDue());
  EXPECT_TRUE(session.ChangedSinceSave());
  session.BackupWritten();
  EXPECT_FALSE(session.BackupDue());
  EXPECT_TRUE(session.ChangedSinceSave());
  session.NewMessagesSaved();
  EXPECT_FALSE(session.ChangedSinceSave());

  const std::string tmf = (dir.path() / "work.tmf").string();
  {
    std::ofstream out(tmf, std::ios::binary);
    out << "Original DOG file: EXAMPLE1.DOG\r\n\r\n002 Tschuess\r\n";
  }
  ASSERT_EQ(session.MergeTranslationFile(tmf, kDog).status, TmfLoadStatus::kMerged);
  EXPECT_TRUE(session.BackupDue());
  EXPECT_TRUE(session.ChangedSinceSave());
  // A file for another dialogue file changes nothing.
  session.BackupWritten();
  session.NewMessagesSaved();
  ASSERT_EQ(session.MergeTranslationFile(tmf, "OTHER.DOG").status,
            TmfLoadStatus::kOtherDialogueFile);
  EXPECT_FALSE(session.BackupDue());
  EXPECT_FALSE(session.ChangedSinceSave());
  // A message changed and changed back is unchanged; past the rows whose first texts are kept,
  // the table counts as changed.
  session.SetNewMessage(0, "*01*01Hallo");
  EXPECT_TRUE(session.BackupDue());
  session.SetNewMessage(0, "*01Hallo");
  EXPECT_FALSE(session.BackupDue());
  EXPECT_FALSE(session.ChangedSinceSave());
  std::vector<TestRow> many;
  for (int i = 0; i < 100; ++i) many.push_back({1, "m" + std::to_string(i), ""});
  session.Load(MakeTable(many), DialogueHeader{});
  for (int i = 0; i < 100; ++i) session.SetNewMessage(i, "x");
  for (int i = 0; i < 100; ++i) session.SetNewMessage(i, "");
  EXPECT_TRUE(session.BackupDue());
  EXPECT_TRUE(session.ChangedSinceSave());
  // A new table starts with nothing to write.
  session.SetNewMessage(0, "x");
  session.Load(SmallTable(), DialogueHeader{});
  EXPECT_FALSE(session.BackupDue());
  EXPECT_FALSE(session.ChangedSinceSave());
}

// Before a load there is no current row and nothing can be selected. Loading does not select a
// row, and a second load drops the selection made in between.
TEST(EditSession, CurrentRowAndPendingConfirmation) {
  EditSession session;
  EXPECT_EQ(session.Current(), nullptr);
  EXPECT_FALSE(session.SelectByRealIndex(1));
  session.Load(SmallTable(), DialogueHeader{});
  EXPECT_EQ(session.CurrentRow(), -1);
  ASSERT_TRUE(session.SelectByRealIndex(2));
  EXPECT_EQ(session.CurrentRow(), 2);
  EXPECT_EQ(session.Current()->original_message, "Bye");
  // A number no row has keeps the current row.
  EXPECT_FALSE(session.SelectByRealIndex(0));
  EXPECT_FALSE(session.SelectByRealIndex(9));
  EXPECT_EQ(session.CurrentRow(), 2);

  session.SetPendingConfirmation(ConfirmAction::kReplaceDialogueFile);
  EXPECT_EQ(session.PendingConfirmation(), ConfirmAction::kReplaceDialogueFile);
  session.Load(SmallTable(), DialogueHeader{});
  EXPECT_EQ(session.CurrentRow(), -1);
  session.Clear();
  EXPECT_EQ(session.PendingConfirmation(), ConfirmAction::kNone);
  EXPECT_EQ(session.RowCount(), 0);
  // After Clear the backup must match a build from the empty table, not the bytes of the earlier
  // one.
  EXPECT_EQ(session.BackupBytes(kDog), FullBuild(session));
}

}  // namespace
}  // namespace pemo
