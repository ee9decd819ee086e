/*
 * Tests writing a game text entry to a translation file and reading it back onto the string keys.
 * SmallStringsText supplies the entry for most tests; BuildGameTextTmf turns it into a header and
 * numbered lines, and ReadGameTextTmf needs the same entry to check the header and to know which
 * keys may be translated. A file for another entry is refused whole, while a single bad line is
 * listed and the others are still taken. Line numbers in the results count from 1 and include the
 * header.
 */
#include "gametext_translation/game_text_tmf.h"

#include <gtest/gtest.h>

#include "gametext/strings_file.h"
#include "tmf/tmf_format.h"
#include "tmf/tmf_reader.h"
#include "tools/gametext_builder/gametext_builder.h"

namespace pemo {
namespace {

GameText SmallStringsText() {
  const StringsSpec spec = SmallStrings();
  GameTextReadResult read =
      ReadStringsFile("QUEEN2.JAS", BuildStringsFile(spec), {SectionSizes(spec)});
  // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile in a
  // function returning GameText. The test therefore goes on, and the next line hands back an empty
  // text rather than reading a missing one.
  EXPECT_TRUE(read.ok()) << read.error.Message();
  return read.ok() ? *read.text : GameText{};
}

TEST(GameTextTmf, FileNameIsTheEntrysWithoutItsExtension) {
  EXPECT_EQ(GameTextTmfName("QUEEN2.JAS"), "QUEEN2.tmf");
  EXPECT_EQ(GameTextTmfName("C70D.CUT"), "C70D.tmf");
  EXPECT_EQ(GameTextTmfName("CREDIT1.CRD"), "CREDIT1.tmf");
  // Without a dot there is nothing to cut off, and the extension is simply added.
  EXPECT_EQ(GameTextTmfName("NOEXT"), "NOEXT.tmf");
}

TEST(GameTextTmf, OneLinePerStringUnderItsKeyAfterTheHeader) {
  const GameText text = SmallStringsText();
  // Without translations the original texts are written, which is what the lines below compare
  // with.
  const std::string file = BuildGameTextTmf(text);
  // Line 2 names a cutscene, line 6 is a room name: no lines.
  const std::string start =
      "Original DOG file: QUEEN2.JAS\r\n\r\n"
      "001 *01It's a door.\r\n"
      "003 It's a door.\r\n"
      "004 door\r\n"
      "005 lamp\r\n"
      "007 open\r\n"
      "008 on\r\n";
  EXPECT_EQ(file.substr(0, start.size()), start);
  // The 2 are the header line and the empty line after it. The line break that ends the file does
  // not count as one more line.
  EXPECT_EQ(SplitTmfLines(file).size(), text.strings.size() + 2);
  // The line breaks on both sides make this match a whole line, not the tail of a longer number or
  // the start of a longer text.
  EXPECT_NE(file.find("\r\n038 Close\r\n"), std::string::npos);
  EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
}

TEST(GameTextTmf, TranslationsReadBackOntoTheirKeys) {
  const GameText text = SmallStringsText();
  GameTextTranslations translations;
  // The suffix makes each translation differ from its original, so a reader that returned the
  // originals would fail the comparison below.
  for (const GameString& string : text.strings)
    translations[string.key] = std::string(string.text) + " (de)";
  const std::string file = BuildGameTextTmf(text, translations);
  const GameTextTmfReadResult read = ReadGameTextTmf(file, text);
  ASSERT_TRUE(read.ok()) << read.message;
  EXPECT_EQ(read.translations, translations);
  EXPECT_TRUE(read.unknown_lines.empty());
}

TEST(GameTextTmf, KeysFromOneThousandOnAreWrittenInFull) {
  GameTextReadResult read = ReadStringsFile("QUEEN2.JAS", BuildStringsFile(GameShapedStrings()));
  ASSERT_TRUE(read.ok());
  const GameText& text = *read.text;
  // Keeps the test meaningful: if the sample had no key above 1000, the numbers would not outgrow
  // the three-digit padding by enough to show it. The text is a reference into read, which has to
  // stay alive as long as it is used.
  ASSERT_GT(text.strings.back().key, 1000);
  const GameString& last = text.strings.back();
  const std::string file = BuildGameTextTmf(text);
  EXPECT_NE(file.find("\r\n" + std::to_string(last.key) + " " + std::string(last.text) + "\r\n"),
            std::string::npos);
  const GameTextTmfReadResult again = ReadGameTextTmf(file, text);
  ASSERT_TRUE(again.ok());
  // The file holds untranslated originals, yet they come back as translations, one for each
  // string: the reader takes a line's text without asking whether it differs.
  EXPECT_EQ(again.translations.size(), text.strings.size());
  EXPECT_EQ(again.translations.at(last.key), last.text);
}

TEST(GameTextTmf, FilesForOtherEntriesOrNotTranslationFilesAreRefused) {
  const GameText text = SmallStringsText();
  const struct {
    std::string name;
    std::string bytes;
    GameTextTmfStatus status;
    // Left empty where the wording is not pinned down; such rows still need some message.
    std::string message;
  } cases[] = {
      {"empty", "", GameTextTmfStatus::kNotTranslationFile, ""},
      {"header alone", "Original DOG file: QUEEN2.JAS", GameTextTmfStatus::kNotTranslationFile, ""},
      {"lines ending in LF", "Original DOG file: QUEEN2.JAS\n\n004 Tuer\n",
       GameTextTmfStatus::kLineEndsInLf, ""},
      {"a cutscene's", "Original DOG file: C70D.CUT\r\n\r\n004 Tuer\r\n",
       GameTextTmfStatus::kOtherEntry, "This file is for C70D.CUT."},
      {"a dialogue file's", "Original DOG file: FAYE1.DOG\r\n\r\n", GameTextTmfStatus::kOtherEntry,
       "This file is for FAYE1.DOG."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GameTextTmfReadResult read = ReadGameTextTmf(c.bytes, text);
    EXPECT_EQ(read.status, c.status);
    // A refused file must hand over nothing, even when, as in the LF and cutscene rows, it has a
    // line for key 4, which exists in this entry.
    EXPECT_TRUE(read.translations.empty());
    EXPECT_FALSE(read.message.empty());
    if (!c.message.empty()) {
      EXPECT_EQ(read.message, c.message);
    }
  }
}

TEST(GameTextTmf, TheEntryIsNamedInAnyLetterCase) {
  const GameTextTmfReadResult read =
      ReadGameTextTmf("Original DOG file: queen2.jas\r\n\r\n004 Tuer\r\n", SmallStringsText());
  ASSERT_TRUE(read.ok()) << read.message;
  // Case is ignored when the header is compared: queen2.jas is accepted for QUEEN2.JAS.
  EXPECT_EQ(read.translations, (GameTextTranslations{{4, "Tuer"}}));
}

TEST(GameTextTmf, LinesNamingNoStringAreListedAndTheRestRead) {
  const GameText text = SmallStringsText();
  const std::string file =
      "Original DOG file: QUEEN2.JAS\r\n"
      "004 this is line 2 and never read\r\n"
      "004 Tuer\r\n"
      "006 Dschungel\r\n"  // a room name: the game compares it
      "\r\n"               // empty lines are skipped
      "002 C02A.CUT\r\n"   // names a cutscene: not offered
      "no number\r\n"
      "9999 past the end\r\n"
      "005 Lampe\r\n"
      "004 Tuer!\r\n";  // the last line of a key wins
  const GameTextTmfReadResult read = ReadGameTextTmf(file, text);
  // Lines that name no string do not make the read fail; they are only listed.
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.translations, (GameTextTranslations{{4, "Tuer!"}, {5, "Lampe"}}));
  ASSERT_EQ(read.unknown_lines.size(), 4u);
  EXPECT_EQ(read.unknown_lines[0].line, 4);
  EXPECT_EQ(read.unknown_lines[0].key, 6);
  EXPECT_EQ(read.unknown_lines[0].reason, "the entry has no string 006 to translate");
  EXPECT_EQ(read.unknown_lines[1].line, 6);
  EXPECT_EQ(read.unknown_lines[2].line, 7);
  // Key 0 stands for a line without a number.
  EXPECT_EQ(read.unknown_lines[2].key, 0);
  EXPECT_EQ(read.unknown_lines[2].reason, "does not begin with the number of a string");
  EXPECT_EQ(read.unknown_lines[3].key, 9999);
  // The line a later one overrides is named.
  ASSERT_EQ(read.warnings.size(), 1u);
  EXPECT_EQ(read.warnings[0].line, 3);
  EXPECT_EQ(read.warnings[0].later_line, 10);
  EXPECT_EQ(TmfLineWarningText(read.warnings[0], "string"),
            "string 004 is given again on line 10, which is taken");
}

TEST(GameTextTmf, EveryEarlierLineOfAStringNamesTheLineTaken) {
  const GameTextTmfReadResult read = ReadGameTextTmf(
      "Original DOG file: QUEEN2.JAS\r\n\r\n004 Tuer\r\n004 Tor\r\n005 Lampe\r\n004 Pforte\r\n",
      SmallStringsText());
  ASSERT_TRUE(read.ok()) << read.message;
  EXPECT_EQ(read.translations.at(4), "Pforte");
  ASSERT_EQ(read.warnings.size(), 2u);
  for (const TmfLineWarning& warning : read.warnings) {
    EXPECT_EQ(TmfLineWarningText(warning, "string"),
              "string 004 is given again on line 6, which is taken")
        << "line " << warning.line;
  }
}

TEST(GameTextTmf, TranslationsWithLineBreaksAndUnicodeFilesReadBack) {
  const GameText text = SmallStringsText();
  // A translation holding a line break, written escaped, comes back whole.
  const GameTextTranslations translations{{4, "T\xFC\r\nr"}, {5, "C:\\Lampe"}};
  // Writing the translated strings alone is needed for the comparison below: untranslated lines
  // would be read back as translations too and make the map larger. The second text holds a
  // backslash, which also has to survive the escaping.
  const std::string file = BuildGameTextTmf(text, translations, GameTextTmfLines::kTranslatedOnly);
  EXPECT_NE(file.find(kTmfEscapedLine), std::string::npos);
  EXPECT_EQ(ReadGameTextTmf(file, text).translations, translations);
  // A text editor's UTF-8 file takes the font's letters; one it lacks is named, not taken.
  const GameTextTmfReadResult read = ReadGameTextTmf(
      "\xEF\xBB\xBFOriginal DOG file: QUEEN2.JAS\r\n\r\n004 T\xC3\xBCr\r\n005 \xD0\x96\r\n", text,
      CodePage::kRegular);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.encoding_note, "read as UTF-8 (it starts with a byte order mark)");
  // The two UTF-8 bytes C3 BC become the single byte FC. Key 5 is absent, since its letter has no
  // place in this code page; the read as a whole still succeeds.
  EXPECT_EQ(read.translations, (GameTextTranslations{{4, "T\xFCr"}}));
  ASSERT_EQ(read.not_taken.size(), 1u);
  // real_index carries the string's key here, 5, while line is its place in the file, 4.
  EXPECT_EQ(read.not_taken[0].real_index, 5);
  EXPECT_EQ(read.not_taken[0].line, 4);
}

TEST(GameTextTmf, NamedFileIsLineOneFromTheNamesPosition) {
  EXPECT_EQ(TmfNamedFile("Original DOG file: C70D.CUT\r\n\r\n"), "C70D.CUT");
  EXPECT_EQ(TmfNamedFile("Original DOG file: FAYE1.DOG\r\n\r\n001 Hi\r\n"), "FAYE1.DOG");
  // A first line that ends before the name's position, 19 characters in, gives an empty name. With
  // no line break at all, as in the next two cases, there is no first line to read and the result
  // is nullopt, so callers can tell the two apart.
  EXPECT_EQ(TmfNamedFile("short\r\n\r\n"), "");
  EXPECT_EQ(TmfNamedFile("Original DOG file: C70D.CUT"), std::nullopt);
  EXPECT_EQ(TmfNamedFile(""), std::nullopt);
}

}  // namespace
}  // namespace pemo
