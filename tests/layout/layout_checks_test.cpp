/*
 * Checks which texts CheckLayout finds unfit for the game and how it words each finding. Codes cut
 * a text into segments, each shown segment is broken into subtitle lines, and an option is also
 * measured as a panel entry, its issues coming after the subtitles'. Faults (too many lines, a
 * line too wide) make LayoutValid false, while warnings (an option past the edge with E, a mark at
 * a line start) leave it true. Subtitle and Option supply texts whose line counts are known.
 */
#include "layout/layout_checks.h"

#include <gtest/gtest.h>

#include "layout_texts.h"

namespace pemo {
namespace {

using layout_texts::kEnglish;
using layout_texts::kFrench;
using layout_texts::kGreek;
using layout_texts::kHebrew;
using layout_texts::Option;
using layout_texts::Repeat;
using layout_texts::Subtitle;

// The issues of a translation whose original differs from it.
std::vector<LayoutIssue> Issues(std::string_view text, LineKind kind = LineKind::kSpoken,
                                const LayoutTarget& target = kFrench) {
  // No case may use the word "original" as its text: a text equal to its original is let off the
  // faults, so the case would prove nothing.
  return CheckLayout(text, "original", kind, target);
}

std::vector<std::string> Reasons(const std::vector<LayoutIssue>& issues) {
  std::vector<std::string> reasons;
  for (const LayoutIssue& issue : issues) reasons.push_back(issue.reason);
  return reasons;
}

// Bob's lines and the player's options, as a translation of 250 bytes and more makes them.
std::string Sentence(std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += "well, I suppose so ";
  // The phrase is 19 bytes, so the loop overshoots: for 254 bytes it stops at 266, and the cut
  // leaves a text ending in "well, I".
  text.resize(bytes);
  return text;
}

TEST(LayoutChecks, ASegmentKeepsAtMostEightSubtitleLines) {
  // The 254-byte line breaks after 25, 21, 27 and 22 bytes and then repeats, as five phrases make
  // 95 bytes: 190 bytes give 8 lines and the last 64 give 3, hence 11.
  const struct {
    std::string name;
    std::string text;
    std::vector<std::string> reasons;
  } cases[] = {
      {"8 lines", Subtitle(8), {}},
      {"9 lines", Subtitle(9), {"segment 1 needs 9 subtitle lines; the game keeps 8"}},
      {"9 lines in segment 2",
       "*01" + Subtitle(9),
       {"segment 2 needs 9 subtitle lines; the game keeps 8"}},
      {"8 lines in each of two segments", Subtitle(8) + "*01" + Subtitle(8), {}},
      {"9 lines before *WT are never shown", Subtitle(9) + "*WTGo.", {}},
      {"9 lines before *GD", Subtitle(9) + "*GDGo.", {}},
      {"a 254-byte line of Bob's",
       Sentence(254),
       {"segment 1 needs 11 subtitle lines; the game keeps 8"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<LayoutIssue> issues = Issues(c.text);
    EXPECT_EQ(Reasons(issues), c.reasons);
    EXPECT_EQ(LayoutValid(issues), c.reasons.empty());
    for (const LayoutIssue& issue : issues) {
      EXPECT_EQ(issue.kind, LayoutIssueKind::kTooManySubtitleLines);
    }
  }
}

TEST(LayoutChecks, HebrewLinesAreCountedInTheEnginesDirection) {
  // A short word and a space at the front of the text add a line from the end only; at its end,
  // from the front only.
  const std::string eight = Subtitle(8, '\x80');
  // From the front the first line takes the short word, its space, a whole word and the space at
  // byte 23, so 8 lines do. From the end the 8 long words fill 8 lines and the short one is left
  // over as a ninth.
  EXPECT_TRUE(LayoutValid(Issues("\x81 " + eight, LineKind::kSpoken, kFrench)));
  EXPECT_FALSE(LayoutValid(Issues("\x81 " + eight, LineKind::kSpoken, kHebrew)));
  EXPECT_FALSE(LayoutValid(Issues(eight + " \x81", LineKind::kSpoken, kFrench)));
  EXPECT_TRUE(LayoutValid(Issues(eight + " \x81", LineKind::kSpoken, kHebrew)));
}

TEST(LayoutChecks, TheGameDrawsNoSubtitleLineWiderThan316Pixels) {
  const std::string wide = Repeat('a', 44);  // 308 px
  // '1' is 5 px, ',' 4, '?' 7 and '.' 3. A full stop is added after a last 'a' but not after a
  // mark, so the row ending in 'a' comes to 315 + 3 = 318 px.
  const struct {
    std::string text;
    bool valid;
  } cases[] = {
      {wide + "1.", true},           // 316 px
      {wide + "1,", false},          // 317 px
      {wide + "?", true},            // 315 px
      {wide + "a", false},           // 315 px and the added full stop
      {wide + "a ", false},          // 315 px and the space it ends with
      {"Hi " + wide + "1.", false},  // one line: the space is not its 21st character
  };
  for (const auto& c : cases) EXPECT_EQ(LayoutValid(Issues(c.text)), c.valid) << c.text;
  EXPECT_EQ(Reasons(Issues(wide + "1,")),
            std::vector<std::string>{"line 1 of segment 1 is 317 px wide; the game draws no "
                                     "subtitle line wider than 316 px"});
}

TEST(LayoutChecks, AnOptionOfFourLinesFitsThePanelWithEveryLetterButE) {
  // Two words of 203 px and a space make 410 px, too wide for one line, so Option(n) takes n lines
  // where it wraps. As subtitles its 29-letter words also break one to a line, which keeps 5 and 6
  // within the limit of 8.
  const struct {
    std::string name;
    std::string text;
    LayoutTarget target;
    std::vector<LayoutIssueKind> kinds;
  } cases[] = {
      {"4 lines", Option(4), kFrench, {}},
      {"5 lines", Option(5), kFrench, {LayoutIssueKind::kTooManyOptionLines}},
      {"6 lines", Option(6), kFrench, {LayoutIssueKind::kTooManyOptionLines}},
      {"a 252-byte option",
       Sentence(252) + "*01Yes.",
       kFrench,
       {LayoutIssueKind::kTooManySubtitleLines, LayoutIssueKind::kTooManyOptionLines}},
      {"the option ends at the first code", Option(4) + "*01" + Option(2), kFrench, {}},
      {"Greek wraps too", Option(5), kGreek, {LayoutIssueKind::kTooManyOptionLines}},
      {"E never wraps", Option(5), kEnglish, {LayoutIssueKind::kOptionPastScreenEdge}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<LayoutIssueKind> kinds;
    for (const LayoutIssue& issue : Issues(c.text, LineKind::kOption, c.target)) {
      kinds.push_back(issue.kind);
    }
    EXPECT_EQ(kinds, c.kinds);
  }
  EXPECT_EQ(Reasons(Issues(Option(5), LineKind::kOption)),
            std::vector<std::string>{"the option needs 5 lines; the panel shows at most 4"});
  // Spoken lines are no options.
  EXPECT_TRUE(Issues(Option(5), LineKind::kSpoken).empty());
}

TEST(LayoutChecks, AnEnglishOptionPastTheScreensEdgeIsAWarning) {
  // Subtitles of three short lines, options of 320 and 321 px.
  const std::string words = Subtitle(2) + " ";
  // Two words and their spaces take 288 px; "aaawi" adds 32 and "aaaa1" adds 33, one past the
  // edge.
  const std::string edge = words + "aaawi";
  EXPECT_TRUE(Issues(edge, LineKind::kOption, kEnglish).empty());
  const std::vector<LayoutIssue> issues = Issues(words + "aaaa1", LineKind::kOption, kEnglish);
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_TRUE(issues[0].warning());
  EXPECT_TRUE(LayoutValid(issues));
  EXPECT_EQ(issues[0].reason,
            "the option is 321 px wide: with the letter E the game never wraps an option and "
            "cuts it at the screen's edge (320 px)");
  // The game's own English originals are told too.
  EXPECT_EQ(CheckLayout(edge + "a", edge + "a", LineKind::kOption, kEnglish).size(), 1u);
}

TEST(LayoutChecks, AnUnchangedOriginalStaysValidWhateverItMeasures) {
  // The text before the first code breaks both limits: 9 subtitle lines, and 8 option lines, since
  // two 140-px words fit the first line (284 px of 302) but only one fits a later line of 278. It
  // passes only because text and original are equal; one more byte brings the faults back.
  const std::string original = Subtitle(9) + "*01" + Option(6);
  EXPECT_TRUE(CheckLayout(original, original, LineKind::kOption, kFrench).empty());
  EXPECT_FALSE(LayoutValid(CheckLayout(original + "x", original, LineKind::kOption, kFrench)));
}

TEST(LayoutChecks, ABreakThatLeavesAMarkAtALineStartIsAWarning) {
  const std::string twenty = Repeat('a', 20);
  const std::string greek_twenty = Repeat('\xE1', 20);
  const struct {
    std::string name;
    std::string text;
    LayoutTarget target;
    std::vector<std::string> reasons;
  } cases[] = {
      {"French space before ?",
       twenty + " ?",
       kFrench,
       {"line 2 of segment 1 starts with '?': the game broke the line at the space before it; "
        "the regular font has no no-break space: write the mark without the space before it"}},
      {"before a closing guillemet",
       twenty + " \xBB",
       kFrench,
       {"line 2 of segment 1 starts with '\u00BB': the game broke the line at the space before "
        "it; the regular font has no no-break space: write the mark without the space before "
        "it"}},
      {"Greek has a no-break space",
       greek_twenty + " ;",
       kGreek,
       {"line 2 of segment 1 starts with ';': the game broke the line at the space before it; a "
        "no-break space (byte 0xA0) in place of that space keeps them together"}},
      {"kept together by it", greek_twenty + "\xA0;", kGreek, {}},
      {"a mark inside a line", "Quoi ? " + twenty, kFrench, {}},
      {"a word after the break", twenty + " b?", kFrench, {}},
      // Read from the right, a Hebrew line starts with its last byte.
      {"Hebrew",
       "\x81? " + Repeat('\x80', 20),
       kHebrew,
       {"line 2 of segment 1 starts with '?': the game broke the line at the space before it; a "
        "no-break space (byte 0xA0) in place of that space keeps them together"}},
      {"Hebrew, a mark at the other end", "?\x81 " + Repeat('\x80', 20), kHebrew, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<LayoutIssue> issues = Issues(c.text, LineKind::kSpoken, c.target);
    EXPECT_EQ(Reasons(issues), c.reasons);
    EXPECT_TRUE(LayoutValid(issues));
    for (const LayoutIssue& issue : issues) {
      EXPECT_EQ(issue.kind, LayoutIssueKind::kLineStartsWithMark);
      EXPECT_EQ(issue.line, 2);
    }
  }
}

}  // namespace
}  // namespace pemo
