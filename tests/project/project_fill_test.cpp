// A project's fills, its messages to review and its glossary, in the project's overview: the
// repeats of translated originals written into their translation files and marked, the marks
// counted, ended by an edit or a confirmation and kept across openings, and the glossary's
// missing terms counted as warnings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "memory/repeats.h"
#include "project/glossary.h"
#include "project/review_marks.h"
#include "project_fixture.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The project of the archive with repeats: FAYE1.DOG's first message and SMUG2.DOG's
// "*05Hello again." translated, whose repeats in FAYE2.DOG and SMUG2.DOG are not yet.
class ProjectFillTest : public ProjectTest {
 protected:
  void SetUp() override {
    MakeProject(RepeatsArchiveSpec());
    SetLine("FAYE1.tmf", 1, "*01Bonjour. C'est la capitainerie ?");
    SetLine("SMUG2.tmf", 1, "*05Rebonjour.");
  }
  // The project opened and its repeats filled.
  std::optional<ProjectModel> OpenFilled() {
    std::optional<ProjectModel> model = Open();
    if (!model) return model;
    const ProjectFillResult filled = model->ApplyFills(FillRepeats(model->Tables()));
    EXPECT_FALSE(filled.error) << *filled.error;
    EXPECT_EQ(filled.filled, 3);
    return model;
  }
  std::size_t Index(const ProjectModel& model, const std::string& name) {
    return model.Find(name).value_or(0);
  }
};

TEST_F(ProjectFillTest, RepeatsAreWrittenIntoTheirFilesAndMarkedToReview) {
  std::optional<ProjectModel> model = OpenFilled();
  ASSERT_TRUE(model);
  const std::string faye = Read(InProject("FAYE2.tmf"));
  EXPECT_THAT(faye, HasSubstr("\r\n001 *01Bonjour. C'est la capitainerie ?\r\n"));
  EXPECT_THAT(faye, HasSubstr("\r\n002 *05Rebonjour.\r\n"));
  EXPECT_THAT(Read(InProject("SMUG2.tmf")), HasSubstr("\r\n004 *05Rebonjour.\r\n"));
  EXPECT_EQ(Read(InProject("pemo-review.tsv")),
            "entry\tmessage\toriginal\ttranslation\n"
            "FAYE2.DOG\t1\t*01Good morning. Is this the harbour office?\t*01Bonjour. C'est la "
            "capitainerie ?\n"
            "FAYE2.DOG\t2\t*05Hello again.\t*05Rebonjour.\n"
            "SMUG2.DOG\t4\t*05Hello again.\t*05Rebonjour.\n");

  const auto counted = [&](const ProjectModel& m) {
    EXPECT_EQ(EntryOf(m, "FAYE2.DOG").to_review, 2);
    EXPECT_EQ(EntryOf(m, "SMUG2.DOG").to_review, 1);
    EXPECT_EQ(EntryOf(m, "FAYE1.DOG").to_review, 0);
    EXPECT_EQ(m.Total().to_review, 3);
    std::vector<std::string> shown;
    for (const std::size_t i :
         m.View({{}, EntryState::kToReview}, EntryColumn::kToReview, SortOrder::kDescending)) {
      shown.push_back(m.entries()[i].name);
    }
    EXPECT_THAT(shown, ElementsAre("FAYE2.DOG", "SMUG2.DOG"));
    EXPECT_TRUE(m.IsToReview(Index(m, "FAYE2.DOG"), 2));
    EXPECT_FALSE(m.IsToReview(Index(m, "SMUG2.DOG"), 1));  // the translator's own
  };
  counted(*model);
  // A filled message is translated as any other: the fill counts for it.
  EXPECT_EQ(EntryOf(*model, "FAYE2.DOG").counts.translated, 2);
  // Kept in the folder: opened again, the same.
  std::optional<ProjectModel> again = Open();
  ASSERT_TRUE(again);
  counted(*again);
  // Nothing more to fill.
  EXPECT_THAT(FillRepeats(again->Tables()), ElementsAre());
}

TEST_F(ProjectFillTest, AMarkEndsWhenTheTranslatorChangesOrConfirmsTheMessage) {
  std::optional<ProjectModel> model = OpenFilled();
  ASSERT_TRUE(model);
  const std::size_t faye = Index(*model, "FAYE2.DOG");
  const std::size_t smug = Index(*model, "SMUG2.DOG");

  ASSERT_EQ(model->ConfirmReview(smug, 4), std::nullopt);
  EXPECT_FALSE(model->IsToReview(smug, 4));
  EXPECT_EQ(model->entries()[smug].to_review, 0);
  EXPECT_THAT(Read(InProject("pemo-review.tsv")), Not(HasSubstr("SMUG2.DOG")));

  // An editor's text: the filled one keeps the mark, another ends it.
  EXPECT_TRUE(model->IsToReview(faye, 2, "*05Rebonjour."));
  EXPECT_FALSE(model->IsToReview(faye, 2, "*05Re-bonjour."));
  ASSERT_EQ(model->MessageEdited(faye, 2, "*05Rebonjour."), std::nullopt);
  EXPECT_TRUE(model->IsToReview(faye, 2));
  ASSERT_EQ(model->MessageEdited(faye, 2, "*05Re-bonjour."), std::nullopt);
  EXPECT_FALSE(model->IsToReview(faye, 2, "*05Rebonjour."));  // ended, even if typed back
  EXPECT_EQ(model->Total().to_review, 1);

  // Work written back that changes a message ends its mark in the file too.
  MessageTable table = *model->Messages(faye);
  table.rows[0].new_message = "*01Bonjour !";
  ASSERT_EQ(model->WriteDialogueTranslation(faye, table), std::nullopt);
  EXPECT_EQ(model->entries()[faye].to_review, 0);
  EXPECT_EQ(Read(InProject("pemo-review.tsv")), "entry\tmessage\toriginal\ttranslation\n");
}

TEST_F(ProjectFillTest, AMessageChangedOnTheDiskIsNoLongerToReview) {
  ASSERT_TRUE(OpenFilled());
  SetLine("FAYE2.tmf", 2, "*05Te revoila.");
  std::optional<ProjectModel> model = Open();
  ASSERT_TRUE(model);
  EXPECT_EQ(EntryOf(*model, "FAYE2.DOG").to_review, 1);
  EXPECT_FALSE(model->IsToReview(Index(*model, "FAYE2.DOG"), 2));
}

TEST_F(ProjectFillTest, LeavesWholeWhatItCannotRewriteWhole) {
  // SMUG2.tmf, read as UTF-8, holds a letter the French font cannot draw: rewriting it would
  // lose that line.
  const std::string smug =
      "Original DOG file: SMUG2.DOG\r\n\r\n001 *05Rebonjour.\r\n"
      "003 *21\xCE\xA9.\r\n";
  Write(InProject("SMUG2.tmf"), smug);
  std::optional<ProjectModel> model = Open();
  ASSERT_TRUE(model);
  const ProjectFillResult filled = model->ApplyFills(FillRepeats(model->Tables()));
  ASSERT_FALSE(filled.error);
  EXPECT_EQ(filled.filled, 2);
  ASSERT_EQ(filled.skipped.size(), 1u);
  EXPECT_EQ(model->entries()[filled.skipped[0].entry].name, "SMUG2.DOG");
  EXPECT_EQ(filled.skipped[0].fills, 1);
  EXPECT_THAT(filled.skipped[0].reason, HasSubstr("letters the font cannot draw"));
  EXPECT_EQ(Read(InProject("SMUG2.tmf")), smug);

  // A review file that cannot be read is never written over, so nothing is filled.
  Write(InProject("pemo-review.tsv"), "damaged\n");
  const std::string faye = Read(InProject("FAYE2.tmf"));
  model = Open();
  ASSERT_TRUE(model);
  SetLine("FAYE2.tmf", 1, "");
  ASSERT_EQ(model->Refresh(Index(*model, "FAYE2.DOG")), std::nullopt);
  const ProjectFillResult refused = model->ApplyFills(FillRepeats(model->Tables()));
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->path, InProject("pemo-review.tsv"));
  EXPECT_EQ(refused.filled, 0);
  EXPECT_EQ(Read(InProject("pemo-review.tsv")), "damaged\n");
  bool noted = false;
  for (const FolderNote& note : model->notes()) {
    if (note.path != InProject("pemo-review.tsv")) continue;
    noted = true;
    EXPECT_THAT(note.reason, HasSubstr("line 1: "));
    EXPECT_FALSE(note.stops_build);
  }
  EXPECT_TRUE(noted);
}

TEST_F(ProjectFillTest, AFileThatCannotBeWrittenStopsTheFillAndKeepsNoMarkOfIt) {
  std::optional<ProjectModel> model = Open();
  ASSERT_TRUE(model);
  // SMUG2.tmf, after FAYE2.tmf in the entries' order, can no longer be replaced.
  fs::remove(InProject("SMUG2.tmf"));
  fs::create_directories(InProject("SMUG2.tmf"));
  const ProjectFillResult filled = model->ApplyFills(FillRepeats(model->Tables()));
  ASSERT_TRUE(filled.error);
  EXPECT_EQ(filled.error->path, InProject("SMUG2.tmf"));
  EXPECT_EQ(filled.filled, 2);
  ASSERT_EQ(filled.written.size(), 1u);
  EXPECT_EQ(model->entries()[filled.written[0]].name, "FAYE2.DOG");
  const std::string marks = Read(InProject("pemo-review.tsv"));
  EXPECT_THAT(marks, HasSubstr("\nFAYE2.DOG\t2\t"));
  EXPECT_THAT(marks, Not(HasSubstr("SMUG2.DOG")));
  EXPECT_EQ(model->Total().to_review, 2);
}

TEST_F(ProjectFillTest, TheGlossarysMissingTermsAreWarningsOfTheirEntries) {
  // Seeded with the game's names, one of them now translated; ï is 0x8B in the regular font.
  std::string glossary = Read(InProject("glossary.tsv"));
  const std::string seeded = "\nFaye Russell\t\tcharacter\n";
  ASSERT_THAT(glossary, HasSubstr(seeded));
  glossary.replace(glossary.find(seeded), seeded.size(),
                   "\nFaye Russell\tFa\xC3\xAF\x65 Roussel\tcharacter\n");
  Write(InProject("glossary.tsv"), glossary);
  SetLine("FAYE2.tmf", 4, "*26Faye Russell, c'est vous? Rebonjour.");
  SetLine("FAYE2.tmf", 5, "*25Deja de retour ?");
  SetLine("FAYE2.tmf", 6, "*07La pilote, Fa\x8B\x65 Roussel.");
  std::optional<ProjectModel> model = Open();
  ASSERT_TRUE(model);
  const ProjectEntry& faye = EntryOf(*model, "FAYE2.DOG");
  EXPECT_EQ(faye.counts.warnings, 1);
  EXPECT_EQ(faye.counts.done, 3);  // a warning leaves a message done
  EXPECT_TRUE(InState(faye, EntryState::kHasWarnings));
  const std::vector<GlossaryTerm> terms =
      model->Glossary().TermsOf("*26Faye Russell, is it? Hello again.");
  ASSERT_EQ(terms.size(), 1u);
  EXPECT_EQ(terms[0].translation, "Fa\xC3\xAF\x65 Roussel");

  // A glossary that cannot be read is named, and stops a build as the checks would.
  Write(InProject("glossary.tsv"), "term\ttranslation\tnote\nFaye\nfaye\n");
  model = Open();
  ASSERT_TRUE(model);
  EXPECT_TRUE(model->Glossary().Empty());
  EXPECT_EQ(EntryOf(*model, "FAYE2.DOG").counts.warnings, 0);
  ASSERT_FALSE(model->notes().empty());
  EXPECT_EQ(model->notes().back().path, InProject("glossary.tsv"));
  EXPECT_THAT(model->notes().back().reason,
              HasSubstr("line 3: the term \"faye\" stands on line 2"));
  EXPECT_TRUE(model->notes().back().stops_build);
}

}  // namespace
}  // namespace pemo
