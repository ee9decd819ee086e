#include "project/project_search.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project_fixture.h"

namespace pemo {
namespace {

using ::testing::ElementsAre;

class ProjectSearchTest : public ProjectTest {
 protected:
  // "entry number field: the matched bytes", for each hit.
  std::vector<std::string> Hits(const ProjectModel& model, std::u32string_view needle) {
    std::vector<std::string> found;
    for (const SearchHit& hit : SearchProject(model, needle)) {
      EXPECT_LE(hit.match_begin + hit.match_length, hit.text.size());
      found.push_back(model.entries()[hit.entry].name + " " + std::to_string(hit.number) +
                      (hit.field == SearchField::kOriginal ? " original: " : " translation: ") +
                      hit.text.substr(hit.match_begin, hit.match_length));
    }
    return found;
  }
};

TEST_F(ProjectSearchTest, FindsOriginalsAndTranslationsOfEveryEntryWhateverTheirCase) {
  MakeProject();
  SetLine("FAYE1.tmf", 3, "*03Merci pour rien, HARBOUR.");
  SetLine("C1A.tmf", 1, "*31Attention au TEMPLE !");
  const std::optional<ProjectModel> model = Open();
  ASSERT_TRUE(model);
  EXPECT_THAT(Hits(*model, U"harbour"),
              ElementsAre("FAYE1.DOG 1 original: harbour", "FAYE1.DOG 1 translation: harbour",
                          "FAYE1.DOG 3 translation: HARBOUR"));
  EXPECT_THAT(Hits(*model, U"Temple!"), ElementsAre("C1A.CUT 1 original: temple!"));
  const std::vector<SearchHit> hits = SearchProject(*model, U"TEMPLE !");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].text, "*31Attention au TEMPLE !");
  EXPECT_EQ(hits[0].match_begin, 16u);
  EXPECT_EQ(hits[0].match_length, 8u);
  EXPECT_TRUE(SearchProject(*model, U"").empty());
  EXPECT_TRUE(SearchProject(*model, U"nowhere at all").empty());
  // The game's other text is searched too; a string still its original is found twice.
  EXPECT_THAT(Hits(*model, U"a rusty key"), ElementsAre("QUEEN2.JAS 1 original: A rusty key",
                                                        "QUEEN2.JAS 1 translation: A rusty key"));
}

// A letter is found in any case in the font the text is drawn with: the originals in the regular
// font, the translation in the project's language's.
TEST_F(ProjectSearchTest, IgnoresLetterCaseInEachFontsCodePage) {
  MakeProject(SampleArchiveSpec(), GameLanguage::kGreek);
  // "Καλημέρα" in windows-1253, which the Greek font draws.
  SetLine("FAYE1.tmf", 1, "*01\xCA\xE1\xEB\xE7\xEC\xDD\xF1\xE1.");
  SetLine("FAYE1.tmf", 2, "*02\xC9 need a BOAT.");
  const std::optional<ProjectModel> model = Open();
  ASSERT_TRUE(model);
  EXPECT_THAT(Hits(*model, U"ΚΑΛΗΜΈΡΑ"),
              ElementsAre("FAYE1.DOG 1 translation: \xCA\xE1\xEB\xE7\xEC\xDD\xF1\xE1"));
  // Byte 0xC9 is "Ι" in the Greek font, not the "É" it is in the regular one.
  EXPECT_THAT(Hits(*model, U"ι need"), ElementsAre("FAYE1.DOG 2 translation: \xC9 need"));
  EXPECT_TRUE(Hits(*model, U"é need").empty());
  EXPECT_THAT(Hits(*model, U"a boat"),
              ElementsAre("FAYE1.DOG 2 original: a boat", "FAYE1.DOG 2 translation: a BOAT"));
}

// Hebrew is stored in the order the game draws it; a word typed in reading order is found there.
TEST_F(ProjectSearchTest, FindsHebrewAsTheGameDrawsIt) {
  MakeProject(SampleArchiveSpec(), GameLanguage::kHebrew);
  // "שלום" in IBM862 (shin 0x99, lamed 0x8C, vav 0x85, final mem 0x8D), stored drawing order.
  SetLine("FAYE1.tmf", 1, "*01\x8D\x85\x8C\x99");
  const std::optional<ProjectModel> model = Open();
  ASSERT_TRUE(model);
  EXPECT_THAT(Hits(*model, U"שלום"), ElementsAre("FAYE1.DOG 1 translation: \x8D\x85\x8C\x99"));
}

}  // namespace
}  // namespace pemo
