/*
 * Tests reading QUEEN2.JAS as a run of lines divided into sections by a layout of line counts, and
 * writing it back. A line has no mark of its section, so its number alone decides its role, and a
 * file with another number of lines is refused. Lines of one role with the same text become one
 * string that remembers its places, keyed by the first of them. Writing puts a translation at each
 * of those places and keeps the other bytes, line endings included.
 */
#include "gametext/strings_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tools/gametext_builder/gametext_builder.h"

namespace pemo {
namespace {

// The layout is taken from the spec itself, so small or altered specs can be read. Without this
// argument ReadStringsFile expects the game's own layout.
StringsLayout LayoutOf(const StringsSpec& spec) { return {SectionSizes(spec)}; }

GameText Read(const StringsSpec& spec) {
  GameTextReadResult result = ReadStringsFile("QUEEN2.JAS", BuildStringsFile(spec), LayoutOf(spec));
  EXPECT_TRUE(result.ok()) << result.error.Message();
  return result.ok() ? *result.text : GameText{};
}

// The line number (from 1) of line `index` of section `section`.
int LineOf(const StringsSpec& spec, int section, int index) {
  int line = 1;
  for (int s = 0; s < section; ++s) line += static_cast<int>(spec.sections[s].size());
  return line + index;
}

TEST(StringsFile, GameLayoutHasTheGamesSectionsAndLines) {
  const StringsLayout layout = GameStringsLayout();
  EXPECT_EQ(layout.Total(), 1427);
  EXPECT_EQ(layout.Count(StringsSection::kDescriptions), 724);
  EXPECT_EQ(layout.Count(StringsSection::kActorFiles), 64);
  EXPECT_EQ(SectionOfLine(layout, 1), StringsSection::kDescriptions);
  EXPECT_EQ(SectionOfLine(layout, 724), StringsSection::kDescriptions);
  EXPECT_EQ(SectionOfLine(layout, 725), StringsSection::kObjectNames);
  // The first verb follows 724 descriptions, 325 object names and 126 rooms: 1175 + 1 = 1176.
  EXPECT_EQ(SectionOfLine(layout, 1176), StringsSection::kVerbs);
  EXPECT_EQ(SectionOfLine(layout, 1427), StringsSection::kActorFiles);
}

TEST(StringsFile, GeneratedGameFileReadsWithTheGameLayout) {
  const std::string bytes = BuildStringsFile(GameShapedStrings());
  const GameTextReadResult result = ReadStringsFile("QUEEN2.JAS", bytes);
  ASSERT_TRUE(result.ok()) << result.error.Message();
  EXPECT_EQ(result.text->PlaceCount(), 1427);
  // Each line has a unit of its own, whether or not it is offered for translation.
  EXPECT_EQ(result.text->units.size(), 1427u);
  EXPECT_TRUE(result.text->tail.empty());
}

TEST(StringsFile, OffersOnlyWhatThePlayerReads) {
  StringsSpec spec = SmallStrings();
  // Seven descriptions replace the ones in SmallStrings, which shifts the later sections; LineOf
  // works from the changed spec and allows for that. The last one is still offered because .cut
  // does not end the text.
  spec.sections[0] = {"*01It's a door.", "C01A.CUT", "joe4.dog",           "",
                      "*01*02",          "Plain.",   "Not a file.cut here"};
  const GameText text = Read(spec);
  const struct {
    int section;
    int index;
    bool offered;
    StringRole role;
  } cases[] = {
      {0, 0, true, StringRole::kDescription},
      {0, 1, false, {}},  // names a cutscene to run
      {0, 2, false, {}},  // names a conversation, in any letter case
      {0, 3, false, {}},  // nothing to read
      {0, 4, false, {}},  // codes alone
      {0, 5, true, StringRole::kDescription},
      {0, 6, true, StringRole::kDescription},
      {1, 0, true, StringRole::kObjectName},
      {2, 0, false, {}},  // room names are compared by the game
      {3, 0, true, StringRole::kVerb},
      {3, 1, true, StringRole::kVerb},
      {4, 0, true, StringRole::kReply},
      {4, 28, true, StringRole::kReply},
      {4, 29, true, StringRole::kJournalButton},  // reply 30: Close
      {4, 34, true, StringRole::kJournalButton},  // reply 35: No
      {4, 35, true, StringRole::kReply},
      {5, 0, false, {}},  // animation strings
      {6, 0, false, {}},  // actor names
      {7, 0, false, {}},  // actor file names
  };
  for (const auto& c : cases) {
    const int line = LineOf(spec, c.section, c.index);
    // The search goes by place and not by key, because a line whose text occurred earlier in its
    // role is found under the earlier line's key.
    const auto found = std::find_if(text.strings.begin(), text.strings.end(), [&](const auto& s) {
      return std::find(s.places.begin(), s.places.end(), line) != s.places.end();
    });
    SCOPED_TRACE("line " + std::to_string(line));
    // This has to stop the test on a mismatch, as found is dereferenced below whenever the row is
    // offered.
    ASSERT_EQ(found != text.strings.end(), c.offered);
    if (c.offered) {
      EXPECT_EQ(found->role, c.role);
      EXPECT_EQ(found->text, spec.sections[c.section][c.index]);
    }
  }
}

TEST(StringsFile, IdenticalStringsOfOneRoleAreOneStringWithEveryPlace) {
  StringsSpec spec = SmallStrings();
  spec.sections[0] = {"door", "It's a door.", "It's a door."};
  spec.sections[1] = {"door", "lamp", "door"};
  const GameText text = Read(spec);
  const GameString* description = text.Find(2);
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->places, (std::vector<int>{2, 3}));
  EXPECT_EQ(text.Find(3), nullptr);  // not a key of its own
  // A name and a description that read alike stay apart: a language may need two words.
  const GameString* door_description = text.Find(1);
  ASSERT_NE(door_description, nullptr);
  EXPECT_EQ(door_description->places, (std::vector<int>{1}));
  const GameString* name = text.Find(4);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->role, StringRole::kObjectName);
  EXPECT_EQ(name->places, (std::vector<int>{4, 6}));
  // The order by key makes the last string the one with the highest key, which the .tmf tests rely
  // on when they use strings.back().
  EXPECT_TRUE(std::is_sorted(text.strings.begin(), text.strings.end(),
                             [](const auto& a, const auto& b) { return a.key < b.key; }));
}

TEST(StringsFile, UnchangedFileWritesBackByteIdentical) {
  const struct {
    std::string name;
    std::string line_end;
    std::string tail;
  } cases[] = {
      {"CR LF", "\r\n", ""},
      {"CR alone", "\r", ""},
      {"LF alone", "\n", ""},
      {"a last line without an ending", "\r\n", "dropped by the game"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StringsSpec spec = SmallStrings();
    spec.line_end = c.line_end;
    spec.tail = c.tail;
    const std::string bytes = BuildStringsFile(spec);
    const GameTextReadResult read = ReadStringsFile("QUEEN2.JAS", bytes, LayoutOf(spec));
    ASSERT_TRUE(read.ok()) << read.error.Message();
    // Text after the last line ending is not counted as a line of the layout. It is kept apart as
    // the tail so that it can be written back.
    EXPECT_EQ(read.text->tail, c.tail);
    // With no translations each string keeps its original text.
    const GameTextBuildResult built = BuildGameText(*read.text, {});
    ASSERT_TRUE(built.ok());
    EXPECT_EQ(built.bytes, bytes);
  }
}

TEST(StringsFile, MixedLineEndingsAreKeptLineByLine) {
  const StringsSpec spec = SmallStrings();
  std::string bytes;
  int line = 0;
  // The order matters for empty lines: a CR directly followed by an LF would read as one ending.
  // Here the CR line is followed by one ending in CR LF, so an empty line there still gives CR, CR
  // LF and counts by itself.
  const char* endings[] = {"\r\n", "\n", "\r"};
  for (const auto& section : spec.sections) {
    for (const std::string& text : section) bytes += text + endings[line++ % 3];
  }
  const GameTextReadResult read = ReadStringsFile("QUEEN2.JAS", bytes, LayoutOf(spec));
  ASSERT_TRUE(read.ok()) << read.error.Message();
  GameTextTranslations translations{{1, "*01Eine Tür."}};
  const GameTextBuildResult built = BuildGameText(*read.text, translations);
  ASSERT_TRUE(built.ok());
  std::string expected = bytes;
  expected.replace(0, spec.sections[0][0].size(), "*01Eine Tür.");
  EXPECT_EQ(built.bytes, expected);
}

TEST(StringsFile, LineCountOtherThanTheLayoutsIsRefusedNamingThePlace) {
  const StringsSpec spec = SmallStrings();
  const StringsLayout layout = LayoutOf(spec);
  const std::string bytes = BuildStringsFile(spec);
  const struct {
    std::string name;
    std::string bytes;
    std::string place;
  } cases[] = {
      {"one line missing", bytes.substr(0, bytes.size() - 5), "end of file after line 46"},
      {"one line too many", bytes + "extra\r\n", "line 48"},
      {"a CR inside a line", "a\rb\r\n" + bytes, "line 48"},
      {"an empty file", "", "end of file after line 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GameTextReadResult read = ReadStringsFile("QUEEN2.JAS", c.bytes, layout);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error.kind, GameTextErrorKind::kLineCount);
    EXPECT_EQ(read.error.file, "QUEEN2.JAS");
    EXPECT_EQ(read.error.place, c.place);
  }
}

TEST(StringsFile, TranslationsGoToEveryPlaceOfTheirStringAndNowhereElse) {
  const StringsSpec spec = GameShapedStrings();
  const GameText text = Read(spec);
  // "door" among the object names serves many lines.
  const auto door = std::find_if(text.strings.begin(), text.strings.end(), [](const auto& s) {
    return s.role == StringRole::kObjectName && s.text == "door";
  });
  ASSERT_NE(door, text.strings.end());
  // This makes sure the generated data really has a string shared by many lines; with a single
  // place the loop below would prove little.
  ASSERT_GT(door->places.size(), 30u);
  const GameString& verb = *std::find_if(text.strings.begin(), text.strings.end(),
                                         [](const auto& s) { return s.role == StringRole::kVerb; });
  const GameTextTranslations translations{{door->key, "Tür"}, {verb.key, "öffnen"}};
  const GameTextBuildResult built = BuildGameText(text, translations);
  ASSERT_TRUE(built.ok()) << built.error.Message();

  StringsSpec expected = spec;
  for (int place : door->places) {
    // The loop undoes LineOf by taking off whole sections until the rest fits. Place 725 gives
    // 724, which is not below the 724 descriptions, so 0 is left and the first object name is
    // changed.
    int line = place - 1;
    for (auto& section : expected.sections) {
      if (line < static_cast<int>(section.size())) {
        section[line] = "Tür";
        break;
      }
      line -= static_cast<int>(section.size());
    }
  }
  // The strings are in key order, so the verb found above is the first one, at index 0 of section
  // 3.
  expected.sections[3][0] = "öffnen";
  // Comparing whole files also shows that descriptions reading "door", or lines in other sections,
  // were left alone.
  EXPECT_EQ(built.bytes, BuildStringsFile(expected));
}

}  // namespace
}  // namespace pemo
