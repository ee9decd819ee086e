#include "text/control_codes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace pemo {
namespace {

// One leading code, an inner run of two codes and one trailing code: 22 characters, 12 of them in
// codes. Hidden, it is "Hello", a CR LF and "world", 12 characters.
constexpr char kHello[] = "*01Hello*02*03world*04";

// What the original-message box shows in hidden mode, as the window fills it: the display form,
// or the placeholder when that is empty.
std::string OriginalBoxText(std::string_view original) {
  std::string shown = HideControlCodes(original);
  // "*01*02" hides to nothing, so the box gets "*". The rebuild is given this same box text and
  // recognises the placeholder by it.
  if (shown.empty()) shown = kPlaceholder;
  return shown;
}

struct CountCase {
  std::string text;
  int count;
};

// The count is of asterisks, not of well-formed codes: "**1" counts 2 and a lone "*" counts 1,
// although neither holds a whole code.
TEST(CountControlCodes, CountsEveryAsteriskWhereverItStands) {
  const std::vector<CountCase> cases = {
      {"", 0},    {"a*", 1},   {"**1", 2},    {"*", 1},
      {"abc", 0}, {kHello, 4}, {"*01*02", 2}, {"a*b*c*", 3},
  };
  for (const CountCase& c : cases) {
    EXPECT_EQ(CountControlCodes(c.text), c.count) << "text: " << c.text;
  }
}

struct HideCase {
  std::string stored;
  std::string shown;
};

TEST(HideControlCodes, ShowsInnerRunsAsOneLineBreakAndDropsCodesAtTheEnds) {
  const std::vector<HideCase> cases = {
      {kHello, "Hello\r\nworld"},
      {"ab*01", "ab"},
      {"a*", "a"},
      {"*", ""},
      {"*01*02", ""},
      {"", ""},
      {"a", "a"},
      {"ab", "ab"},
      {"abc", "abc"},
      {"*0", ""},
      {"**1", ""},
      {"a*01b*02c", "a\r\nb\r\nc"},
      {"a*01*02b", "a\r\nb"},
      {"Hello*01", "Hello"},
      {"Hello*01*02", "Hello"},
      {"abc\r\ndef", "abc\r\ndef"},
      // A break left over in a rebuilt message, and one that grew LFs, show as the break typed.
      {"abc\r\n\ndef", "abc\r\ndef"},
      {"abc\r\n\n\n\ndef*02", "abc\r\ndef"},
      // So do LFs right after a run of codes, which belong to the break the run shows as.
      {"a*01\nb", "a\r\nb"},
      {"a*01\r\n\nb", "a\r\n\r\nb"},
      {"a\nb", "a\nb"},
  };
  for (const HideCase& c : cases) {
    EXPECT_EQ(HideControlCodes(c.stored), c.shown) << "stored: " << c.stored;
  }
}

TEST(HideNewMessageCodes, ShowsRunsOfTheOriginalSideBySideAsOneBreakEach) {
  struct Case {
    std::string original;
    std::string stored;
    std::string shown;
  };
  const std::vector<Case> cases = {
      // Two breaks typed one after the other took both runs.
      {"A*01B*02C", "x*01*02y", "x\r\n\r\ny"},
      {"*05A*01B*02*03C*04D", "*05x*01*02*03*04y*04", "x\r\n\r\n\r\ny"},
      {"A*01B*02C", "x*01y*02z", "x\r\ny\r\nz"},
      // Codes that are not the original's runs in their order show as one break.
      {"A*01B*02C", "x*02*01y", "x\r\ny"},
      {"A*01B*02C", "x*01*03y", "x\r\ny"},
      {"A*01*02B", "x*01*02y", "x\r\ny"},
      {"Hi", "x*01*02y", "x\r\ny"},
      // The rest is hidden as HideControlCodes hides it.
      {"A*01B*02C", "x*01y\r\n\nz", "x\r\ny\r\nz"},
      {"A*01B*02C", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HideNewMessageCodes(c.stored, c.original), c.shown) << c.stored;
    EXPECT_EQ(RebuildControlCodes(c.shown, c.original, OriginalBoxText(c.original)),
              RebuildControlCodes(HideNewMessageCodes(c.shown, c.original), c.original,
                                  OriginalBoxText(c.original)));
  }
  EXPECT_EQ(RebuildControlCodes("x\r\n\r\ny", "A*01B*02C", "A\r\nB\r\nC"), "x*01*02y");
}

// Codes are stripped from both ends until none is left there, so doubling the outer codes adds no
// line break and leaves no trace in the shown text.
TEST(HideControlCodes, RepeatedLeadingAndTrailingCodesHideLikeSingleOnes) {
  EXPECT_EQ(HideControlCodes("*01*01Hello*04*04"), "Hello");
  EXPECT_EQ(HideControlCodes("*01*01Hello*02*03world*04*04"), HideControlCodes(kHello));
}

// An asterisk in the last or second-last place has no room for two characters after it. It counts
// as a cut-short code at the end: in "ab*01cd*e" the "*e" goes, while the whole code "*01" still
// becomes a break.
TEST(HideControlCodes, AsteriskAmongTheLastTwoDisappearsWithWhatFollows) {
  EXPECT_EQ(HideControlCodes("a*b"), "a");
  EXPECT_EQ(HideControlCodes("ab*c"), "ab");
  EXPECT_EQ(HideControlCodes("ab*01cd*e"), "ab\r\ncd");
}

TEST(HideControlCodes, TrailingCodesThatLeaveLessThanThreeCharactersLeaveTheRestAsItIs) {
  EXPECT_EQ(HideControlCodes("x*01*02"), "x");
  // The "*" left over is not walked as a middle code.
  EXPECT_EQ(HideControlCodes("a**01"), "a*");
}

struct RebuildCase {
  std::string typed;
  std::string stored;
};

// The outer codes of the original frame the typed text, and its inner runs replace typed breaks
// from left to right. An empty text stays empty and gets no outer codes, but a lone break is
// dropped after that check, so it yields "*01*04".
TEST(RebuildControlCodes, PutsTheOriginalsCodesBackAtTheTypedLineBreaks) {
  const std::string box = HideControlCodes(kHello);
  const std::vector<RebuildCase> cases = {
      {"Hola\r\nmundo", "*01Hola*02*03mundo*04"},
      // No line break for the run: the run is dropped.
      {"Hola mundo", "*01Hola mundo*04"},
      // A break left over stays as CR LF LF.
      {"Hola\r\nmundo\r\namigo", "*01Hola*02*03mundo\r\n\namigo*04"},
      // Breaks at the very start or end are ignored.
      {"\r\nHola", "*01Hola*04"},
      {"Hola\r\n", "*01Hola*04"},
      {"\r\n\r\nHola\r\n\r\n", "*01Hola*04"},
      {"\r\n", "*01*04"},
      {"", ""},
      {"H", "*01H*04"},
  };
  for (const RebuildCase& c : cases) {
    EXPECT_EQ(RebuildControlCodes(c.typed, kHello, box), c.stored) << "typed: " << c.typed;
  }
}

// With the placeholder in the box there is no shown text to edit, so the original comes back
// untouched. This holds even for an empty text, which would otherwise be stored as empty.
TEST(RebuildControlCodes, PlaceholderBoxKeepsTheOriginalWhateverIsTyped) {
  ASSERT_EQ(OriginalBoxText("*01*02"), "*");
  for (const std::string typed : {"", "x", "\r\n", "Hola\r\nmundo", "*"}) {
    EXPECT_EQ(RebuildControlCodes(typed, "*01*02", "*"), "*01*02") << "typed: " << typed;
  }
}

// An original under three characters cannot hold a whole code, so nothing is put back, not even
// for "*0" or "*". The typed text still goes through the break rules: outer breaks are dropped and
// an inner CR LF becomes CR LF LF.
TEST(RebuildControlCodes, OriginalShorterThanThreeGivesNoCodes) {
  const std::vector<RebuildCase> cases = {
      {"Hola\r\nmundo", "Hola\r\n\nmundo"},
      {"\r\nHey", "Hey"},
      {"\r\n", ""},
      {"a", "a"},
      {"ab", "ab"},
      {"abc", "abc"},
  };
  // The box text is not the placeholder here, so the typed text itself is what is rebuilt.
  for (const std::string original : {"Hi", "*0", "*", ""}) {
    for (const RebuildCase& c : cases) {
      EXPECT_EQ(RebuildControlCodes(c.typed, original, "Hi"), c.stored)
          << "original: " << original << " typed: " << c.typed;
    }
  }
}

// The box has two breaks, for the runs "*01" and "*02". One typed break uses "*01" and loses
// "*02"; a third break finds no run left and stays with its extra LF.
TEST(RebuildControlCodes, RunsLeftOverAreDroppedAndBreaksLeftOverStay) {
  const std::string original = "a*01b*02c";
  const std::string box = HideControlCodes(original);
  EXPECT_EQ(RebuildControlCodes("x\r\ny", original, box), "x*01y");
  EXPECT_EQ(RebuildControlCodes("x\r\ny\r\nz", original, box), "x*01y*02z");
  EXPECT_EQ(RebuildControlCodes("x\r\ny\r\nz\r\nw", original, box), "x*01y*02z\r\n\nw");
  EXPECT_EQ(RebuildControlCodes("xyz", original, box), "xyz");
}

// The cut-short code at the end is lost for good once a message has been hidden and rebuilt:
// "ab*01cd*e" returns as "ab*01cd", without the "*e".
TEST(RebuildControlCodes, AsteriskAmongTheOriginalsLastTwoIsNotPutBack) {
  EXPECT_EQ(RebuildControlCodes("ab\r\ncd", "ab*01cd*e", "ab\r\ncd"), "ab*01cd");
  EXPECT_EQ(RebuildControlCodes("ab", "abc*d", "abc"), "ab");
}

TEST(RebuildControlCodes, StoredFormTypedInHiddenModeSettlesBackToTheStoredMessage) {
  // Showing a message puts its stored form into the box for a moment; the rebuild then carries
  // the leading and trailing codes twice, and hiding that and rebuilding again restores it.
  const std::string box = HideControlCodes(kHello);
  const std::string stored = "*01Hola*02*03mundo*04";
  // The stored form has no line break, so the original's inner run finds no place and is dropped.
  // The typed "*02*03" stays as plain text, and the outer codes are added around codes that are
  // already there.
  const std::string passing = RebuildControlCodes(stored, kHello, box);
  EXPECT_EQ(passing, "*01*01Hola*02*03mundo*04*04");
  // Hiding strips the doubled outer codes and turns the inner run into a break, which leaves
  // "Hola", CR LF, "mundo". That is the ordinary input for a rebuild.
  EXPECT_EQ(RebuildControlCodes(HideControlCodes(passing), kHello, box), stored);
}

TEST(RebuildControlCodes, SurplusBreakSurvivesEveryShowingUnchanged) {
  struct Case {
    std::string original;
    std::string typed;
    std::string stored;
  };
  const std::vector<Case> cases = {
      {kHello, "Hola\r\nmundo\r\namigo", "*01Hola*02*03mundo\r\n\namigo*04"},
      {"Hello Joe.*02", "A\r\nB", "A\r\n\nB*02"},
      {"Hi", "A\r\n\r\nB", "A\r\n\n\r\n\nB"},
  };
  for (const Case& c : cases) {
    const std::string box = OriginalBoxText(c.original);
    std::string stored = RebuildControlCodes(c.typed, c.original, box);
    ASSERT_EQ(stored, c.stored) << c.typed;
    for (int showing = 0; showing < 3; ++showing) {
      EXPECT_EQ(HideNewMessageCodes(stored, c.original), c.typed) << c.typed;
      // Showing puts the stored form into the box for a moment before its display form.
      const std::string passing = RebuildControlCodes(stored, c.original, box);
      stored = RebuildControlCodes(HideNewMessageCodes(passing, c.original), c.original, box);
      EXPECT_EQ(stored, c.stored) << c.typed << " after showing " << showing + 1;
    }
  }
}

TEST(RebuildControlCodes, WhatWasTypedIsStoredAgainWhenItIsShownAndStoredAgain) {
  // Letters and line breaks as the box holds them (CR LF), over originals of whole codes, some
  // of them holding CR LF themselves.
  std::mt19937 random(23);
  auto compose = [&](const std::vector<std::string>& pieces, int max_pieces) {
    std::string text;
    const int count = std::uniform_int_distribution<int>(0, max_pieces)(random);
    for (int i = 0; i < count; ++i) {
      text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
    }
    return text;
  };
  const std::vector<std::string> original_pieces = {"a", "*01", "*02", "*\r\n", "\r\n", "b"};
  const std::vector<std::string> typed_pieces = {"a", "b", " ", "\r\n", "\r\n"};
  for (int i = 0; i < 20000; ++i) {
    const std::string original = compose(original_pieces, 6);
    const std::string typed = compose(typed_pieces, 8);
    const std::string box = OriginalBoxText(original);
    const std::string stored = RebuildControlCodes(typed, original, box);
    // Line breaks alone store the original's codes alone, which show as nothing, and the empty
    // box stores nothing: such a message is blank from its first showing on.
    if (HideNewMessageCodes(stored, original).empty()) continue;
    std::string again = stored;
    for (int showing = 1; showing <= 2; ++showing) {
      again = RebuildControlCodes(HideNewMessageCodes(again, original), original, box);
      ASSERT_EQ(again, stored) << "original: " << testing::PrintToString(original)
                               << " typed: " << testing::PrintToString(typed)
                               << " showing: " << showing;
    }
  }
}

TEST(RebuildControlCodes, OddOriginalsNeverHangOrOverrun) {
  // Codes holding line breaks, cut-short codes and runs of bare asterisks.
  const std::vector<std::string> originals = {
      "*\r\nab*\r\ncd*\r\n", "***", "****a****", "a*", "*a", "a**", "**", "*\r\n",
      "ab*\r\n*\r\ncd"};
  const std::vector<std::string> typed = {"", "\r\n", "\r\n\r\n", "x\r\ny\r\nz", "\r", "\n", "*"};
  for (const std::string& o : originals) {
    for (const std::string& t : typed) {
      const std::string stored = RebuildControlCodes(t, o, OriginalBoxText(o));
      // The limit leaves room for each two-byte typed break to grow to three bytes, and for the
      // original's codes once.
      EXPECT_LE(stored.size(), t.size() * 2 + o.size()) << o << " / " << t;
      // The result is not compared: the call only has to return for a stored text made from
      // malformed codes.
      HideControlCodes(stored);
    }
  }
}

// A code may itself contain CR LF. Here the leading code is "*", CR, LF, and looking for breaks in
// the assembled text would put "*01" inside it rather than between x and y.
TEST(RebuildControlCodes, CodesHoldingALineBreakNeverTakeATypedCharactersPlace) {
  // The runs go only into typed breaks, never into a CR LF that a code brought along.
  EXPECT_EQ(RebuildControlCodes("x\r\ny", "*\r\nab*01cd", "ab\r\ncd"), "*\r\nx*01y");
  // The first run brings its own CR LF into the text, so the search for the next break has to go
  // on after the inserted run. Otherwise "*01" would land in that run instead of between y and z.
  EXPECT_EQ(RebuildControlCodes("x\r\ny\r\nz", "ab*\r\ncd*01ef", "ab\r\ncd\r\nef"), "x*\r\ny*01z");
}

TEST(ControlCodeOperations, AcceptAnyBytesAndStayWithinBounds) {
  // Short texts over the characters that matter, so that every corner comes up often.
  std::mt19937 random(7);
  // The asterisk stands twice, so it is drawn two times in seven. The zero byte is added as a
  // character of its own, which makes it part of the alphabet instead of ending it.
  const std::string alphabet = std::string("**\r\nab", 6) + '\0';
  // Draws from the shared engine, so successive calls give different texts. The length runs from 0
  // to max_length inclusive, and empty texts therefore occur too.
  auto text = [&](int max_length) {
    std::string t;
    const int length = std::uniform_int_distribution<int>(0, max_length)(random);
    for (int i = 0; i < length; ++i) {
      t += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    }
    return t;
  };
  for (int i = 0; i < 20000; ++i) {
    const std::string original = text(12);
    const std::string typed = text(12);
    const std::string shown = HideControlCodes(original);
    // Hiding cannot lengthen a text: an inner run of at least three bytes becomes two, and codes
    // at the ends become nothing.
    ASSERT_LE(shown.size(), original.size()) << original;
    const std::string stored = RebuildControlCodes(typed, original, OriginalBoxText(original));
    // Surplus breaks are the one source of growth in typed text, from two bytes to three, hence
    // the factor 3/2. The original's codes go in at most once, so its whole length covers them.
    ASSERT_LE(stored.size(), typed.size() * 3 / 2 + original.size()) << original << " / " << typed;
    // Codes may be dropped but not multiplied: each asterisk in the result comes from the typed
    // text or from one use of the original's codes.
    ASSERT_LE(CountControlCodes(stored), CountControlCodes(typed) + CountControlCodes(original));
  }
}

// Builds pairs of messages with the same codes in the same order and grouping and different
// letters between them.
class CodedPairGenerator {
 public:
  explicit CodedPairGenerator(unsigned seed) : random_(seed) {}

  struct Pair {
    std::string original;
    std::string stored;
  };

  // Codes are drawn once and shared, then each Compose call draws its own letters. With zero or
  // one segment there are no inner runs; with zero segments both messages are the same codes, or
  // both are empty.
  Pair Next() {
    std::vector<std::string> lead = Codes(Pick(0, 2));
    std::vector<std::string> trail = Codes(Pick(0, 2));
    const int segments = Pick(0, 4);
    std::vector<std::vector<std::string>> runs;
    for (int i = 1; i < segments; ++i) runs.push_back(Codes(Pick(1, 3)));
    return {Compose(lead, runs, trail, segments), Compose(lead, runs, trail, segments)};
  }

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // Any byte but "*", CR and LF.
  char Letter() {
    // Leaving out "*", CR and LF keeps letters from forming extra codes or breaks, which would
    // spoil the shared grouping. They also fill the two places after the asterisk in a code.
    static const std::string kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,!?'-\t\xE1\xF1\xFF";
    return kLetters[Pick(0, static_cast<int>(kLetters.size()) - 1)];
  }

  std::vector<std::string> Codes(int count) {
    std::vector<std::string> codes;
    for (int i = 0; i < count; ++i) codes.push_back(std::string("*") + Letter() + Letter());
    return codes;
  }

  // At least one letter, because an empty segment would join the runs on either side into one and
  // change the number of breaks.
  std::string Segment() {
    std::string s;
    const int length = Pick(1, 6);
    for (int i = 0; i < length; ++i) s += Letter();
    return s;
  }

  std::string Compose(const std::vector<std::string>& lead,
                      const std::vector<std::vector<std::string>>& runs,
                      const std::vector<std::string>& trail, int segments) {
    std::string text;
    for (const std::string& code : lead) text += code;
    for (int i = 0; i < segments; ++i) {
      if (i > 0) {
        // Run i - 1 stands in front of segment i, so the first segment has no run before it and n
        // segments use n - 1 runs.
        for (const std::string& code : runs[i - 1]) text += code;
      }
      text += Segment();
    }
    for (const std::string& code : trail) text += code;
    return text;
  }

  std::mt19937 random_;
};

TEST(RebuildControlCodes, HidingAndRebuildingAMessageWithItsOriginalsCodesGivesItBack) {
  CodedPairGenerator generator(20240601);
  for (int i = 0; i < 5000; ++i) {
    const CodedPairGenerator::Pair pair = generator.Next();
    const std::string box = OriginalBoxText(pair.original);
    const std::string rebuilt =
        RebuildControlCodes(HideControlCodes(pair.stored), pair.original, box);
    // A box holding the placeholder makes the rebuild return the original, so that is what is
    // expected there; in other cases the stored message must come back byte for byte.
    const std::string expected = box == "*" ? pair.original : pair.stored;
    ASSERT_EQ(rebuilt, expected) << "original: " << pair.original << "\nstored: " << pair.stored;
    ASSERT_EQ(CountControlCodes(rebuilt), CountControlCodes(pair.original));
  }
}

}  // namespace
}  // namespace pemo
