/*
 * Covers the settings file in both directions: values to text, text to values, and the round trip
 * between them. ParseSettingsFile refuses a text as a whole if one line cannot be read, while
 * ReadSettingsFile goes on, collecting the values and keeping the unreadable lines. Tables and
 * random bytes check that what was accepted survives being written and read again. SameValueName
 * is the rule by which two names count as one.
 */
#include "settings/settings_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace pemo {
namespace {

using ::testing::ElementsAre;

// A refused text becomes an empty list, so for non-empty input a refusal shows up as a difference
// instead of reading an empty optional.
std::vector<SettingsValue> RoundTrip(const std::vector<SettingsValue>& values) {
  return ParseSettingsFile(FormatSettingsFile(values)).value_or(std::vector<SettingsValue>{});
}

// Blanks in names are written as %20, while slashes in values stay as they are. Lines end in a
// bare LF.
TEST(SettingsFile, ValuesAreWrittenInOrderUnderGeneral) {
  const std::string text = FormatSettingsFile({{"Last directory", "/home/ana/DOG/"},
                                               {"Hide control characters", "1"},
                                               {"Always on top", "0"},
                                               {"Original message Font", "Arial"}});
  EXPECT_EQ(text,
            "[General]\n"
            "Last%20directory=/home/ana/DOG/\n"
            "Hide%20control%20characters=1\n"
            "Always%20on%20top=0\n"
            "Original%20message%20Font=Arial\n");
}

// `name` labels the case in the test output, where GoogleTest allows only letters, digits and
// underscores; the two other fields are the data.
struct RoundTripCase {
  const char* name;
  std::string value_name;
  std::string value;
};

class SettingsFileRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(SettingsFileRoundTripTest, NameAndValueComeBackUnchanged) {
  const std::vector<SettingsValue> values = {{GetParam().value_name, GetParam().value}};
  const auto parsed = ParseSettingsFile(FormatSettingsFile(values));
  ASSERT_TRUE(parsed.has_value()) << FormatSettingsFile(values);
  EXPECT_EQ(*parsed, values) << FormatSettingsFile(values);
}

// Two cases split their literals on purpose. Without the split, "\0" followed by "1" would be read
// as one octal escape, and "\xE9" followed by "e" as one longer hex escape. The NUL case also
// passes its length, 4, because a construction from const char* alone would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFileRoundTripTest,
    ::testing::Values(
        RoundTripCase{"Spaces", "Remember last directory", "1"},
        RoundTripCase{"Dots", "Buttons follow .smf file order", "0"},
        RoundTripCase{"SlashInName", "a/b", "x"}, RoundTripCase{"PercentInName", "100% sure", "x"},
        RoundTripCase{"BracketsAndEqualsInName", "[x]=y;z", "v"},
        RoundTripCase{"WindowsPath", "Last directory", "C:\\Games\\FOTAQ\\"},
        RoundTripCase{"UnixPath", "Last directory", "/home/ana/My Games/"},
        RoundTripCase{"LeadingAndTrailingSpaces", "Original message Font", "  Lucida Bright "},
        RoundTripCase{"Quotes", "n", "say \"hi\""}, RoundTripCase{"Semicolon", "n", "a;b"},
        RoundTripCase{"Comma", "n", "a, b"}, RoundTripCase{"Equals", "n", "a=b"},
        RoundTripCase{"LeadingAt", "n", "@ByteArray(x)"}, RoundTripCase{"DoubleAt", "n", "@@"},
        RoundTripCase{"LineBreaks", "n", "one\r\ntwo\nthree"},
        RoundTripCase{"NulThenDigit", "n",
                      std::string("a\0"
                                  "1b",
                                  4)},
        RoundTripCase{"HighByteThenHexDigit", "n",
                      "caf\xE9"
                      "e"},
        RoundTripCase{"HighBytesInName", "Fen\xEAtre", "1"},
        RoundTripCase{"Utf8Path", "Last directory", "/home/jos\xC3\xA9/"},
        RoundTripCase{"TrailingBackslash", "n", "ends in \\"}, RoundTripCase{"Empty", "n", ""},
        RoundTripCase{"HashAtStart", "n", "#1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The name holds bytes 1 to 255; the value holds the same bytes and also a NUL at index 10.
TEST(SettingsFile, EveryByteSurvivesInNamesAndValues) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  std::string with_nul = all;
  with_nul.insert(with_nul.begin() + 10, '\0');
  const std::vector<SettingsValue> values = {{all, with_nul}};
  EXPECT_EQ(RoundTrip(values), values);
  const std::string text = FormatSettingsFile(values);
  // Whatever the values hold, the file itself is printable ASCII and line feeds. The cast keeps
  // bytes from 0x80 up from comparing as negative numbers.
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x7F)) << static_cast<int>(byte);
  }
}

// A byte order mark, blank lines and comments starting with ";" or "#" give no value. A line
// before the first section keeps its plain name, just like one under [General]. Blanks around an
// unquoted value are dropped; quotes keep them.
TEST(SettingsFile, ReadsHandWrittenFiles) {
  const auto values = ParseSettingsFile(
      "\xEF\xBB\xBF; written by hand\r\n"
      "\r\n"
      "Top level=1\r\n"
      "[General]\r\n"
      "  Last%20directory = /srv/dog/ \r\n"
      "Quoted=\"  spaced  \"\r\n"
      "Commented=value ; the rest is a comment\r\n"
      "# another comment\r\n"
      "Escaped=tab\\there\r\n");
  ASSERT_TRUE(values.has_value());
  EXPECT_THAT(
      *values,
      ElementsAre(SettingsValue{"Top level", "1"}, SettingsValue{"Last directory", "/srv/dog/"},
                  SettingsValue{"Quoted", "  spaced  "}, SettingsValue{"Commented", "value"},
                  SettingsValue{"Escaped", "tab\there"}));
}

// Names match without letter case, so "a=3" replaces the value of "A". The first spelling and the
// first position stay.
TEST(SettingsFile, LaterLineOfTheSameNameReplacesTheValueInPlace) {
  const auto values = ParseSettingsFile("[General]\nA=1\nB=2\na=3\n");
  ASSERT_TRUE(values.has_value());
  EXPECT_THAT(*values, ElementsAre(SettingsValue{"A", "3"}, SettingsValue{"B", "2"}));
}

// Section names ignore letter case too: "[general]" returns to General, and B gets no prefix.
TEST(SettingsFile, ValuesOfOtherSectionsAreNamedWithTheSection) {
  const auto values = ParseSettingsFile("[General]\nA=1\n[Fonts]\nFace=Arial\n[general]\nB=2\n");
  ASSERT_TRUE(values.has_value());
  EXPECT_THAT(*values, ElementsAre(SettingsValue{"A", "1"}, SettingsValue{"Fonts/Face", "Arial"},
                                   SettingsValue{"B", "2"}));
}

// The backslash and the line end vanish and the lines join directly, so the blank in "first
// second" is the one before the backslash. Next ends in two backslashes, which are one escaped
// backslash and not a continuation.
TEST(SettingsFile, ALineEndingInABackslashGoesOn) {
  const auto values = ParseSettingsFile("[General]\nLong=first \\\nsecond\nNext=\\\\\n");
  ASSERT_TRUE(values.has_value());
  EXPECT_THAT(*values,
              ElementsAre(SettingsValue{"Long", "first second"}, SettingsValue{"Next", "\\"}));
}

// A hex escape above one byte names a Unicode character and is stored as UTF-8: \x263a becomes the
// three bytes E2 98 BA. \101 is octal for 65, "A".
TEST(SettingsFile, NumericEscapesNameCharacters) {
  const auto values = ParseSettingsFile("[General]\nHex=\\x41\\x42\nOctal=\\101\nWide=\\x263a\n");
  ASSERT_TRUE(values.has_value());
  EXPECT_THAT(*values, ElementsAre(SettingsValue{"Hex", "AB"}, SettingsValue{"Octal", "A"},
                                   SettingsValue{"Wide", "\xE2\x98\xBA"}));
}

// No values is a valid result, distinct from the empty optional of a refused text.
TEST(SettingsFile, EmptyTextHasNoValues) {
  const auto values = ParseSettingsFile("");
  ASSERT_TRUE(values.has_value());
  EXPECT_TRUE(values->empty());
}

struct BadCase {
  const char* name;
  const char* text;
};

class UnparsableSettingsFileTest : public ::testing::TestWithParam<BadCase> {};

// The good line "A=1" in some of these texts does not save them; one unreadable line is enough.
TEST_P(UnparsableSettingsFileTest, IsRefusedAsAWhole) {
  EXPECT_EQ(ParseSettingsFile(GetParam().text), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnparsableSettingsFileTest,
                         ::testing::Values(BadCase{"LineWithoutEquals",
                                                   "[General]\nA=1\njust some words\n"},
                                           BadCase{"UnclosedSection", "[General\nA=1\n"},
                                           BadCase{"UnclosedQuotation", "[General]\nA=\"open\n"},
                                           BadCase{"EmptyName", "[General]\n=1\n"},
                                           BadCase{"BinaryNoise", "\x01\x02\x03\x04"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever the bytes, parsing ends, and what it accepts it writes back to the same values.
TEST(SettingsFile, AnyBytesParseOrAreRefusedAndAcceptedOnesRoundTrip) {
  // The seed is fixed, and mt19937's sequence is set by the standard. The numbers are reduced with
  // % and not by a distribution, so each run tries the same texts.
  std::mt19937 random(20240601);
  const std::string alphabet = "[]=;\"\\%xU0123456789abAB \t\r\n@#,/\x01\xE9\xFF";
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) {
      // About one byte in four is fully random; the others come from characters that mean
      // something to the format, which reaches escapes, quotes and sections far more often than
      // noise would.
      text += random() % 4 == 0 ? static_cast<char>(random() % 256)
                                : alphabet[random() % alphabet.size()];
    }
    // Reading gives contents for any text, so this round trip is checked in each round. The
    // stricter parse below is checked only when it accepts the text.
    const SettingsFileContents contents = ReadSettingsFile(text);
    EXPECT_EQ(ReadSettingsFile(FormatSettingsFile(contents)), contents) << text;
    const auto parsed = ParseSettingsFile(text);
    if (!parsed) continue;
    EXPECT_EQ(RoundTrip(*parsed), *parsed) << text;
  }
}

// Reading goes on past a line that holds no value; the line is kept as it stood, and the values
// before and after it are read.
TEST(ReadSettingsFile, KeepsLinesThatHoldNoValueAndReadsTheRest) {
  // A kept line keeps its leading blank and its trailing comment. The broken header "[Fonts" does
  // not change the section, so the B after it still has no prefix. In the last case the text ends
  // in a backslash with no line after it to join.
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> kept;
  } cases[] = {
      {"line without equals",
       "[General]\nA=1\njust some words ; and a comment\nB=2\n",
       {"just some words ; and a comment"}},
      {"unclosed section", "[General]\nA=1\n [Fonts\nB=2\n", {" [Fonts"}},
      {"unclosed quotation", "[General]\nA=1\nQ=\"open\nB=2\n", {"Q=\"open"}},
      {"empty name", "[General]\nA=1\n=1\nB=2\n", {"=1"}},
      {"last line ending in a backslash", "[General]\nA=1\nB=2\nodd\\", {"odd\\"}},
  };
  for (const auto& c : cases) {
    const SettingsFileContents contents = ReadSettingsFile(c.text);
    EXPECT_EQ(contents.values, (std::vector<SettingsValue>{{"A", "1"}, {"B", "2"}})) << c.name;
    EXPECT_EQ(contents.kept_lines, c.kept) << c.name;
    // Writing must put the kept lines back as well, or the second reading would lose them.
    EXPECT_EQ(ReadSettingsFile(FormatSettingsFile(contents)), contents) << c.name;
    // The same text that is read in part here is refused by the strict parser.
    EXPECT_EQ(ParseSettingsFile(c.text), std::nullopt) << c.name;
  }
}

// A trailing blank counts as part of the name, so it makes a different one.
TEST(SettingsFile, ValueNamesCompareWithoutLetterCase) {
  EXPECT_TRUE(SameValueName("Last directory", "LAST DIRECTORY"));
  EXPECT_FALSE(SameValueName("Last directory", "Last directory "));
  EXPECT_FALSE(SameValueName("\xE9", "\xC9"));  // only ASCII letters fold
}

}  // namespace
}  // namespace pemo
