/*
 * Tests the whole way from a game text entry and a translation file to new entry bytes and a
 * report. An entry is generated and read into a GameText, a TMF file is made from it or written by
 * hand, and TranslateGameText checks that file against the text and builds the result. Bytes come
 * out only when no problem stands in the way, and options can relax this: keep_original fills
 * blanks with the original words, and force accepts invalid strings. ReportLines gives the
 * messages, whose wording and order are checked as well.
 */
#include "gametext_translation/entry_translation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gametext/cutscene_file.h"
#include "gametext/strings_file.h"
#include "tmf/tmf_writer.h"
#include "tools/gametext_builder/gametext_builder.h"

namespace pemo {
namespace {

GameText ReadEntry(const std::string& name, const std::string& bytes) {
  GameTextReadResult read = ReadGameText(name, bytes);
  EXPECT_TRUE(read.ok()) << read.error.Message();
  return read.ok() ? *read.text : GameText{};
}

// Strings without an entry in translations are written with their original words, so the file is
// complete and they count as translated but not as changed.
std::string TmfOf(const GameText& text, const GameTextTranslations& translations) {
  return BuildGameTextTmf(text, translations);
}

// The role is compared too, because the same words may serve in different roles. The result points
// into text, which must outlive it; null when nothing matches.
const GameString* StringWithText(const GameText& text, std::string_view wanted, StringRole role) {
  for (const GameString& string : text.strings) {
    if (string.text == wanted && string.role == role) return &string;
  }
  return nullptr;
}

TEST(EntryTranslation, CutsceneSentencesGoWhereTheGeneratorWouldPutThem) {
  const CutsceneSpec spec = GameShapedCutscene(7);
  const GameText text = ReadEntry("C70D.CUT", BuildCutscene(spec).bytes);
  ASSERT_GE(text.strings.size(), 2u);
  GameTextTranslations translations;
  CutsceneSpec expected = spec;
  for (const GameString& string : text.strings) {
    std::string translated = std::string(string.text) + " Und noch mehr dazu.";
    translations[string.key] = translated;
    for (const int place : string.places) {
      // Places count from 1 and the spec's sentences from 0, so place 1 is sentences[0]. Every
      // place of a repeated string has to be changed.
      expected.sentences[static_cast<std::size_t>(place - 1)] = translated;
    }
  }
  const EntryTranslation translation = TranslateGameText(text, TmfOf(text, translations));
  ASSERT_TRUE(translation.ok()) << ReportLines(translation).front();
  EXPECT_EQ(translation.bytes, BuildCutscene(expected).bytes);
  EXPECT_EQ(translation.translated, static_cast<int>(text.strings.size()));
}

TEST(EntryTranslation, SharedStringsChangeEveryObjectTheyServe) {
  const std::string original = BuildStringsFile(GameShapedStrings());
  const GameText text = ReadEntry("QUEEN2.JAS", original);
  const GameString* door = StringWithText(text, "door", StringRole::kObjectName);
  const GameString* close = StringWithText(text, "Close", StringRole::kJournalButton);
  ASSERT_NE(door, nullptr);
  ASSERT_NE(close, nullptr);
  // Guards the test itself: with only a few places, it would say little about sharing.
  ASSERT_GT(door->places.size(), 10u);

  // Describing needs no translation file; it reports how many places each shared string serves, so
  // a translator can see how far a change reaches.
  const EntryTranslation described = DescribeGameText(text);
  EXPECT_EQ(described.strings, static_cast<int>(text.strings.size()));
  const auto shared_door =
      std::find_if(described.shared.begin(), described.shared.end(),
                   [&](const SharedGameString& shared) { return shared.key == door->key; });
  ASSERT_NE(shared_door, described.shared.end());
  EXPECT_EQ(shared_door->places, static_cast<int>(door->places.size()));

  const EntryTranslation translation =
      TranslateGameText(text, TmfOf(text, {{door->key, "Tuer"}, {close->key, "Schliessen"}}));
  ASSERT_TRUE(translation.ok()) << ReportLines(translation).front();
  // Counts strings, not places: "door" is one change however many objects use it.
  EXPECT_EQ(translation.changed, 2);
  EXPECT_EQ(translation.translated, translation.strings);
  const GameText again = ReadEntry("QUEEN2.JAS", translation.bytes);
  ASSERT_EQ(again.units.size(), text.units.size());
  for (std::size_t unit = 0; unit < text.units.size(); ++unit) {
    const int place = static_cast<int>(unit) + 1;
    const bool is_door =
        std::find(door->places.begin(), door->places.end(), place) != door->places.end();
    // Each line must hold the new word if its string was translated and its old text otherwise.
    // "Close" is expected on one line only, the one its key names.
    const std::string_view expected =
        is_door ? "Tuer" : (place == close->key ? "Schliessen" : text.units[unit].text);
    EXPECT_EQ(again.units[unit].text, expected) << "line " << place;
    EXPECT_EQ(again.units[unit].end, text.units[unit].end);
  }
}

// One entry of each kind, with a translation file holding just the originals: all strings count as
// translated, none as changed, and the bytes come back the same.
TEST(EntryTranslation, UntranslatedFileBuildsTheSameBytes) {
  for (const GeneratedEntry& entry :
       {GeneratedEntry{"QUEEN2.JAS", BuildStringsFile(GameShapedStrings())},
        GeneratedEntry{"C12A.CUT", BuildCutscene(GameShapedCutscene(12)).bytes},
        GeneratedEntry{"CREDIT1.CRD", BuildCreditsFile(GameShapedCredits(1))}}) {
    SCOPED_TRACE(entry.name);
    const GameText text = ReadEntry(entry.name, entry.bytes);
    const EntryTranslation translation = TranslateGameText(text, BuildGameTextTmf(text));
    ASSERT_TRUE(translation.ok());
    EXPECT_EQ(translation.bytes, entry.bytes);
    EXPECT_EQ(translation.changed, 0);
    EXPECT_EQ(translation.translated, static_cast<int>(text.strings.size()));
  }
}

TEST(EntryTranslation, AnyFailureWritesNothingAndEveryProblemIsReported) {
  const GameText text = ReadEntry("CREDIT1.CRD", BuildCreditsFile(GameShapedCredits(1)));
  ASSERT_GE(text.strings.size(), 3u);
  const int first = text.strings[0].key;
  const int second = text.strings[1].key;
  const int third = text.strings[2].key;
  // The first string would be taken as a command because of its leading dot and the second is
  // empty. The third is good, but must not be written on its own.
  std::string file = TmfOf(text, {{first, ".Musik"}, {second, ""}, {third, "Gut"}});
  file += "001 not a string\r\n";
  const EntryTranslation translation = TranslateGameText(text, file);
  EXPECT_FALSE(translation.ok());
  EXPECT_TRUE(translation.bytes.empty());
  EXPECT_EQ(translation.ErrorCount(), 3);
  const std::vector<std::string> lines = ReportLines(translation);
  // The problem with a line of the file comes first, then those of the strings in the order of the
  // entry.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "CREDIT1.CRD: line " + std::to_string(text.strings.size() + 3) +
                          ": the entry has no string 001 to translate");
  EXPECT_EQ(lines[1],
            "CREDIT1.CRD: " + TmfNumber(first) + ": the credits would take this line as a command");
  EXPECT_EQ(lines[2], "CREDIT1.CRD: " + TmfNumber(second) + ": blank");
}

TEST(EntryTranslation, WarningsLeaveTheEntryWritable) {
  const GameText text = ReadEntry("CREDIT1.CRD", BuildCreditsFile(GameShapedCredits(1)));
  const int key = text.strings[0].key;
  // The callback answers with an empty string when it has nothing to say; any other answer becomes
  // a warning for that string.
  const FontWarning warn = [](std::string_view t) -> std::string {
    return t.find('\x9B') != std::string_view::npos ? "the font draws nothing for byte 0x9B" : "";
  };
  GameTextTranslateOptions options;
  options.font_warning = warn;
  const EntryTranslation translation =
      TranslateGameText(text, TmfOf(text, {{key, "a\x9B"}}), options);
  // A warning does not count against ok(), so the bytes are built all the same.
  EXPECT_TRUE(translation.ok());
  EXPECT_EQ(translation.Count(IssueSeverity::kWarning), 1);
  EXPECT_FALSE(translation.bytes.empty());
  EXPECT_EQ(ReportLines(translation),
            (std::vector<std::string>{"CREDIT1.CRD: " + TmfNumber(key) +
                                      ": warning: the font draws nothing for byte 0x9B"}));
}

TEST(EntryTranslation, AUtf8FileIsReadIntoTheFontAndALetterItLacksIsNeverWritten) {
  const GameText text = ReadEntry("CREDIT1.CRD", BuildCreditsFile(GameShapedCredits(1)));
  ASSERT_GE(text.strings.size(), 2u);
  const GameString& first = text.strings[0];
  const GameString& second = text.strings[1];
  const std::string file = "Original DOG file: CREDIT1.CRD\r\n\r\n" + TmfNumber(first.key) +
                           " M\xC3\xBCsik\r\n" + TmfNumber(second.key) + " \xD0\x96\r\n" +
                           TmfNumber(first.key) + " Musik\xC3\xA9\r\n";
  // keep_original is set to show that the lost letter is not treated like a missing translation,
  // which the original could replace.
  GameTextTranslateOptions keep;
  keep.keep_original = true;
  const EntryTranslation translation = TranslateGameText(text, file, keep);
  // Passing true asks about a forced write, so not even force would let this file through.
  EXPECT_FALSE(translation.Writable(true));
  EXPECT_TRUE(translation.bytes.empty());
  const std::vector<std::string> lines = ReportLines(translation);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0],
            "CREDIT1.CRD: read as UTF-8, its letters turned into those of the game's regular font");
  EXPECT_EQ(lines[1], "CREDIT1.CRD: line 3: warning: string " + TmfNumber(first.key) +
                          " is given again on line 5, which is taken");
  EXPECT_EQ(lines[2],
            "CREDIT1.CRD: " + TmfNumber(second.key) +
                ": line 4: the game's regular font cannot draw \u201C\u0416\u201D (U+0416 "
                "CYRILLIC CAPITAL LETTER ZHE); not taken");
}

// A file of only some strings: the missing lines and an emptied one are blanks, written only
// with the originals in their places.
TEST(EntryTranslation, StringsWithoutATranslationAreBlankUnlessTheOriginalsAreKept) {
  const std::string original = BuildCreditsFile(GameShapedCredits(1));
  const GameText text = ReadEntry("CREDIT1.CRD", original);
  ASSERT_GE(text.strings.size(), 3u);
  const GameString& first = text.strings[0];
  const GameString& second = text.strings[1];
  // The second string has its number but no words, and the later ones have no line at all.
  const std::string file = "Original DOG file: CREDIT1.CRD\r\n\r\n" + TmfNumber(first.key) +
                           " Musik\r\n" + TmfNumber(second.key) + " \r\n";

  const EntryTranslation strict = TranslateGameText(text, file);
  EXPECT_FALSE(strict.Writable(true));
  EXPECT_TRUE(strict.bytes.empty());
  // All but the first string are blank, whether emptied or left out. Force does not help against
  // blanks, as the check above shows.
  EXPECT_EQ(strict.Count(IssueSeverity::kBlank), static_cast<int>(text.strings.size()) - 1);
  EXPECT_EQ(strict.translated, 1);
  EXPECT_EQ(ReportLines(strict)[0], "CREDIT1.CRD: " + TmfNumber(second.key) + ": blank");

  GameTextTranslateOptions keep;
  keep.keep_original = true;
  const EntryTranslation kept = TranslateGameText(text, file, keep);
  ASSERT_TRUE(kept.ok()) << ReportLines(kept).front();
  // Originals that fill the gaps are not counted as translated, so both numbers stay at 1.
  EXPECT_EQ(kept.translated, 1);
  EXPECT_EQ(kept.changed, 1);
  const GameText again = ReadEntry("CREDIT1.CRD", kept.bytes);
  for (std::size_t unit = 0; unit < text.units.size(); ++unit) {
    const int place = static_cast<int>(unit) + 1;
    // In the credits, unit 0 is place 1. Only the places of the first string may differ from the
    // original.
    const bool translated =
        std::find(first.places.begin(), first.places.end(), place) != first.places.end();
    EXPECT_EQ(again.units[unit].text, translated ? "Musik" : text.units[unit].text) << place;
  }
}

// What the game shows wrongly is written only when forced; what it cannot take, never.
TEST(EntryTranslation, ForcingWritesInvalidStringsButNothingUnstorable) {
  const GameText text = ReadEntry("C12A.CUT", BuildCutscene(GameShapedCutscene(12)).bytes);
  const GameString* coded = nullptr;
  for (const GameString& string : text.strings) {
    // Any sentence with a code will do, and the last one found is used. It needs codes, because
    // leaving them out is what makes the translation below invalid.
    if (string.text.find('*') != std::string_view::npos) coded = &string;
  }
  ASSERT_NE(coded, nullptr);
  GameTextTranslateOptions force;
  force.force = true;
  const std::string without_codes = "Words without the codes of the original";
  const EntryTranslation invalid =
      TranslateGameText(text, TmfOf(text, {{coded->key, without_codes}}));
  EXPECT_FALSE(invalid.Writable(false));
  EXPECT_EQ(invalid.Count(IssueSeverity::kInvalid), 1);
  EXPECT_TRUE(invalid.bytes.empty());
  const EntryTranslation forced =
      TranslateGameText(text, TmfOf(text, {{coded->key, without_codes}}), force);
  // Forcing does not clear the verdict: ok() stays false although the bytes were built. Callers
  // must ask Writable or look at the bytes to learn whether there is something to write.
  EXPECT_FALSE(forced.ok());
  ASSERT_FALSE(forced.bytes.empty());
  // A cutscene keeps its entry string in unit 0, so a place is used as the index directly, without
  // the step of one that credits need.
  EXPECT_EQ(ReadEntry("C12A.CUT", forced.bytes).units[coded->places[0]].text, without_codes);

  // A leading # would turn the sentence into something the reader no longer offers as text. This
  // counts as unstorable, so the bytes stay empty even with force set.
  const EntryTranslation credits =
      TranslateGameText(text, TmfOf(text, {{coded->key, "#" + std::string(coded->text)}}), force);
  EXPECT_EQ(credits.UnstorableCount(), 1);
  EXPECT_TRUE(credits.bytes.empty());
}

// The names of the two entries decide: a file made for CREDIT2.CRD is refused with that single
// message, without a list of complaints about its strings.
TEST(EntryTranslation, FileForAnotherEntryIsRefused) {
  const GameText text = ReadEntry("CREDIT1.CRD", BuildCreditsFile(GameShapedCredits(1)));
  const GameText other = ReadEntry("CREDIT2.CRD", BuildCreditsFile(GameShapedCredits(2)));
  const EntryTranslation translation = TranslateGameText(text, BuildGameTextTmf(other));
  EXPECT_FALSE(translation.ok());
  EXPECT_TRUE(translation.bytes.empty());
  EXPECT_EQ(ReportLines(translation),
            (std::vector<std::string>{"CREDIT1.CRD: This file is for CREDIT2.CRD."}));
}

TEST(EntryTranslation, CutsceneThatCannotHoldTheTranslationSaysWhy) {
  CutsceneSpec spec;
  // The same crowded file as in the cutscene tests: 300 objects of 200 bytes, all sharing one
  // sentence.
  spec.object_bytes_each = std::string(200, '\x01');
  for (int i = 0; i < 300; ++i) spec.sentences.push_back("*01Hi");
  const GameText text = ReadEntry("C1.CUT", BuildCutscene(spec).bytes);
  // 200 bytes in five subtitle lines the game shows.
  std::string sentence = "*01";
  // Five times 40 bytes after the code makes 203, within the 255 a string can hold, so the
  // sentence itself is acceptable. It is 198 bytes longer than the original, though, and 300 * 198
  // = 59,400 more bytes push the bank names out of a 16-bit offset's reach.
  for (int i = 0; i < 5; ++i) sentence += std::string(39, 'x') + " ";
  const EntryTranslation translation = TranslateGameText(text, TmfOf(text, {{1, sentence}}));
  EXPECT_FALSE(translation.ok());
  EXPECT_TRUE(translation.bytes.empty());
  ASSERT_EQ(ReportLines(translation).size(), 1u);
  // Searching from position 0 only makes this a test of how the line starts; the reason after the
  // place is left open.
  EXPECT_EQ(ReportLines(translation)[0].rfind("C1.CUT: offset 30: ", 0), 0u);
}

}  // namespace
}  // namespace pemo
