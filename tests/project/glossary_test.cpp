// The glossary file read and written, with the errors a hand-edited one gets, and its check: the
// terms a message's original holds, and the warnings of a translation that lacks their
// translations.
#include "project/glossary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/glossary_check.h"

namespace pemo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(Glossary, ReadsTheFileAsASpreadsheetOrAnEditorSavesIt) {
  // A byte order mark, CR LF, a line without a note, spaces around a term, an empty line, letter
  // case in the header, a CR alone ending a line.
  const GlossaryReadResult read = ReadGlossary(
      "\xEF\xBB\xBFTerm\tTranslation\tNote\r\n"
      "Faye Russell\tFa\xC3\xAF\x65 Roussel\tthe pilot\r\n"
      "\r\n"
      "  rusty key \t cl\xC3\xA9 rouill\xC3\xA9\x65\r\n"
      "Joe\rBob\n",
      "glossary.tsv");
  ASSERT_FALSE(read.error) << *read.error;
  EXPECT_THAT(read.terms,
              ElementsAre(GlossaryTerm{"Faye Russell", "Fa\xC3\xAF\x65 Roussel", "the pilot"},
                          GlossaryTerm{"rusty key", "cl\xC3\xA9 rouill\xC3\xA9\x65", ""},
                          GlossaryTerm{"Joe", "", ""}, GlossaryTerm{"Bob", "", ""}));
}

TEST(Glossary, NamesTheLineOfWhatIsWrong) {
  struct Case {
    std::string bytes;
    int line;
    std::string reason;
  };
  const Case cases[] = {
      {"", 1, "is empty"},
      {"Faye\tFaïe\n", 1, "the first line is to name the columns term, translation and note"},
      {"term\ttranslation\n", 1, "separated by tabs"},
      {"term\ttranslation\tnote\nFaye\tFa\xEF\x65\n", 2, "is not UTF-8"},
      {std::string("term\ttranslation\tnote\nFa\0ye\t\n", 27), 2, "zero byte"},
      {"term\ttranslation\tnote\nFaye\tFaïe\tpilot\textra\n", 2, "4 fields"},
      {"term\ttranslation\tnote\n\tFaïe\n", 2, "no term"},
      {"term\ttranslation\tnote\nFaye\n\nFAYE\tFaïe\n", 4,
       "the term \"FAYE\" stands on line 2 already"},
      {"term\ttranslation\tnote\nrusty  key\nRusty key\n", 3, "stands on line 2 already"},
      {"term\ttranslation\tnote\rJoe\rjoe\n", 3, "stands on line 2 already"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const GlossaryReadResult read = ReadGlossary(c.bytes, "g.tsv");
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->what, FileFailure::kBadContent);
    EXPECT_EQ(read.error->path, "g.tsv");
    EXPECT_EQ(read.error->line, c.line);
    EXPECT_THAT(read.error->reason, HasSubstr(c.reason));
    EXPECT_TRUE(read.terms.empty());
  }
  const GlossaryReadResult large =
      ReadGlossary(std::string(kMaxGlossaryFileSize + 1, 'x'), "g.tsv");
  ASSERT_TRUE(large.error);
  EXPECT_THAT(large.error->reason, HasSubstr("larger than any glossary"));
}

TEST(Glossary, WritesWhatItReadsBackAndRefusesWhatItCannotHold) {
  const std::vector<GlossaryTerm> terms = {{"Faye Russell", "Faïe", "a note\\with a backslash"},
                                           {"door", "", ""}};
  const std::optional<std::string> bytes = FormatGlossary(terms);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes,
            "term\ttranslation\tnote\nFaye Russell\tFaïe\ta note\\with a backslash\ndoor\t\t\n");
  EXPECT_EQ(ReadGlossary(*bytes, "g").terms, terms);
  for (const std::vector<GlossaryTerm>& refused :
       std::vector<std::vector<GlossaryTerm>>{{{"a\tb", "", ""}},
                                              {{"a", "line\nbreak", ""}},
                                              {{"", "x", ""}},
                                              {{" padded", "", ""}},
                                              {{"door", "", ""}, {"Door", "", ""}},
                                              {{"door", "\xFF", ""}}}) {
    EXPECT_FALSE(FormatGlossary(refused)) << refused.front().term;
  }
}

class GlossaryCheckTest : public ::testing::Test {
 protected:
  GlossaryCheck check_{{{"Faye", "Faïe", ""},
                        {"Faye Russell", "Faïe Roussel", ""},
                        {"rusty key", "clé rouillée", ""},
                        {"Joe", "", "not translated yet"},
                        {"...", "…", ""}},
                       CodePage::kRegular,
                       CodePage::kRegular};
};

TEST_F(GlossaryCheckTest, FindsTermsAsWholeWordsWhateverTheirLetterCase) {
  const auto terms_of = [&](std::string_view original) {
    std::vector<std::string> terms;
    for (const GlossaryTerm& term : check_.TermsOf(original)) terms.push_back(term.term);
    return terms;
  };
  EXPECT_THAT(terms_of("*01Ask FAYE RUSSELL for the Rusty Key."),
              ElementsAre("Faye", "Faye Russell", "rusty key"));
  EXPECT_THAT(terms_of("*01Fayes and Joey*02rusty keys"), ElementsAre());
  // A code parts words, and stands between those of a term as a space does; an apostrophe or a
  // full stop ends a word.
  EXPECT_THAT(terms_of("Hello*01Faye's.*02Joe."), ElementsAre("Faye", "Joe"));
  EXPECT_THAT(terms_of("A rusty*03key."), ElementsAre("rusty key"));
  EXPECT_THAT(terms_of("Joe, then Faye, then Joe."), ElementsAre("Joe", "Faye"));
}

TEST_F(GlossaryCheckTest, WarnsOfEachTermWhoseTranslationATranslatedMessageLacks) {
  // Encoded as the regular font draws it: é 0x82, ï 0x8B.
  const std::string original = "*01Faye Russell has the rusty key, Joe.";
  EXPECT_THAT(check_.Warnings(original, "*01Fa\x8B\x65 Roussel a la CL\x90 ROUILL\x90\x45, Joe."),
              ElementsAre());
  EXPECT_THAT(check_.Warnings(original, "*01Fa\x8B\x65 a la cl\x82, Joe."),
              ElementsAre("the glossary translates \"Faye Russell\" as \"Faïe Roussel\", which "
                          "the translation lacks",
                          "the glossary translates \"rusty key\" as \"clé rouillée\", which the "
                          "translation lacks"));
  // Not translated yet: nothing to warn of. A term without a translation is never checked.
  EXPECT_THAT(check_.Warnings(original, ""), ElementsAre());
  EXPECT_THAT(check_.Warnings(original, original), ElementsAre());
  EXPECT_THAT(check_.Missing("Joe?", "Jo ?"), ElementsAre());
}

TEST(GlossaryCheck, ReadsTranslationsThroughTheirFont) {
  // Greek: windows-1253 bytes.
  const GlossaryCheck greek({{"Faye", "Φέι", ""}}, CodePage::kRegular, CodePage::kGreek);
  EXPECT_THAT(greek.Missing("*01Faye!", "*01\xD6\xDD\xE9!"), ElementsAre());
  EXPECT_THAT(greek.Missing("*01Faye!", "*01\xD6\xDD\xE1!"), ElementsAre(0u));
  EXPECT_TRUE(GlossaryCheck().Warnings("Faye", "x").empty());
}

}  // namespace
}  // namespace pemo
