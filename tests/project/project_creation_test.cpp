/*
 * Checks CreateProject, which turns a game archive into a folder with one text file per
 * translatable entry, a glossary and a project file. The tests build an archive in memory from a
 * spec, put it on disk, create the project, then compare the folder and the returned
 * ProjectCreation with what the same spec should give. The archive has to be written before
 * CreateProject is called, since it is passed as a path. Refusals are checked on both sides: the
 * reported problem, and that the disk was left as it was.
 */
#include "project/project_creation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "dialogue/dog_reader.h"
#include "dialogue/speakers.h"
#include "gametext/game_text.h"
#include "gametext_translation/game_text_tmf.h"
#include "project/glossary.h"
#include "project/project.h"
#include "project_fixture.h"
#include "tmf/tmf_writer.h"
#include "tools/dog_builder/dog_builder.h"
#include "tools/gametext_builder/gametext_builder.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The names of the folder's files, sorted.
std::vector<std::string> FilesIn(const std::string& folder) {
  // Directory iteration has no set order, so the names are sorted to make exact lists comparable.
  // The sort goes by character code, which puts capitals first: "SMUG1.tmf" comes before
  // "glossary.tsv".
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class ProjectCreationTest : public ProjectTest {};

TEST_F(ProjectCreationTest, WritesEveryEntrysOriginalsAndTheProjectFile) {
  MakeProject();
  EXPECT_THAT(FilesIn(folder_),
              ElementsAre("C1A.tmf", "CREDIT1.tmf", "EXAMPLE1.tmf", "FAYE1.tmf", "QUEEN2.tmf",
                          "SMUG1.tmf", "glossary.tsv", "pemo-project.ini"));
  // Each is what extracting its entry gives.
  for (const ArchiveFile& file : SampleArchiveSpec().files) {
    SCOPED_TRACE(file.name);
    // The entry's extension is dropped, so C1A.CUT is looked for as C1A.tmf.
    const std::string stem = file.name.substr(0, file.name.rfind('.'));
    // Dialogue and game text entries have different readers and writers. An entry of neither kind
    // is passed over here, and the exact file list above is what shows that it produced no file.
    if (file.name.ends_with(".DOG")) {
      const LoadResult loaded = LoadDOG(std::string_view(file.bytes), file.name);
      EXPECT_EQ(Read(InProject(stem + ".tmf")),
                BuildTmf(file.name, loaded.table, TmfContent::kOriginalMessages));
    } else if (GameTextKindOfName(file.name)) {
      const GameTextReadResult read = ReadGameText(file.name, std::string_view(file.bytes));
      ASSERT_TRUE(read.ok());
      EXPECT_EQ(Read(InProject(stem + ".tmf")), BuildGameTextTmf(*read.text));
    }
  }
  // Reopening the folder shows that the archive's path and the language survive being written to
  // the project file and read back.
  const ProjectResult project = OpenProject(folder_);
  ASSERT_TRUE(project.ok()) << project.error;
  EXPECT_EQ(project.project->archive, archive_);
  EXPECT_EQ(project.project->language, GameLanguage::kFrench);
}

// The glossary starts with the game's own names: every character of the character table, then
// every object name of the strings file, each once whatever its letter case, none translated yet.
TEST_F(ProjectCreationTest, SeedsTheGlossaryWithTheGamesNamesEachOnce) {
  ArchiveSpec spec = SampleArchiveSpec();
  StringsSpec strings = GameShapedStrings();
  strings.sections[0][0] = "A rusty key.";
  std::vector<std::string>& names = strings.sections[1];
  names[1] = "Faye Russell";  // a character's name, in the object names too
  names[2] = "DOOR";          // "door" in other capitals
  // Padded on purpose: a glossary term can't have spaces at its ends, so this has to come out as
  // "Rusty Key", the spelling searched for below.
  names[3] = "  Rusty Key ";
  for (ArchiveFile& file : spec.files) {
    if (file.name == "QUEEN2.JAS") file.bytes = BuildStringsFile(strings);
  }
  MakeProject(spec);
  const GlossaryReadResult glossary = ReadGlossary(Read(InProject("glossary.tsv")), "glossary");
  ASSERT_FALSE(glossary.error) << *glossary.error;
  std::vector<std::string> terms;
  // Counts the terms by comparison key, not by spelling, so "door" and "DOOR" would fall together
  // and show as 2.
  std::map<std::u32string, int> keys;
  for (const GlossaryTerm& term : glossary.terms) {
    terms.push_back(term.term);
    ++keys[TermKey(term.term)];
    EXPECT_EQ(term.translation, "");
  }
  for (const auto& [key, count] : keys) EXPECT_EQ(count, 1);
  ASSERT_GE(terms.size(), CharacterTable().size());
  EXPECT_EQ(terms[0], "Anderson");
  EXPECT_EQ(glossary.terms[0].note, "character");
  // Gives the index of an exact spelling, or terms.size() when it is absent. An index below the
  // size therefore means present, and one equal to it means absent.
  const auto at = [&](const std::string& term) {
    return std::find(terms.begin(), terms.end(), term) - terms.begin();
  };
  // Found within the character block at the front, so the same name among the objects neither
  // moved it nor added a second row.
  EXPECT_LT(at("Faye Russell"), static_cast<long>(CharacterTable().size()));
  EXPECT_LT(at("door"), static_cast<long>(terms.size()));
  EXPECT_EQ(at("DOOR"), static_cast<long>(terms.size()));
  EXPECT_LT(at("Rusty Key"), static_cast<long>(terms.size()));
  EXPECT_EQ(glossary.terms[at("door")].note, "object");
}

TEST_F(ProjectCreationTest, TellsWhatItWroteAndHowFar) {
  test_support::WriteBytes(dir_.File("game.1c"), BuildArchive(SampleArchiveSpec()).bytes);
  std::vector<std::size_t> steps;
  const ProjectCreation created =
      CreateProject({dir_.File("game.1c"), dir_.File("p"), GameLanguage::kGerman},
                    [&](std::size_t done, std::size_t total) {
                      // The total counts the six entries only. The glossary and the project file,
                      // which make eight files in the folder, are not steps.
                      EXPECT_EQ(total, 6u);
                      steps.push_back(done);
                    });
  ASSERT_TRUE(created.ok());
  EXPECT_THAT(steps, ElementsAre(1, 2, 3, 4, 5, 6));
  ASSERT_EQ(created.written.size(), 6u);
  EXPECT_EQ(created.written[3].entry, "FAYE1.DOG");
  EXPECT_EQ(created.written[3].path, dir_.File("p/FAYE1.tmf"));
  EXPECT_EQ(created.written[3].messages, 8);
  EXPECT_EQ(created.project_file, dir_.File("p/pemo-project.ini"));
}

// Work in the folder is never written over, nor left beside a second file for the same entry.
TEST_F(ProjectCreationTest, RefusesAFolderHoldingAnyOfItsFiles) {
  struct Case {
    std::string name;
    std::string bytes;
    std::string entry;
  };
  // A file is in the way by its name, whatever its letter case, or by a first line naming an
  // entry, whatever the file is called. The review list blocks too, though creating a project does
  // not write one.
  const Case cases[] = {
      {"FAYE1.tmf", "my work", "FAYE1.DOG"},
      {"faye1.TMF", "my work", "FAYE1.DOG"},
      {"Pemo-Project.ini", "archive=x", "the project"},
      {"Glossary.TSV", "term\ttranslation\tnote\nFaye\tFaïe\t\n", "the glossary"},
      {"pemo-review.tsv", "entry\tmessage\toriginal\ttranslation\n", "the messages to review"},
      {"old faye work.txt", "Original DOG file: faye1.dog\r\n\r\n001 Bonjour\r\n", "FAYE1.DOG"},
      {"cutscene", "Original DOG file: C1A.CUT\r\n\r\n", "C1A.CUT"},
  };
  test_support::WriteBytes(dir_.File("game.1c"), BuildArchive(SampleArchiveSpec()).bytes);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's index in the array gives each one a fresh folder, p-0 to p-6, so no file from one
    // case can block the next.
    const std::string folder = dir_.File("p-" + std::to_string(&c - cases));
    fs::create_directories(folder);
    test_support::WriteBytes(fs::path(folder) / c.name, c.bytes);
    // Has the header line but names no entry of the archive, so it must not be reported; the
    // single expected result depends on that.
    test_support::WriteBytes(fs::path(folder) / "readme.txt", "Original DOG file: NOTES\r\n");
    const ProjectCreation created =
        CreateProject({dir_.File("game.1c"), folder, GameLanguage::kFrench});
    EXPECT_EQ(created.problem, CreationProblem::kFilesThere);
    ASSERT_EQ(created.files_there.size(), 1u);
    // The path keeps the spelling found on disk, such as faye1.TMF, while the entry is given as
    // the archive spells it.
    EXPECT_EQ(created.files_there[0].path, (fs::path(folder) / c.name).string());
    EXPECT_EQ(created.files_there[0].entry, c.entry);
    EXPECT_EQ(FilesIn(folder).size(), 2u);  // nothing written
    EXPECT_EQ(Read((fs::path(folder) / c.name).string()), c.bytes);
  }
  // A link where a file would go is in the way too, and is not written through.
  const std::string folder = dir_.File("linked");
  fs::create_directories(folder);
  // The link's target does not exist, so a check that follows links would find nothing here, and
  // writing through it would create elsewhere.tmf.
  fs::create_symlink(dir_.File("elsewhere.tmf"), fs::path(folder) / "QUEEN2.tmf");
  const ProjectCreation created =
      CreateProject({dir_.File("game.1c"), folder, GameLanguage::kFrench});
  EXPECT_EQ(created.problem, CreationProblem::kFilesThere);
  EXPECT_FALSE(fs::exists(dir_.File("elsewhere.tmf")));
}

TEST_F(ProjectCreationTest, AFolderOfOtherFilesTakesTheProject) {
  test_support::WriteBytes(dir_.File("game.1c"), BuildArchive(SampleArchiveSpec()).bytes);
  fs::create_directories(dir_.File("p"));
  test_support::WriteBytes(dir_.File("p/notes.txt"), "to do\n");
  // Its header names an entry, yet it does not block: the leading dot keeps it out of the search.
  test_support::WriteBytes(dir_.File("p/.hidden.tmf"), "Original DOG file: FAYE1.DOG\r\n\r\n");
  EXPECT_TRUE(CreateProject({dir_.File("game.1c"), dir_.File("p"), GameLanguage::kFrench}).ok());
  // The eight project files plus the two that were there before.
  EXPECT_EQ(FilesIn(dir_.File("p")).size(), 10u);
}

TEST_F(ProjectCreationTest, SkipsWhatCannotBeReadAndWhatTheGameNeverFinds) {
  ArchiveSpec spec = SampleArchiveSpec();
  for (ArchiveFile& file : spec.files) {
    // Cuts the entry off within its header, so its reader has to fail.
    if (file.name == "C1A.CUT") file.bytes.resize(25);
  }
  spec.files.push_back({"smug9.dog", BuildDog(SampleDialogueSpec("SMUG1.DOG")).bytes});
  test_support::WriteBytes(dir_.File("game.1c"), BuildArchive(spec).bytes);
  const ProjectCreation created =
      CreateProject({dir_.File("game.1c"), dir_.File("p"), GameLanguage::kFrench});
  // Skipped entries do not make the creation fail; the others are still written.
  ASSERT_TRUE(created.ok()) << created.error;
  ASSERT_EQ(created.skipped.size(), 2u);
  // Reported first although it was added to the spec last.
  EXPECT_EQ(created.skipped[0].entry, "smug9.dog");
  EXPECT_EQ(created.skipped[0].why, SkipReason::kGameNeverFinds);
  EXPECT_EQ(created.skipped[1].entry, "C1A.CUT");
  EXPECT_EQ(created.skipped[1].why, SkipReason::kUnreadable);
  EXPECT_THAT(created.skipped[1].reason, HasSubstr("ends inside its header"));
  EXPECT_THAT(FilesIn(dir_.File("p")),
              ElementsAre("CREDIT1.tmf", "EXAMPLE1.tmf", "FAYE1.tmf", "QUEEN2.tmf", "SMUG1.tmf",
                          "glossary.tsv", "pemo-project.ini"));
}

TEST_F(ProjectCreationTest, RefusesWhatIsNoArchiveOrNoFolder) {
  ProjectCreation created =
      CreateProject({dir_.File("missing.1c"), dir_.File("p"), GameLanguage::kFrench});
  EXPECT_EQ(created.problem, CreationProblem::kArchive);
  EXPECT_EQ(created.error.what, FileFailure::kCannotRead);
  // A failed archive read must leave no empty folder behind.
  EXPECT_FALSE(fs::exists(dir_.File("p")));

  // A readable archive, but its one entry is neither dialogue nor game text, so there is nothing
  // to translate.
  ArchiveSpec no_text;
  no_text.files.push_back({"AQ0001.SB", "speech"});
  test_support::WriteBytes(dir_.File("speech.1c"), BuildArchive(no_text).bytes);
  created = CreateProject({dir_.File("speech.1c"), dir_.File("p"), GameLanguage::kFrench});
  EXPECT_EQ(created.problem, CreationProblem::kArchive);
  EXPECT_THAT(created.error.reason, HasSubstr("holds no dialogue file"));

  // The archive is good this time, which leaves the folder path, taken by a regular file, as the
  // only cause of failure.
  test_support::WriteBytes(dir_.File("game.1c"), BuildArchive(SampleArchiveSpec()).bytes);
  test_support::WriteBytes(dir_.File("a file"), "x");
  created = CreateProject({dir_.File("game.1c"), dir_.File("a file"), GameLanguage::kFrench});
  EXPECT_EQ(created.problem, CreationProblem::kFolder);
  EXPECT_EQ(created.error.reason, "is not a folder");
}

}  // namespace
}  // namespace pemo
