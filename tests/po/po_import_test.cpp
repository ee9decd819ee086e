/*
 * Checks how an edited PO file gets back into a message table. Small helpers glue PO text together
 * from a header and entries, ImportDialoguePo applies it to a fresh table, and the tests compare
 * each row's new message, the reported issues and the count of applied entries. A fault of the
 * whole file shows in the status and leaves the table as it was, while a fault of one entry
 * becomes an issue and the other entries still apply. The last checks join the import with the
 * export and with translation files, where the bytes must survive the full circle.
 */
#include "po/po_import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "po/po_export.h"
#include "po/po_text.h"
#include "table_builder.h"
#include "tmf/tmf_reader.h"
#include "tmf/tmf_writer.h"

namespace pemo {
namespace {

using test_support::MakeTable;
using ::testing::HasSubstr;

// Two protagonist lines, one of the other character, the cutscene name, and an empty original.
MessageTable Table() {
  // The empty second row has no message number, so numbers and row indexes part from there:
  // message 2 is rows[2] and message 1 is rows[0], while "Who?" is message 3 and the cutscene name
  // 4. The cutscene row starts with a translation, which shows whether an import clears what the
  // PO file does not give.
  return MakeTable({
      {1, "*01Hello*02", ""},
      {1, "", ""},
      {1, "Bye", ""},
      {2, "Who?", ""},
      {3, "c01a.CUT", "c01a.CUT"},
  });
}

// The fields are pasted in unchanged, so each must already be a quoted PO line that ends in a line
// break, like kFaye. The last line break makes the blank line before the first entry.
std::string Header(const std::string& fields) {
  return "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n" + fields +
         "\n";
}
const std::string kFaye = "\"X-Pemo-Dialogue-File: FAYE1.DOG\\n\"\n";
// Built from kFaye when the program starts, so it has to stay below it.
const std::string kGreek = kFaye + "\"X-Pemo-Code-Page: 1253\\n\"\n";

// Nothing is escaped here: a caller who wants a line break in the text passes a backslash and an
// n. An empty context leaves the msgctxt line out, which is how the tests make an entry without a
// context.
std::string Entry(const std::string& context, const std::string& id, const std::string& str,
                  const std::string& flags = "") {
  std::string entry = flags.empty() ? "" : "#, " + flags + "\n";
  if (!context.empty()) entry += "msgctxt \"" + context + "\"\n";
  return entry + "msgid \"" + id + "\"\nmsgstr \"" + str + "\"\n\n";
}

// One element per row, rows without a message number included, holding bytes of the game's font
// and not UTF-8.
std::vector<std::string> NewMessages(const MessageTable& table) {
  std::vector<std::string> messages;
  for (const MessageRow& row : table.rows) messages.push_back(row.new_message);
  return messages;
}

// A Hebrew translation's msgid is the English original as it reads, and a file that an earlier
// version wrote with the original put into the Hebrew font's order still imports.
TEST(PoImport, TheOriginalIsComparedInItsOwnFontOrAsEarlierFilesGaveIt) {
  const MessageTable table = MakeTable({{1, "*01Who did you set the mission up for?*03", ""}});
  const std::string typed = "*01למי הכנת את המשימה?*03";
  const std::string stored = PoTextToMessage(typed, CodePage::kHebrew).bytes;
  const std::string hebrew = kFaye + "\"X-Pemo-Code-Page: 862\\n\"\n";
  // In the second msgid the question mark stands at the front, between the same two codes, because
  // the whole line was once put into right-to-left order. The third differs in one word and must
  // not pass for either form.
  const struct {
    const char* what;
    std::string msgid;
    bool applied;
  } cases[] = {
      {"as it reads", "*01Who did you set the mission up for?*03", true},
      {"as earlier files gave it", "*01?Who did you set the mission up for*03", true},
      {"another original", "*01Who did you set the meeting up for?*03", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MessageTable imported = table;
    // The empty page argument leaves the choice to the header, here 862, which applies to the
    // translation; the last argument is the page of the originals.
    const PoImportResult result = ImportDialoguePo(Header(hebrew) + Entry("1", c.msgid, typed),
                                                   "FAYE1.DOG", {}, imported, CodePage::kRegular);
    ASSERT_EQ(result.status, PoImportStatus::kImported);
    EXPECT_EQ(result.applied, c.applied ? 1 : 0);
    EXPECT_EQ(imported.rows[0].new_message, c.applied ? stored : "");
    if (!c.applied) {
      ASSERT_EQ(result.issues.size(), 1u);
      EXPECT_EQ(PoIssueText(result.issues[0], result.page, CodePage::kRegular),
                "the msgid is not this message's original as the game's regular font draws it (a "
                "PO file of another version of the file, or made for another font); not applied");
    }
  }
  // What the export writes comes back.
  MessageTable translated = table;
  // The original goes out as it reads and the translation as typed, and importing both must
  // restore the same stored bytes without an issue.
  translated.rows[0].new_message = stored;
  PoExportOptions options;
  options.page = CodePage::kHebrew;
  const PoExportResult exported = ExportDialoguePo("FAYE1.DOG", translated, options);
  MessageTable back = table;
  const PoImportResult result =
      ImportDialoguePo(exported.bytes, "FAYE1.DOG", {}, back, CodePage::kRegular);
  EXPECT_TRUE(result.issues.empty());
  EXPECT_EQ(back.rows[0].new_message, stored);
}

TEST(PoImport, TranslatorsEditsGoToTheMessagesTheirContextsName) {
  // An empty page means that none was given on the command line. The problems are listed in the
  // order of the entries in the file, and applied counts the entries that set a message.
  struct Case {
    const char* name;
    std::string po;
    std::optional<CodePage> page;
    std::vector<std::string> messages;  // every row's new message afterwards
    std::vector<PoEntryProblem> problems;
    int applied;
  };
  // The second element of messages is the row without a number and stays empty. The last is empty
  // throughout although that row starts as "c01a.CUT", since messages without a usable translation
  // are cleared. One letter the font lacks rejects its whole entry. Context "02" is read as 2 and
  // applies, while "0", "9" and "two" name no message. A fuzzy entry is reported but an obsolete
  // one is passed over in silence. Epsilon with a separate accent becomes the single byte DD.
  const Case cases[] = {
      {"all translated, reordered",
       Header(kFaye) + Entry("3", "Who?", "¿Quién?") + Entry("1", "*01Hello*02", "*01Hola*02") +
           Entry("2", "Bye", "Adiós"),
       {},
       {"*01Hola*02", "", "Adi\xF3s", "\xBFQui\xE9n?", ""},
       {},
       3},
      {"greek through the header's code page",
       Header(kGreek) + Entry("1", "*01Hello*02", "*01Γειά σου*02"),
       {},
       {"*01\xC3\xE5\xE9\xDC \xF3\xEF\xF5*02", "", "", "", ""},
       {},
       1},
      {"a character greek cannot hold",
       Header(kGreek) + Entry("1", "*01Hello*02", "*01Γειά;*02") + Entry("3", "Who?", "Ποιος ž"),
       {},
       {"*01\xC3\xE5\xE9\xDC;*02", "", "", "", ""},
       {PoEntryProblem::kNotInCodePage},
       1},
      // The Greek question mark is the ";" the Greek font draws, an accent apart from its letter
      // the letter.
      {"letters that mean the same",
       Header(kGreek) + Entry("3", "Who?", "Ποιος\u037E \u03B5\u0301"),
       {},
       {"", "", "", "\xD0\xEF\xE9\xEF\xF2; \xDD", ""},
       {},
       1},
      {"the command line's code page wins",
       Header(kGreek) + Entry("2", "Bye", "Ñ"),
       CodePage::kRegular,
       {"", "", "\xD1", "", ""},
       {},
       1},
      {"fuzzy and obsolete entries are not applied",
       Header(kFaye) + Entry("1", "*01Hello*02", "*01Hola*02", "fuzzy") +
           "#~ msgctxt \"2\"\n#~ msgid \"Bye\"\n#~ msgstr \"Adiós\"\n\n" +
           Entry("3", "Who?", "¿Quién?"),
       {},
       {"", "", "", "\xBFQui\xE9n?", ""},
       {PoEntryProblem::kFuzzy},
       1},
      {"a missing entry is blank",
       Header(kFaye) + Entry("1", "*01Hello*02", "*01Hola*02"),
       {},
       {"*01Hola*02", "", "", "", ""},
       {},
       1},
      {"an empty msgstr is blank, the cutscene name too",
       Header(kFaye) + Entry("4", "c01a.CUT", ""),
       {},
       {"", "", "", "", ""},
       {},
       0},
      {"contexts that name no message",
       Header(kFaye) + Entry("9", "Bye", "x") + Entry("0", "Bye", "x") +
           Entry("02", "Bye", "Adiós") + Entry("two", "Bye", "x") + Entry("", "Bye", "x"),
       {},
       {"", "", "Adi\xF3s", "", ""},
       {PoEntryProblem::kUnknownMessage, PoEntryProblem::kUnknownMessage,
        PoEntryProblem::kUnknownMessage, PoEntryProblem::kNoContext},
       1},
      {"an original that is not the file's",
       Header(kFaye) + Entry("2", "Goodbye", "Adiós") + Entry("3", "Who?", "¿Quién?"),
       {},
       {"", "", "", "\xBFQui\xE9n?", ""},
       {PoEntryProblem::kOriginalDiffers},
       1},
      {"plural forms",
       Header(kFaye) + "msgctxt \"2\"\nmsgid \"Bye\"\nmsgid_plural \"Byes\"\nmsgstr[0] \"x\"\n\n",
       {},
       {"", "", "", "", ""},
       {PoEntryProblem::kPlural},
       0},
      {"line breaks come back as CR LF",
       Header(kFaye) + Entry("2", "Bye", "Adiós\\namigo"),
       {},
       {"", "", "Adi\xF3s\r\namigo", "", ""},
       {},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The import changes the table, so each case needs a fresh one.
    MessageTable table = Table();
    const PoImportResult result =
        ImportDialoguePo(c.po, "FAYE1.DOG", c.page, table, CodePage::kRegular);
    // Problems of single entries do not change the status; the file still counts as imported.
    ASSERT_EQ(result.status, PoImportStatus::kImported) << result.message;
    EXPECT_EQ(NewMessages(table), c.messages);
    std::vector<PoEntryProblem> problems;
    for (const PoImportIssue& issue : result.issues) problems.push_back(issue.problem);
    EXPECT_EQ(problems, c.problems);
    EXPECT_EQ(result.applied, c.applied);
  }
}

// Four entries fail in four ways and the issues keep their order. An issue that belongs to no
// message has real_index 0. The text names each letter the font lacks by its code and Unicode
// name, and a tab in a quoted msgid is shown as \x09, which keeps the report on one line.
TEST(PoImport, IssuesNameTheirMessageAndTheCharacter) {
  MessageTable table = Table();
  const PoImportResult result =
      ImportDialoguePo(Header(kGreek) + Entry("3", "Who?", "Ποιος ž ⅓") + Entry("7", "Who?", "x") +
                           Entry("", "Lost\\tline", "x") + Entry("1", "*01Hello*02", "x", "fuzzy"),
                       "FAYE1.DOG", std::nullopt, table, CodePage::kRegular);
  ASSERT_EQ(result.issues.size(), 4u);
  EXPECT_EQ(result.page, CodePage::kGreek);
  EXPECT_EQ(result.issues[0].real_index, 3);
  EXPECT_EQ(PoIssueText(result.issues[0], result.page, CodePage::kRegular),
            "the game's Greek font cannot draw \u201Cž\u201D (U+017E LATIN SMALL LETTER Z WITH "
            "CARON), \u201C⅓\u201D (U+2153 VULGAR FRACTION ONE THIRD); not applied");
  EXPECT_EQ(result.issues[1].real_index, 0);
  EXPECT_EQ(PoIssueText(result.issues[1], result.page, CodePage::kRegular),
            "msgctxt \"7\" names no message; not applied");
  EXPECT_THAT(PoIssueText(result.issues[2], result.page, CodePage::kRegular),
              HasSubstr("msgid \"Lost\\x09line\""));
  EXPECT_EQ(result.issues[3].real_index, 1);
  EXPECT_EQ(PoIssueText(result.issues[3], result.page, CodePage::kRegular), "fuzzy; not applied");
}

// A translation longer than its message's line in a translation file can hold is a problem of
// its entry: the others are applied, and the file written from the table reads back.
TEST(PoImport, ATranslationNoMessageCanHoldIsAProblemOfItsEntry) {
  // With a limit of 65535 bytes a line leaves 65531 for the text, the number that the issue below
  // quotes.
  const std::size_t room = kMaxTmfLineLength - 4;  // "002 " before the text
  // The limit is on bytes in the game's font, not in the PO file. Each "é" takes two bytes in
  // UTF-8 but one in the font, so that text fits exactly. A line break is stored as CR LF, so one
  // letter less than the room plus a break comes to one byte too many.
  const struct {
    const char* name;
    std::string translation;  // of message 2, whose original is "Bye"
    bool applied;
  } cases[] = {
      {"as long as the line has room for", std::string(room, 'a'), true},
      {"one byte more", std::string(room + 1, 'a'), false},
      {"a line break is two bytes", std::string(room - 1, 'a') + "\\n", false},
      {"letters of two UTF-8 bytes are one each",
       [&] {
         std::string text;
         for (std::size_t i = 0; i < room; ++i) text += "é";
         return text;
       }(),
       true},
      {"far longer", std::string(70000 * 8, 'a'), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MessageTable table = Table();
    const PoImportResult result = ImportDialoguePo(
        Header(kFaye) + Entry("1", "*01Hello*02", "*01Hola*02") + Entry("2", "Bye", c.translation),
        "FAYE1.DOG", std::nullopt, table, CodePage::kRegular);
    ASSERT_EQ(result.status, PoImportStatus::kImported);
    // Message 1 is applied in each case, so a refused message 2 lowers the count only to 1.
    EXPECT_EQ(result.applied, c.applied ? 2 : 1);
    EXPECT_EQ(table.rows[0].new_message, "*01Hola*02");
    if (c.applied) {
      EXPECT_TRUE(result.issues.empty());
      EXPECT_EQ(table.rows[2].new_message.size(), room);
    } else {
      ASSERT_EQ(result.issues.size(), 1u);
      EXPECT_EQ(result.issues[0].problem, PoEntryProblem::kTooLong);
      EXPECT_EQ(result.issues[0].real_index, 2);
      EXPECT_EQ(PoIssueText(result.issues[0], result.page, CodePage::kRegular),
                "the translation is longer than any message can be (65531 bytes); not applied");
      EXPECT_EQ(table.rows[2].new_message, "");
    }
    // Writing the table as a translation file and merging it into a cleared copy proves that what
    // the import accepted fits a line. Clearing comes first because the cutscene row starts with a
    // translation, which would hide one that was not read.
    MessageTable again = Table();
    for (MessageRow& row : again.rows) row.new_message.clear();
    const TmfLoadResult back =
        MergeTmf(BuildTmf("FAYE1.DOG", table, TmfContent::kNewMessages), "FAYE1.DOG", again);
    EXPECT_EQ(back.status, TmfLoadStatus::kMerged) << back.error.reason;
    EXPECT_EQ(NewMessages(again), NewMessages(table));
  }
}

TEST(PoImport, FilesNotMadeForThisDialogueFileAreRefusedAndChangeNothing) {
  // The message is only a part of the expected text. It is empty for a file that does not parse,
  // where the details are in errors instead.
  struct Case {
    const char* name;
    std::string po;
    PoImportStatus status;
    const char* message;
  };
  // This entry would be applied under a proper header, so in the cases that use it the header
  // alone is the reason for the refusal.
  const std::string body = Entry("2", "Bye", "Adiós");
  const Case cases[] = {
      {"another file", Header("\"X-Pemo-Dialogue-File: FAYE2.DOG\\n\"\n") + body,
       PoImportStatus::kOtherDialogueFile, "This file is for FAYE2.DOG."},
      {"no field", Header("") + body, PoImportStatus::kNotForDialogue, "X-Pemo-Dialogue-File"},
      {"no header", body, PoImportStatus::kNotForDialogue, "no header"},
      {"unknown code page", Header(kFaye + "\"X-Pemo-Code-Page: 866x\\n\"\n") + body,
       PoImportStatus::kNotForDialogue, "866x"},
      {"another charset",
       "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=ISO-8859-7\\n\"\n" + kFaye +
           "\n" + body,
       PoImportStatus::kNotForDialogue, "ISO-8859-7"},
      {"not a PO file", Header(kFaye) + "msgid \"a\"\n", PoImportStatus::kNotPoFile, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MessageTable table = Table();
    const PoImportResult result =
        ImportDialoguePo(c.po, "FAYE1.DOG", std::nullopt, table, CodePage::kRegular);
    EXPECT_EQ(result.status, c.status);
    EXPECT_THAT(result.message, HasSubstr(c.message));
    if (c.status == PoImportStatus::kNotPoFile) {
      EXPECT_FALSE(result.errors.empty());
    }
    // Compared with a new table, cutscene name included, so a refused file must not have cleared
    // anything either.
    EXPECT_EQ(NewMessages(table), NewMessages(Table()));
  }
}

TEST(PoImport, TheDialogueFileIsNamedInAnyLetterCase) {
  // As a translation file's first line may: the file system may spell the name otherwise.
  MessageTable table = Table();
  // The header spells the name in lower case while the caller passes it in capitals, and the two
  // must still match.
  const PoImportResult result = ImportDialoguePo(
      Header("\"X-Pemo-Dialogue-File: faye1.dog\\n\"\n") + Entry("2", "Bye", "Adi\xC3\xB3s"),
      "FAYE1.DOG", std::nullopt, table, CodePage::kRegular);
  EXPECT_EQ(result.status, PoImportStatus::kImported) << result.message;
  EXPECT_EQ(result.applied, 1);
}

TEST(PoImport, WhatWasExportedComesBackUnchanged) {
  // The translations are plain bytes, so each code page shows them as other letters. The CR LF
  // leaves as a single line break and has to come back as two bytes, the untranslated message must
  // stay blank, and byte FF has to survive even in 1253, which assigns it no letter.
  MessageTable table = MakeTable({
      {1, "*01Hello*02", "*01\xC3\xE5\xE9\xDC*02"},
      {1, "Bye\r\nnow", "\xD0\xEF\r\n\xE9"},
      {2, "Who?", ""},
      {3, "c01a.CUT", "c01b.CUT"},
      {4, std::string(255, 'a'), std::string(255, '\xFF')},
  });
  // The page is used twice, to turn bytes into letters on export and letters into bytes on import,
  // so any page has to give the same bytes back. The import is told no page and must find it in
  // the header.
  for (CodePage page : kAllCodePages) {
    SCOPED_TRACE(CodePageName(page));
    PoExportOptions options;
    options.page = page;
    const PoExportResult exported = ExportDialoguePo("FAYE1.DOG", table, options);
    ASSERT_TRUE(exported.ok);
    MessageTable again = table;
    // Without this the old translations would still be there, and the comparison would pass even
    // if nothing had been imported.
    for (MessageRow& row : again.rows) row.new_message.clear();
    const PoImportResult imported =
        ImportDialoguePo(exported.bytes, "FAYE1.DOG", std::nullopt, again, CodePage::kRegular);
    ASSERT_EQ(imported.status, PoImportStatus::kImported);
    EXPECT_EQ(imported.page, page);
    // The originals must also be recognised whatever the page of the translations is, since a
    // msgid that differed would be reported here.
    EXPECT_TRUE(imported.issues.empty());
    EXPECT_EQ(NewMessages(again), NewMessages(table));
  }
}

}  // namespace
}  // namespace pemo
