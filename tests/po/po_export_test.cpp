/*
 * Checks the PO file made from a dialogue's message table. Most tests export a small table and
 * read the bytes back with ReadPoCatalog, so they look at entries and header fields, not at the
 * exact layout of the text. Entry comments are mostly tested by calling PoEntryComment on single
 * rows. The shared table has an empty first row, which makes a row's index equal to its message
 * number.
 */
#include "po/po_export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "po/po_catalog.h"
#include "po/po_text.h"
#include "table_builder.h"

namespace pemo {
namespace {

using test_support::MakeTable;
using ::testing::HasSubstr;
using ::testing::Not;

// The fixed creation date makes the header predictable. An empty language leaves the Language
// field out, and original_page keeps its default unless a test sets it.
PoExportOptions Options(CodePage page = CodePage::kRegular, std::string language = "") {
  PoExportOptions options;
  options.page = page;
  options.language = std::move(language);
  options.creation_date = "2026-01-02 03:04+0000";
  return options;
}

// Each row is a block number, an original and a translation. The first row has no original and
// therefore no message number, so rows[1] is message 1 and the nine rows give eight messages. Two
// of them are translated: message 1 and the cutscene name, message 5.
MessageTable FayeTable() {
  return MakeTable({
      {1, "", ""},
      {1, "*01Hello*02*03there*04", "*01Hola*02*03amigo*04"},
      {1, "Same", ""},
      {2, "Same", ""},
      {2, "Bye\r\nnow", ""},
      {3, "c01a.CUT", "c01a.CUT"},
      {4, "Greeting", ""},
      {4, "Reply", ""},
      {4, "Either", ""},
  });
}

TEST(PoExport, OneEntryPerNonEmptyOriginalKeyedByItsNumber) {
  const PoExportResult exported = ExportDialoguePo("FAYE1.DOG", FayeTable(), Options());
  ASSERT_TRUE(exported.ok) << exported.error;
  EXPECT_EQ(exported.entries, 8);
  EXPECT_EQ(exported.translated, 2);
  const PoReadResult read = ReadPoCatalog(exported.bytes);
  ASSERT_TRUE(read.ok);
  ASSERT_EQ(read.catalog.entries.size(), 8u);
  const std::vector<PoEntry>& entries = read.catalog.entries;
  // Numbers run from 1 without a gap although the table starts with an empty row: only non-empty
  // originals are counted, and the context and the reference carry the same number.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].context, std::to_string(i + 1));
    EXPECT_EQ(entries[i].references, std::vector<PoReference>({{"FAYE1.DOG", i + 1}}));
    EXPECT_FALSE(entries[i].fuzzy);
  }
  // Equal originals stay apart; a line break is "\n"; blank messages have an empty msgstr.
  EXPECT_EQ(entries[1].id, "Same");
  EXPECT_EQ(entries[2].id, "Same");
  EXPECT_EQ(entries[3].id, "Bye\nnow");
  EXPECT_EQ(entries[0].translation, "*01Hola*02*03amigo*04");
  EXPECT_EQ(entries[1].translation, "");
  EXPECT_EQ(entries[4].translation, "c01a.CUT");
}

TEST(PoExport, HeaderNamesTheDialogueFileTheCodePageAndTheLanguage) {
  const PoExportResult greek =
      ExportDialoguePo("FAYE1.DOG", FayeTable(), Options(CodePage::kGreek, "el"));
  ASSERT_TRUE(greek.ok);
  // The catalog is a temporary that ends with this statement, so the header has to be kept as a
  // value, not as a reference.
  const std::string header = *ReadPoCatalog(greek.bytes).catalog.header;
  EXPECT_EQ(PoHeaderField(header, "X-Pemo-Dialogue-File"), "FAYE1.DOG");
  EXPECT_EQ(PoHeaderField(header, "X-Pemo-Code-Page"), "1253");
  EXPECT_EQ(PoHeaderField(header, "Language"), "el");
  EXPECT_EQ(PoHeaderField(header, "Content-Type"), "text/plain; charset=UTF-8");
  EXPECT_EQ(PoHeaderField(header, "POT-Creation-Date"), "2026-01-02 03:04+0000");
  EXPECT_THAT(PoHeaderField(header, "Project-Id-Version").value_or(""), HasSubstr("FAYE1.DOG"));

  // Without a language the field is missing altogether, not present and empty.
  const PoExportResult western = ExportDialoguePo("FAYE1.DOG", FayeTable(), Options());
  const std::string plain = *ReadPoCatalog(western.bytes).catalog.header;
  EXPECT_FALSE(PoHeaderField(plain, "Language").has_value());
  EXPECT_EQ(PoHeaderField(plain, "X-Pemo-Code-Page"), "1252");
}

// The originals are letters of their own font and the translations of theirs: the same bytes are
// other letters in another.
TEST(PoExport, TheSameBytesAreOtherLettersInAnotherCodePage) {
  // Bytes C3 E5 E9 DC read "Γειά" in code page 1253 and "ÃåéÜ" in 1252. The page option decides
  // only how translations are read and original_page how originals are, so the second export has a
  // Western msgid beside a Greek msgstr.
  const MessageTable table = MakeTable({{1, "\xC3\xE5\xE9\xDC", "\xD0\xEF"}});
  PoExportOptions greek_release = Options(CodePage::kGreek);
  greek_release.original_page = CodePage::kGreek;
  const PoExportResult greek = ExportDialoguePo("A.DOG", table, greek_release);
  const PoExportResult into_greek = ExportDialoguePo("A.DOG", table, Options(CodePage::kGreek));
  const PoExportResult western = ExportDialoguePo("A.DOG", table, Options());
  EXPECT_EQ(ReadPoCatalog(greek.bytes).catalog.entries.at(0).id, "Γειά");
  EXPECT_EQ(ReadPoCatalog(greek.bytes).catalog.entries.at(0).translation, "Πο");
  EXPECT_EQ(ReadPoCatalog(into_greek.bytes).catalog.entries.at(0).id, "ÃåéÜ");
  EXPECT_EQ(ReadPoCatalog(into_greek.bytes).catalog.entries.at(0).translation, "Πο");
  EXPECT_EQ(ReadPoCatalog(western.bytes).catalog.entries.at(0).id, "ÃåéÜ");
  EXPECT_EQ(ReadPoCatalog(western.bytes).catalog.entries.at(0).translation, "Ðï");
}

// For a Hebrew translation only the translations are Hebrew, stored in the order the game draws
// them: the English originals read as they are written.
TEST(PoExport, OriginalsOfAHebrewTranslationReadAsTheyAreWritten) {
  // PoTextToMessage puts the typed text into the order the game draws, which is what a table
  // holds. The export has to undo this, so the msgstr is compared with the text as typed.
  const std::string hebrew = PoTextToMessage("*03שלום?", CodePage::kHebrew).bytes;
  const MessageTable table =
      MakeTable({{1, "*01Who did you set the mission up for?*03", ""}, {2, "*03Hello?", hebrew}});
  const PoExportResult exported =
      ExportDialoguePo("A.DOG", table, Options(CodePage::kHebrew, "he"));
  ASSERT_TRUE(exported.ok) << exported.error;
  const std::vector<PoEntry> entries = ReadPoCatalog(exported.bytes).catalog.entries;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].id, "*01Who did you set the mission up for?*03");
  EXPECT_EQ(entries[1].id, "*03Hello?");
  EXPECT_EQ(entries[1].translation, "*03שלום?");
  EXPECT_THAT(entries[0].extracted_comments, HasSubstr("2 control codes: *01 *03."));
}

TEST(PoExport, CommentsNameTheBlockTheSpeakerAndTheCodesToKeep) {
  const MessageTable table = FayeTable();
  // The row is an index into FayeTable, and an empty character means that the file's own character
  // is not known. The texts in has must all appear in the comment and those in lacks must not.
  struct Case {
    std::size_t row;
    const char* character;
    std::vector<std::string> has;
    std::vector<std::string> lacks;
  };
  // The full stop after "Roz Oroz" in the case of row 7 matters: without it, the wording for a
  // line that either character may speak, as in row 8, would match too.
  const Case cases[] = {
      {1,
       "Faye Russell",
       {"Block 1", "spoken by Roz Oroz", "4 control codes: *01 *02 *03 *04", "in this order"},
       {}},
      {2, "Faye Russell", {"Block 1", "Roz Oroz"}, {"control code"}},
      {3, "Faye Russell", {"Block 2", "spoken by Faye Russell"}, {"control code"}},
      {3, "", {"spoken by the other character"}, {}},
      {5, "Faye Russell", {"Block 3", "cutscene file name"}, {"spoken"}},
      {6, "Faye Russell", {"Block 4", "spoken by Faye Russell"}, {}},
      {7, "Faye Russell", {"Block 4", "spoken by Roz Oroz."}, {}},
      {8, "Faye Russell", {"spoken by Roz Oroz or Faye Russell"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(table.rows[c.row].original_message.str() + " / " + c.character);
    const std::string comment = PoEntryComment(table.rows[c.row], c.character, CodePage::kRegular);
    EXPECT_EQ(comment.back(), '\n');
    for (const std::string& text : c.has) EXPECT_THAT(comment, HasSubstr(text));
    for (const std::string& text : c.lacks) EXPECT_THAT(comment, Not(HasSubstr(text)));
  }
  // A single code is announced in the singular.
  const MessageTable one = MakeTable({{1, "Hi*07 you", ""}});
  EXPECT_THAT(PoEntryComment(one.rows[0], "", CodePage::kRegular),
              HasSubstr("1 control code: *07."));
}

TEST(PoExport, TheFileNameGivesTheCharacter) {
  // The character is found although the name is in lower case.
  const PoExportResult exported = ExportDialoguePo("faye1.dog", FayeTable(), Options());
  EXPECT_THAT(exported.bytes, HasSubstr("spoken by Faye Russell"));
}

TEST(PoExport, ZeroBytesAreLeftOutAndReported) {
  // A zero byte in the original drops the whole message, while one in the translation only leaves
  // the msgstr blank: message 1 is gone, message 2 stays untranslated and message 3 is complete,
  // hence 2 entries with 1 translated. Numbering still counts the dropped message, and the flag
  // original tells which side held the zero.
  const MessageTable table = MakeTable({
      {1, std::string("a\0b", 3), ""},
      {1, "fine", std::string("x\0", 2)},
      {1, "also fine", "ok"},
  });
  const PoExportResult exported = ExportDialoguePo("A.DOG", table, Options());
  ASSERT_TRUE(exported.ok);
  EXPECT_EQ(exported.entries, 2);
  EXPECT_EQ(exported.translated, 1);
  ASSERT_EQ(exported.skipped.size(), 2u);
  EXPECT_EQ(exported.skipped[0].real_index, 1);
  EXPECT_TRUE(exported.skipped[0].original);
  EXPECT_EQ(exported.skipped[1].real_index, 2);
  EXPECT_FALSE(exported.skipped[1].original);
}

TEST(PoExport, NamesAndLanguagesThatCannotStandInAHeaderAreRefused) {
  // A line break in the name would start a header line of its own, and E9 before a full stop is
  // not UTF-8. Letters outside ASCII are accepted when they are valid UTF-8.
  for (const char* name : {"", "A\nB.DOG", "\xE9.DOG"}) {
    const PoExportResult exported = ExportDialoguePo(name, FayeTable(), Options());
    EXPECT_FALSE(exported.ok) << name;
    EXPECT_FALSE(exported.error.empty());
  }
  EXPECT_TRUE(ExportDialoguePo("ÉTÉ.DOG", FayeTable(), Options()).ok);
  for (const char* language : {"el", "pt_BR", "sr@latin", "de-AT"}) {
    EXPECT_TRUE(IsPoLanguageCode(language)) << language;
  }
  // The empty string is no language code, yet the export accepts it as no language given. For the
  // codes below, the export must refuse by itself, without the caller asking IsPoLanguageCode
  // first.
  EXPECT_FALSE(IsPoLanguageCode(""));
  for (const char* language : {"e l", "el\nX: y", "ελ"}) {
    EXPECT_FALSE(IsPoLanguageCode(language)) << language;
    EXPECT_FALSE(ExportDialoguePo("A.DOG", FayeTable(), Options(CodePage::kRegular, language)).ok);
  }
}

}  // namespace
}  // namespace pemo
