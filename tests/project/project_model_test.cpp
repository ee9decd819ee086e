/*
 * Tests the model behind a project's overview: the entries, counts and folder notes that
 * ProjectModel::Open makes from the archive and the translation files, and what View, Total and
 * InState tell from them. Each test starts from the same prepared folder, and changes made on the
 * disk before Open are seen by it, while later ones reach an open model through Refresh. Work goes
 * the other way as a copy of an entry's table or strings, which is edited and written to its file,
 * after which the entry's row must follow.
 */
#include "project/project_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "batch_commands.h"
#include "project_fixture.h"
#include "tmf/tmf_reader.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// The sample project with work of every state: FAYE1.DOG has a message done, one invalid (a code
// lost), one blank and one with its codes in another order (a warning); C1A.CUT a sentence done;
// QUEEN2.JAS a description done and one that names a file to run; EXAMPLE1.DOG no translation
// file at all.
class ProjectModelTest : public ProjectTest {
 protected:
  void SetUp() override {
    // This has to come first, because SetLine replaces the text of a number that already stands in
    // the file. Messages left alone hold their originals and count as unchanged, not as blank.
    MakeProject();
    SetLine("FAYE1.tmf", 1, "*01Bonjour. C'est la capitainerie ?");
    SetLine("FAYE1.tmf", 2, "J'ai besoin d'un bateau.");
    SetLine("FAYE1.tmf", 4, "");
    SetLine("FAYE1.tmf", 5, "*24Les bateaux se louent.*23Pas de cartes.");
    SetLine("C1A.tmf", 1, "*31Attention, le temple !");
    // The last e is written as \x65 because a plain e after \xE9 would be read as one more hex
    // digit of the same escape.
    SetLine("QUEEN2.tmf", 1, "Une cl\xE9 rouill\xE9\x65.");
    SetLine("QUEEN2.tmf", 2, "Voir C70D.CUT");
    fs::remove(InProject("EXAMPLE1.tmf"));
  }
};

TEST_F(ProjectModelTest, CountsEveryEntryWithTheChecksOfTheBuild) {
  const std::optional<ProjectModel> model = Open();
  ASSERT_TRUE(model);
  std::vector<std::string> names;
  for (const ProjectEntry& entry : model->entries()) names.push_back(entry.name);
  // The entries stand in the order of their names, whatever their kind, so C1A.CUT is at position
  // 0.
  EXPECT_THAT(names, ElementsAre("C1A.CUT", "CREDIT1.CRD", "EXAMPLE1.DOG", "FAYE1.DOG",
                                 "QUEEN2.JAS", "SMUG1.DOG"));

  const ProjectEntry& faye = EntryOf(*model, "FAYE1.DOG");
  EXPECT_EQ(faye.kind, EntryKind::kDialogue);
  EXPECT_EQ(faye.character, "Faye Russell");
  EXPECT_EQ(faye.translation_file, InProject("FAYE1.tmf"));
  EXPECT_TRUE(faye.has_translation_file);
  // Messages 1, 2 and 5 are translated, 4 is blank and the other four are unchanged: 3 + 1 + 4 =
  // 8. Message 2 lost its code, so it is translated but invalid, which leaves 3 - 1 = 2 done. Both
  // of those carry a warning, so a warning does not keep a message from being done.
  EXPECT_EQ(faye.counts.messages, 8);
  EXPECT_EQ(faye.counts.translated, 3);
  EXPECT_EQ(faye.counts.unchanged, 4);
  EXPECT_EQ(faye.counts.blank, 1);
  EXPECT_EQ(faye.counts.invalid, 1);
  EXPECT_EQ(faye.counts.done, 2);
  // The codes of message 5 in another order, and the "?" of message 1 that the subtitle's break
  // puts at the start of its second line.
  EXPECT_EQ(faye.counts.warnings, 2);
  EXPECT_DOUBLE_EQ(faye.Progress(), 2.0 / 8);

  const ProjectEntry& cutscene = EntryOf(*model, "C1A.CUT");
  EXPECT_EQ(cutscene.kind, EntryKind::kCutscene);
  EXPECT_EQ(cutscene.character, "");
  EXPECT_EQ(cutscene.counts.messages, 2);
  EXPECT_EQ(cutscene.counts.done, 1);
  EXPECT_EQ(cutscene.counts.unchanged, 1);

  // The name in small letters must find QUEEN2.JAS, since Find takes no account of letter case.
  const ProjectEntry& strings = EntryOf(*model, "queen2.jas");
  EXPECT_EQ(strings.kind, EntryKind::kStrings);
  EXPECT_EQ(strings.counts.translated, 2);
  // Both strings are translated, but the one that names C70D.CUT cannot be stored, so one is done.
  // InvalidCount takes in such a string too.
  EXPECT_EQ(strings.counts.done, 1);
  EXPECT_EQ(strings.counts.CountOf(Unstorable::kNamesFile), 1);
  EXPECT_EQ(strings.InvalidCount(), 1);

  // Without a translation file all 13 messages are blank rather than unchanged. The path is given
  // all the same: it is where the first write puts the file.
  const ProjectEntry& example = EntryOf(*model, "EXAMPLE1.DOG");
  EXPECT_FALSE(example.has_translation_file);
  EXPECT_EQ(example.translation_file, InProject("EXAMPLE1.tmf"));
  EXPECT_EQ(example.counts.messages, 13);
  EXPECT_EQ(example.counts.blank, 13);
  EXPECT_EQ(EntryOf(*model, "CREDIT1.CRD").kind, EntryKind::kCredits);
  EXPECT_EQ(EntryOf(*model, "SMUG1.DOG").counts.done, 0);

  const ProjectTotal total = model->Total();
  EXPECT_EQ(total.entries, 6);
  EXPECT_EQ(total.entries_done, 0);
  EXPECT_EQ(total.counts.done, 2 + 1 + 1);
  EXPECT_EQ(total.counts.blank, 1 + 13);
  int messages = 0;
  for (const ProjectEntry& entry : model->entries()) messages += entry.counts.messages;
  EXPECT_EQ(total.counts.messages, messages);
  // The total's progress is that of all messages together, 4 done of their sum, and not the mean
  // of the entries' own values.
  EXPECT_DOUBLE_EQ(total.Progress(), 4.0 / messages);
}

// The overview tells what the build's own table tells, entry by entry.
TEST_F(ProjectModelTest, CountsAsTheStatusTableDoes) {
  const std::optional<ProjectModel> model = Open();
  ASSERT_TRUE(model);
  std::ostringstream out;
  std::ostringstream err;
  batch::RunBatch({"status", archive_, folder_, "--language", "fr"}, out, err);
  std::map<std::string, std::vector<std::string>> rows;  // game file: its cells
  std::istringstream lines(out.str());
  // The table ends at the first empty line and its cells are parted by tabs. Lines with another
  // number of cells are passed over, and the second cell, the game file, becomes the key.
  for (std::string line; std::getline(lines, line) && !line.empty();) {
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
    if (cells.size() == 8) rows[cells[1]] = cells;
  }
  for (const ProjectEntry& entry : model->entries()) {
    SCOPED_TRACE(entry.name);
    // Looking up a missing name with [] would add an empty row, and the cells taken from it below
    // would lie outside it, so the name is checked first.
    ASSERT_EQ(rows.count(entry.name), 1u);
    const std::vector<std::string>& row = rows[entry.name];
    EXPECT_EQ(row[0], entry.has_translation_file ? fs::path(entry.translation_file).filename()
                                                 : fs::path("-"));
    const TranslationCounts& counts = entry.counts;
    // The table keeps strings that cannot be stored apart from invalid messages: QUEEN2.JAS has
    // its 1 in the last cell.
    EXPECT_THAT(
        std::vector<std::string>(row.begin() + 2, row.end()),
        ElementsAre(std::to_string(counts.messages), std::to_string(counts.translated),
                    std::to_string(counts.unchanged), std::to_string(counts.blank),
                    std::to_string(counts.invalid), std::to_string(counts.UnstorableTotal())));
  }
}

TEST_F(ProjectModelTest, FiltersByKindAndStateAndSortsByAnyColumn) {
  const std::optional<ProjectModel> model = Open();
  ASSERT_TRUE(model);
  // View gives positions in entries(), in the order to show them, and not the entries themselves;
  // they are turned into names to compare.
  const auto names = [&](const EntryFilter& filter, EntryColumn column, SortOrder order) {
    std::vector<std::string> shown;
    for (const std::size_t i : model->View(filter, column, order)) {
      shown.push_back(model->entries()[i].name);
    }
    return shown;
  };
  struct Case {
    EntryFilter filter;
    EntryColumn column;
    SortOrder order;
    std::vector<std::string> names;
  };
  // An empty field of the filter lets everything through, and two given fields must both hold:
  // there are blank messages, but in dialogues, so cutscenes with blanks give an empty list.
  // Progress and done put entries in different orders: C1A.CUT with 1 of 2 stands before FAYE1.DOG
  // with 2 of 8 by progress, but after it by the number done. An entry without a character comes
  // before one that has a name.
  const Case cases[] = {
      {{},
       EntryColumn::kName,
       SortOrder::kDescending,
       {"SMUG1.DOG", "QUEEN2.JAS", "FAYE1.DOG", "EXAMPLE1.DOG", "CREDIT1.CRD", "C1A.CUT"}},
      {{EntryKind::kDialogue, {}},
       EntryColumn::kMessages,
       SortOrder::kAscending,
       {"SMUG1.DOG", "FAYE1.DOG", "EXAMPLE1.DOG"}},
      {{{}, EntryState::kHasBlank},
       EntryColumn::kBlank,
       SortOrder::kDescending,
       {"EXAMPLE1.DOG", "FAYE1.DOG"}},
      {{{}, EntryState::kHasInvalid},
       EntryColumn::kName,
       SortOrder::kAscending,
       {"FAYE1.DOG", "QUEEN2.JAS"}},
      // The French space before "!" leaves the mark alone at a line's start.
      {{{}, EntryState::kHasWarnings},
       EntryColumn::kName,
       SortOrder::kAscending,
       {"C1A.CUT", "FAYE1.DOG"}},
      {{{}, EntryState::kDone}, EntryColumn::kName, SortOrder::kAscending, {}},
      {{EntryKind::kCutscene, EntryState::kHasBlank},
       EntryColumn::kName,
       SortOrder::kAscending,
       {}},
      // Equal values go by name, whichever the order.
      {{},
       EntryColumn::kKind,
       SortOrder::kDescending,
       {"CREDIT1.CRD", "C1A.CUT", "QUEEN2.JAS", "EXAMPLE1.DOG", "FAYE1.DOG", "SMUG1.DOG"}},
      {{},
       EntryColumn::kCharacter,
       SortOrder::kAscending,
       {"C1A.CUT", "CREDIT1.CRD", "EXAMPLE1.DOG", "QUEEN2.JAS", "SMUG1.DOG", "FAYE1.DOG"}},
      {{},
       EntryColumn::kProgress,
       SortOrder::kDescending,
       {"C1A.CUT", "FAYE1.DOG", "QUEEN2.JAS", "CREDIT1.CRD", "EXAMPLE1.DOG", "SMUG1.DOG"}},
      {{},
       EntryColumn::kDone,
       SortOrder::kDescending,
       {"FAYE1.DOG", "C1A.CUT", "QUEEN2.JAS", "CREDIT1.CRD", "EXAMPLE1.DOG", "SMUG1.DOG"}},
      {{},
       EntryColumn::kUnchanged,
       SortOrder::kAscending,
       {"EXAMPLE1.DOG", "C1A.CUT", "SMUG1.DOG", "FAYE1.DOG", "CREDIT1.CRD", "QUEEN2.JAS"}},
      {{},
       EntryColumn::kInvalid,
       SortOrder::kDescending,
       {"FAYE1.DOG", "QUEEN2.JAS", "C1A.CUT", "CREDIT1.CRD", "EXAMPLE1.DOG", "SMUG1.DOG"}},
      {{},
       EntryColumn::kWarnings,
       SortOrder::kDescending,
       {"FAYE1.DOG", "C1A.CUT", "CREDIT1.CRD", "EXAMPLE1.DOG", "QUEEN2.JAS", "SMUG1.DOG"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(c.column) << " " << static_cast<int>(c.order));
    EXPECT_THAT(names(c.filter, c.column, c.order), ElementsAreArray(c.names));
  }
}

TEST_F(ProjectModelTest, AnEntryIsDoneWhenEveryMessageIs) {
  // The code's second digit follows the key, so string 1 becomes "*31Fini." and keeps the code it
  // had in SetUp.
  for (int key : {1, 3}) SetLine("C1A.tmf", key, "*3" + std::to_string(key) + "Fini.");
  // Replaces the short text just written with one that holds both codes, *33 and *36.
  SetLine("C1A.tmf", 3, "*33O\xF9 est-ce ?*36Peu importe.");
  const std::optional<ProjectModel> model = Open();
  ASSERT_TRUE(model);
  const ProjectEntry& cutscene = EntryOf(*model, "C1A.CUT");
  EXPECT_TRUE(InState(cutscene, EntryState::kDone));
  EXPECT_DOUBLE_EQ(cutscene.Progress(), 1.0);
  EXPECT_EQ(model->Total().entries_done, 1);
  EXPECT_THAT(model->View({{}, EntryState::kDone}, EntryColumn::kName), ElementsAre(0u));
}

// What a build would stop on is told, as the build tells it; what it skips is told as skipped.
TEST_F(ProjectModelTest, TellsTheFolderFilesABuildSkipsOrStopsOn) {
  Write(InProject("notes.txt"), "to do: everything\n");
  // Its first line names the game file in small letters and must still make it a second file for
  // FAYE1.DOG.
  Write(InProject("faye1-old.tmf"), "Original DOG file: faye1.dog\r\n\r\n001 Salut\r\n");
  Write(InProject("nope.tmf"), "Original DOG file: NOPE.DOG\r\n\r\n");
  // SMUG1.DOG already has a file, but the note must be about this one's line ends, LF where the
  // others have CRLF.
  Write(InProject("unix.tmf"), "Original DOG file: SMUG1.DOG\n\n001 Psst.\n");
  // Says the same as nope.tmf, yet no note may come of it: a file whose name starts with a dot is
  // passed over. That leaves four notes for five files.
  Write(InProject(".hidden"), "Original DOG file: NOPE.DOG\r\n\r\n");
  const std::optional<ProjectModel> model = Open();
  ASSERT_TRUE(model);
  std::map<std::string, std::pair<std::string, bool>> notes;
  for (const FolderNote& note : model->notes()) {
    notes[fs::path(note.path).filename().string()] = {note.reason, note.stops_build};
  }
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes["notes.txt"].first, "not a translation file; a build skips it");
  EXPECT_FALSE(notes["notes.txt"].second);
  EXPECT_THAT(notes["nope.tmf"].first, HasSubstr("is for NOPE.DOG, which the game's archive"));
  EXPECT_TRUE(notes["nope.tmf"].second);
  EXPECT_THAT(notes["unix.tmf"].first, HasSubstr("LF alone"));
  // Files are taken in byte order, as the build takes them: the first is the entry's.
  EXPECT_EQ(
      notes["faye1-old.tmf"].first,
      InProject("FAYE1.tmf") + " and " + InProject("faye1-old.tmf") + " are both for FAYE1.DOG");
  EXPECT_TRUE(notes["faye1-old.tmf"].second);
  // A capital F (0x46) comes before a small one (0x66), so FAYE1.tmf is the first of the two. The
  // row keeps its path and its 3 translated messages, and the second file shows as a problem only.
  const ProjectEntry& faye = EntryOf(*model, "FAYE1.DOG");
  EXPECT_EQ(faye.translation_file, InProject("FAYE1.tmf"));
  EXPECT_EQ(faye.problem, EntryProblem::kTwoFiles);
  EXPECT_EQ(faye.counts.translated, 3);
  EXPECT_TRUE(InState(faye, EntryState::kHasInvalid));
}

// A file of any name is its entry's, whatever the letter case its first line names it in: it is
// read under that name, as the build reads it, and written back under it.
TEST_F(ProjectModelTest, TakesATranslationFileOfAnyName) {
  // The file made with the project has to go, or the entry would have two.
  fs::remove(InProject("SMUG1.tmf"));
  Write(InProject("smuggler"), "Original DOG file: smug1.dog\r\n\r\n002 Non.\r\n");
  std::optional<ProjectModel> model = Open();
  ASSERT_TRUE(model);
  const std::size_t smug = *model->Find("SMUG1.DOG");
  EXPECT_EQ(model->entries()[smug].translation_file, InProject("smuggler"));
  EXPECT_EQ(model->entries()[smug].counts.translated, 1);
  // The file has a line for message 2 alone; the other two of the three messages have none and
  // count as blank.
  EXPECT_EQ(model->entries()[smug].counts.blank, 2);
  // Writing back an unedited table must give the same bytes: blank messages get no line, and the
  // first line keeps the small letters it had.
  ASSERT_EQ(model->WriteDialogueTranslation(smug, *model->Messages(smug)), std::nullopt);
  EXPECT_EQ(Read(InProject("smuggler")), "Original DOG file: smug1.dog\r\n\r\n002 Non.\r\n");
  EXPECT_FALSE(fs::exists(InProject("SMUG1.tmf")));
}

TEST_F(ProjectModelTest, ARefusedFileOrAnUnreadableEntryIsAProblemOfItsRow) {
  // The message's text alone is one character longer than the longest line allowed, and that one
  // line makes the whole file refused.
  Write(InProject("SMUG1.tmf"), "Original DOG file: SMUG1.DOG\r\n\r\n001 " +
                                    std::string(kMaxTmfLineLength + 1, 'x') + "\r\n");
  Write(InProject("CREDIT1.tmf"), "Original DOG file: CREDIT1.CRD");
  const std::optional<ProjectModel> model = Open();
  ASSERT_TRUE(model);
  const ProjectEntry& smug = EntryOf(*model, "SMUG1.DOG");
  EXPECT_EQ(smug.problem, EntryProblem::kFileRefused);
  EXPECT_FALSE(smug.problem_detail.empty());
  // The number of messages comes from the archive and is known even so. None is counted as blank,
  // because the refused file was not taken as empty; the refusal itself is the 1 in InvalidCount.
  EXPECT_EQ(smug.counts.messages, 3);
  EXPECT_EQ(smug.counts.blank, 0);
  EXPECT_EQ(smug.InvalidCount(), 1);
  EXPECT_TRUE(InState(smug, EntryState::kHasInvalid));
  const ProjectEntry& credits = EntryOf(*model, "CREDIT1.CRD");
  EXPECT_EQ(credits.problem, EntryProblem::kFileRefused);
  EXPECT_THAT(credits.problem_detail, HasSubstr("not a translation file"));

  // The archive is built again in the same place with two entries cut short: C1A.CUT inside its
  // header, FAYE1.DOG further on. Open must still succeed, with the damage told in the rows of
  // those entries.
  ArchiveSpec spec = SampleArchiveSpec();
  for (ArchiveFile& file : spec.files) {
    if (file.name == "C1A.CUT") file.bytes.resize(25);
    if (file.name == "FAYE1.DOG") file.bytes.resize(60);
  }
  test_support::WriteBytes(archive_, BuildArchive(spec).bytes);
  const std::optional<ProjectModel> damaged = Open();
  ASSERT_TRUE(damaged);
  EXPECT_EQ(EntryOf(*damaged, "C1A.CUT").problem, EntryProblem::kUnreadable);
  EXPECT_THAT(EntryOf(*damaged, "C1A.CUT").problem_detail, HasSubstr("ends inside its header"));
  EXPECT_EQ(EntryOf(*damaged, "FAYE1.DOG").problem, EntryProblem::kUnreadable);
  EXPECT_THAT(EntryOf(*damaged, "FAYE1.DOG").problem_detail, HasSubstr("reading stopped"));
  // An entry that cannot be read has no table, so a caller has to check for null before using what
  // Messages gives.
  EXPECT_EQ(damaged->Messages(*damaged->Find("FAYE1.DOG")), nullptr);
  EXPECT_EQ(EntryOf(*damaged, "C1A.CUT").Progress(), 0.0);
}

TEST_F(ProjectModelTest, WritesAnEntrysWorkBackAndItsRowFollows) {
  std::optional<ProjectModel> model = Open();
  ASSERT_TRUE(model);
  const std::size_t faye = *model->Find("FAYE1.DOG");
  // This is a copy, so nothing in the model changes until the table is written back.
  MessageTable table = *model->Messages(faye);
  // Rows count from 0 and messages from 1, so this is message 2, which lost its code in SetUp.
  table.rows[1].new_message = "*02J'ai besoin d'un bateau.";  // mended
  table.rows[2].new_message = "Merci pour rien.";             // the code lost: invalid
  ASSERT_EQ(model->WriteDialogueTranslation(faye, table), std::nullopt);
  const std::string written = Read(InProject("FAYE1.tmf"));
  EXPECT_EQ(written, BuildTmf("FAYE1.DOG", table, TmfContent::kNewMessages));
  EXPECT_THAT(written, HasSubstr("\r\n003 Merci pour rien.\r\n"));
  const ProjectEntry& row = model->entries()[faye];
  // Messages 1, 2 and 5 are done now. Message 3, unchanged before, has become the invalid one, and
  // 4 is still blank.
  EXPECT_EQ(row.counts.done, 3);
  EXPECT_EQ(row.counts.invalid, 1);
  EXPECT_EQ(row.counts.blank, 1);

  // A string left empty stays blank: it does not turn back into its original.
  const std::size_t cutscene = *model->Find("C1A.CUT");
  // The strings are keyed by their numbers in the file, not by position: C1A.CUT has two, numbered
  // 1 and 3. After the write one is done and one blank.
  GameTextTranslations translations = *model->Translations(cutscene);
  translations[1] = "*31Attention, le temple !";
  translations[3] = "";
  ASSERT_EQ(model->WriteGameTextTranslation(cutscene, translations), std::nullopt);
  EXPECT_EQ(model->entries()[cutscene].counts.blank, 1);
  EXPECT_EQ(model->entries()[cutscene].counts.done, 1);
  EXPECT_EQ(model->Translations(cutscene)->at(1), "*31Attention, le temple !");
  EXPECT_THAT(Read(InProject("C1A.tmf")), HasSubstr("\r\n001 *31Attention, le temple !\r\n"));

  // An entry without a file gets the one its name gives.
  const std::size_t example = *model->Find("EXAMPLE1.DOG");
  MessageTable example_table = *model->Messages(example);
  example_table.rows[0].new_message = "*01Bonjour.*02*03Qui es-tu ?*04";
  ASSERT_EQ(model->WriteDialogueTranslation(example, example_table), std::nullopt);
  EXPECT_TRUE(fs::exists(InProject("EXAMPLE1.tmf")));
  EXPECT_TRUE(model->entries()[example].has_translation_file);
  EXPECT_EQ(model->entries()[example].counts.done, 1);
  // The cutscene's file name stands as it is until translated.
  EXPECT_EQ(model->entries()[example].counts.blank, 11);
}

TEST_F(ProjectModelTest, RefusesToWriteWhatIsNotTheEntrys) {
  std::optional<ProjectModel> model = Open();
  ASSERT_TRUE(model);
  const std::string before = Read(InProject("FAYE1.tmf"));
  const std::size_t smug = *model->Find("SMUG1.DOG");
  // The table belongs to another entry, with 3 messages where FAYE1.DOG has 8. It must be refused
  // with an error, and the file must keep its bytes.
  const std::optional<FileError> error =
      model->WriteDialogueTranslation(*model->Find("FAYE1.DOG"), *model->Messages(smug));
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->what, FileFailure::kCannotStore);
  EXPECT_EQ(Read(InProject("FAYE1.tmf")), before);
  // Each kind of entry has its own way of writing, and the wrong one is an error. So is a position
  // past the end, 99 where there are six entries.
  EXPECT_TRUE(model->WriteGameTextTranslation(*model->Find("FAYE1.DOG"), {}).has_value());
  EXPECT_TRUE(model->WriteDialogueTranslation(*model->Find("C1A.CUT"), {}).has_value());
  EXPECT_TRUE(model->WriteDialogueTranslation(99, {}).has_value());

  // A file that cannot be written leaves the row and the file as they were.
  fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
  // The folder's permission governs putting a new file in the place of the old, and the file's own
  // governs writing into it, so both are taken away.
  fs::permissions(InProject("FAYE1.tmf"), fs::perms::owner_write, fs::perm_options::remove);
  // A user such as root can write in spite of the permissions, and then there is no failure to
  // test.
  if (::access(InProject("FAYE1.tmf").c_str(), W_OK) != 0) {
    MessageTable table = *model->Messages(*model->Find("FAYE1.DOG"));
    table.rows[0].new_message.clear();
    EXPECT_TRUE(model->WriteDialogueTranslation(*model->Find("FAYE1.DOG"), table).has_value());
    EXPECT_EQ(Read(InProject("FAYE1.tmf")), before);
    EXPECT_EQ(EntryOf(*model, "FAYE1.DOG").counts.done, 2);
  }
  // Files cannot be removed from a folder without write permission, so it is given back before the
  // temporary folder is cleaned up.
  fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(ProjectModelTest, ReadsAnEntryAgainWhenItsFileChanged) {
  std::optional<ProjectModel> model = Open();
  ASSERT_TRUE(model);
  const std::size_t faye = *model->Find("FAYE1.DOG");
  // Message 4 was the blank one, so filling it takes blank from 1 to 0 and done from 2 to 3. As
  // above, \x61 is an a that must not join the escape before it.
  SetLine("FAYE1.tmf", 4, "*21C'est \xE7\x61.*22");
  ASSERT_EQ(model->Refresh(faye), std::nullopt);
  EXPECT_EQ(model->entries()[faye].counts.blank, 0);
  EXPECT_EQ(model->entries()[faye].counts.done, 3);

  fs::remove(InProject("FAYE1.tmf"));
  // A file that has gone is no error for Refresh: the row becomes that of an entry without a file,
  // with all 8 messages blank.
  ASSERT_EQ(model->Refresh(faye), std::nullopt);
  EXPECT_FALSE(model->entries()[faye].has_translation_file);
  EXPECT_EQ(model->entries()[faye].counts.blank, 8);

  // The first line decides whose file it is, not the file's name. Refresh itself still succeeds,
  // and the refusal is told in the row.
  Write(InProject("FAYE1.tmf"), "Original DOG file: SMUG1.DOG\r\n\r\n");
  ASSERT_EQ(model->Refresh(faye), std::nullopt);
  EXPECT_EQ(model->entries()[faye].problem, EntryProblem::kFileRefused);
  EXPECT_EQ(model->entries()[faye].problem_detail, "the file is for SMUG1.DOG");
}

TEST_F(ProjectModelTest, SaysWhyAProjectCannotBeOpened) {
  fs::remove(archive_);
  ProjectModelResult opened = ProjectModel::Open(folder_);
  ASSERT_FALSE(opened.ok());
  // The project file is still there and can be read, so the error has to name the archive and not
  // the folder that was opened.
  EXPECT_EQ(opened.error.path, archive_);
  EXPECT_EQ(opened.error.what, FileFailure::kCannotRead);

  opened = ProjectModel::Open(dir_.File("nowhere"));
  EXPECT_EQ(opened.error.reason, "no such file or folder");
}

}  // namespace
}  // namespace pemo
