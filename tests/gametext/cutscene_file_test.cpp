/*
 * Tests reading a cutscene file into numbered sentences and building it again with translations.
 * Most tests describe a file in a CutsceneSpec, let BuildCutscene generate its bytes and pass them
 * to ReadCutsceneFile; BuildGameText then turns the text and a map from string key to new words
 * back into bytes. The generator also serves as the yardstick, since a translated file must equal
 * the one generated from the translated sentences. Damaged files are made by overriding single
 * fields of a good spec, and must be refused with the kind and place of the problem.
 */
#include "gametext/cutscene_file.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tools/gametext_builder/gametext_builder.h"

namespace pemo {
namespace {

// The high byte comes first: 0x12 0x34 gives 0x1234. Without the casts, a byte of 0x80 or more
// would be sign-extended where char is signed and spoil the upper bits.
std::uint32_t Word16At(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]) << 8 | static_cast<std::uint8_t>(bytes[at + 1]);
}

std::uint32_t Word32At(const std::string& bytes, std::size_t at) {
  return Word16At(bytes, at) << 16 | Word16At(bytes, at + 2);
}

// Nine sentences, of which 2 to 5 are not text and 8 repeats 1, so the strings on offer have the
// keys 1, 6, 7 and 9. Tests below rely on these positions, so a change here must be followed
// there.
CutsceneSpec Sample() {
  CutsceneSpec spec;
  spec.entry = "ENTRY";
  spec.sentences = {"*01Look out!", "*",   "#credits", "*02*03", "", "Odd", "*04Run*05away",
                    "*01Look out!", "Even"};
  return spec;
}

// An ASSERT cannot be used in a function that returns a value, so a failed read is recorded and an
// empty text returned instead of dereferencing a missing one.
GameText Read(const std::string& bytes) {
  GameTextReadResult result = ReadCutsceneFile("C70D.CUT", bytes);
  EXPECT_TRUE(result.ok()) << result.error.Message();
  return result.ok() ? *result.text : GameText{};
}

// Something other than codes and spaces has to remain: "*02 *03" leaves only a space, while "*
// Hello" leaves a word although no digits follow its star. A # at the start or a line break rules
// a sentence out.
TEST(CutsceneFile, OffersTheSentencesThatAreText) {
  const struct {
    std::string sentence;
    bool text;
  } cases[] = {
      {"*01Look out!", true},
      {"Plain words", true},
      {"*", false},
      {"#credits", false},
      {"#", false},
      {"*02*03", false},
      {"*02 *03", false},
      {"", false},
      {"* Hello", true},
      {"a", true},
      {"two\r\nlines", false},
      // A break right after a code mark, where a code's characters would stand.
      {"a*\rb", false},
      {"*0\nHello", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsCutsceneText(c.sentence), c.text) << c.sentence;
  }
}

TEST(CutsceneFile, ReadsSentencesByObjectNumberAndGroupsRepeats) {
  const GameText text = Read(BuildCutscene(Sample()).bytes);
  EXPECT_EQ(text.kind, GameTextKind::kCutscene);
  EXPECT_EQ(text.PlaceCount(), 9);
  // The entry string is unit 0 and is not counted as a place, so nine sentences make ten units and
  // a sentence's number is also its index in units.
  ASSERT_EQ(text.units.size(), 10u);
  EXPECT_EQ(text.units[0].text, "ENTRY");  // the entry string is kept, never offered
  ASSERT_EQ(text.strings.size(), 4u);
  EXPECT_EQ(text.strings[0].key, 1);
  EXPECT_EQ(text.strings[0].text, "*01Look out!");
  // The key is the first place where the words stand; the repeat adds a place, not a string.
  EXPECT_EQ(text.strings[0].places, (std::vector<int>{1, 8}));
  EXPECT_EQ(text.strings[1].key, 6);
  EXPECT_EQ(text.strings[2].key, 7);
  EXPECT_EQ(text.strings[3].key, 9);
  for (const GameString& string : text.strings) {
    EXPECT_EQ(string.role, StringRole::kCutsceneSentence);
  }
}

TEST(CutsceneFile, UnchangedFileWritesBackByteIdentical) {
  CutsceneSpec unskippable = Sample();
  unskippable.skippable = false;
  CutsceneSpec odd_padding = Sample();
  odd_padding.pad_byte = '\x5A';  // the game skips it; whatever it holds is kept
  CutsceneSpec flags = Sample();
  // Only the top bits differ from the usual word. The count below them must still be the size less
  // 12, the bytes up to the end of the length word, or the reader would refuse the file.
  flags.length_word =
      0x30000000u | static_cast<std::uint32_t>(BuildCutscene(Sample()).bytes.size() - 12);
  CutsceneSpec no_sentences;
  CutsceneSpec empty_entry = Sample();
  empty_entry.entry = "";
  const struct {
    std::string name;
    CutsceneSpec spec;
  } cases[] = {
      {"sample", Sample()},
      {"cannot be skipped", unskippable},
      {"odd padding", odd_padding},
      {"other length flags", flags},
      {"no objects", no_sentences},
      {"empty entry string", empty_entry},
      {"game shaped", GameShapedCutscene(7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = BuildCutscene(c.spec).bytes;
    const GameText text = Read(bytes);
    // An empty map translates nothing, yet the file is still put together from the parts that were
    // read, so each part must have been kept exactly.
    const GameTextBuildResult built = BuildGameText(text, {});
    ASSERT_TRUE(built.ok()) << built.error.Message();
    EXPECT_EQ(built.bytes, bytes);
  }
}

// Whatever the new lengths, the file is the one the generator makes of the translated
// sentences: padding, the bank-names offset and the bank length word follow, nothing else moves.
TEST(CutsceneFile, TranslationsMoveOnlyTheBankNamesAndTheLengthWord) {
  const struct {
    std::string name;
    std::string first;  // new text of sentences 1 and 8
    std::string sixth;  // new text of sentence 6 ("Odd")
  } cases[] = {
      {"same lengths", "*01Pass op!!", "Ung"},
      {"longer, even", "*01Pass auf, schnell!", "Seltsam"},
      {"one byte longer flips the padding", "*01Look out!!", "Oddd"},
      {"shorter", "*01Hey", "O"},
      {"as long as a string can be", "*01" + std::string(252, 'x'), std::string(255, 'y')},
  };
  const CutsceneSpec spec = Sample();
  const BuiltCutscene original = BuildCutscene(spec);
  const GameText text = Read(original.bytes);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Key 1 stands for sentences 1 and 8, so one map entry has to change both; the expected spec
    // below sets them by hand at indexes 0 and 7.
    const GameTextBuildResult built = BuildGameText(text, {{1, c.first}, {6, c.sixth}});
    ASSERT_TRUE(built.ok()) << built.error.Message();
    CutsceneSpec translated = spec;
    translated.sentences[0] = translated.sentences[7] = c.first;
    translated.sentences[5] = c.sixth;
    const BuiltCutscene expected = BuildCutscene(translated);
    EXPECT_EQ(built.bytes, expected.bytes);
    // The flag bits of the length word stay; its count follows the size.
    EXPECT_EQ(Word32At(built.bytes, 8), 0x80000000u | (built.bytes.size() - 12));
    // The word at byte 30 counts from byte 20 of the file, while the generator reports positions
    // from the file's start.
    EXPECT_EQ(Word16At(built.bytes, 30), expected.bank_names - 20);
    // And the reader finds the translations where the game will look for them.
    const GameText again = Read(built.bytes);
    EXPECT_EQ(again.units[1].text, c.first);
    EXPECT_EQ(again.units[8].text, c.first);
    EXPECT_EQ(again.units[6].text, c.sixth);
    EXPECT_EQ(again.tail, text.tail);
  }
}

// Each case spoils one thing in the sample. The expected places are positions from the start of
// the file, even where the bad value is an offset counted from byte 20.
TEST(CutsceneFile, BrokenFilesAreRefusedNamingThePlace) {
  const BuiltCutscene sample = BuildCutscene(Sample());
  // Less 20 to turn the generator's file positions into the form the header stores.
  const std::uint16_t sentences = static_cast<std::uint16_t>(sample.sentences - 20);
  const std::uint16_t bank_names = static_cast<std::uint16_t>(sample.bank_names - 20);
  CutsceneSpec bad_magic = Sample();
  bad_magic.magic = "AmBx";
  CutsceneSpec short_header = Sample();
  // The bank-names offset fills bytes 30 and 31, so a file of 31 bytes ends in the middle of it.
  short_header.truncate_to = 31;
  CutsceneSpec sentences_in_header = Sample();
  // 10 counted from byte 20 is byte 30, still inside the header.
  sentences_in_header.sentences_offset = 10;
  CutsceneSpec names_before_sentences = Sample();
  names_before_sentences.bank_names_offset = static_cast<std::uint16_t>(sentences - 1);
  CutsceneSpec names_past_end = Sample();
  names_past_end.bank_names_offset = 0xFFF0;
  CutsceneSpec too_many_objects = Sample();
  // One more than the nine sentences, so the reader looks for a tenth where the bank names begin.
  too_many_objects.object_count = 10;
  CutsceneSpec too_few_objects = Sample();
  // The sign does not matter here: -8 is taken as eight objects, which leaves the ninth sentence
  // unclaimed before the bank names.
  too_few_objects.object_count = -8;
  CutsceneSpec cut_by_a_byte = Sample();
  cut_by_a_byte.truncate_to = sample.bytes.size() - 1;
  CutsceneSpec a_byte_more = Sample();
  // Less 13 instead of 12, so the word counts one byte fewer than the file holds.
  a_byte_more.length_word = 0x80000000u | static_cast<std::uint32_t>(sample.bytes.size() - 13);
  CutsceneSpec names_inside_sentence = Sample();
  // Moves the bank names back by three bytes, into the ninth sentence, which then no longer fits
  // before them.
  names_inside_sentence.bank_names_offset = static_cast<std::uint16_t>(bank_names - 3);
  const struct {
    std::string name;
    CutsceneSpec spec;
    GameTextErrorKind kind;
    std::string place;
  } cases[] = {
      {"not a bank", bad_magic, GameTextErrorKind::kNotMemoryBank, "offset 0"},
      {"ends inside the header", short_header, GameTextErrorKind::kEndsInsideHeader, "offset 31"},
      {"sentences inside the header", sentences_in_header, GameTextErrorKind::kBlockOffsets,
       "offset 28"},
      {"bank names before the sentences", names_before_sentences, GameTextErrorKind::kBlockOffsets,
       "offset 30"},
      {"cut by a byte", cut_by_a_byte, GameTextErrorKind::kLengthWord, "offset 8"},
      {"a byte more than the length word counts", a_byte_more, GameTextErrorKind::kLengthWord,
       "offset 8"},
      {"bank names past the end", names_past_end, GameTextErrorKind::kBlockOffsets, "offset 30"},
      {"more objects than sentences", too_many_objects, GameTextErrorKind::kSentenceRunsPast,
       "offset " + std::to_string(sample.bank_names) + " (sentence 10)"},
      {"fewer objects than sentences", too_few_objects, GameTextErrorKind::kSentenceBlockGap,
       "offset " + std::to_string(sample.sentence_offsets[8])},
      {"bank names inside the last sentence", names_inside_sentence,
       GameTextErrorKind::kSentenceRunsPast,
       "offset " + std::to_string(sample.sentence_offsets[8]) + " (sentence 9)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GameTextReadResult read = ReadCutsceneFile("C70D.CUT", BuildCutscene(c.spec).bytes);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error.kind, c.kind);
    EXPECT_EQ(read.error.file, "C70D.CUT");
    EXPECT_EQ(read.error.place, c.place);
    EXPECT_FALSE(read.error.reason.empty());
  }
}

TEST(CutsceneFile, EntryStringRunningPastIsNamedAsSuch) {
  CutsceneSpec spec = Sample();
  spec.sentences.clear();
  spec.entry = "LONG ENTRY";
  const BuiltCutscene built = BuildCutscene(spec);
  // The first build shows where the block starts. The second puts the bank names four bytes after
  // that, too early for the ten characters of the entry string.
  spec.bank_names_offset = static_cast<std::uint16_t>(built.sentences - 20 + 4);
  const GameTextReadResult read = ReadCutsceneFile("C1.CUT", BuildCutscene(spec).bytes);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error.Message(), "C1.CUT: offset " + std::to_string(built.sentences) +
                                      " (the entry string): runs past the bank names at offset " +
                                      std::to_string(built.sentences + 4));
}

TEST(CutsceneFile, BankNamesOffsetBeyondSixteenBitsIsRefused) {
  CutsceneSpec spec;
  // 300 objects of 200 bytes take 60,000 bytes, which still leaves the original within a 16-bit
  // offset. The translation adds 300 * 250 = 75,000, more than the 65,535 such an offset can hold.
  spec.object_bytes_each = std::string(200, '\x01');
  for (int i = 0; i < 300; ++i) spec.sentences.push_back("*01Hi");
  const GameText text = Read(BuildCutscene(spec).bytes);
  ASSERT_FALSE(text.strings.empty());
  // Every sentence shares one string: translating it makes each of the 300 250 bytes longer.
  const GameTextBuildResult built = BuildGameText(text, {{1, "*01" + std::string(252, 'x')}});
  ASSERT_FALSE(built.ok());
  EXPECT_EQ(built.error.kind, GameTextErrorKind::kOffsetRange);
  EXPECT_EQ(built.error.place, "offset 30");
}

}  // namespace
}  // namespace pemo
