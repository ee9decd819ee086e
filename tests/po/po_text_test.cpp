#include "po/po_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pemo {
namespace {

TEST(PoText, MessagesBecomeUtf8AndComeBackByteForByte) {
  struct Case {
    const char* name;
    std::string bytes;
    CodePage page;
    std::string text;
  };
  const Case cases[] = {
      {"ascii with codes", "*01Hello*02", CodePage::kRegular, "*01Hello*02"},
      {"regular font, Latin-1 places", "Ni\xF1o \xE9t\xE9", CodePage::kRegular, "Niño été"},
      {"regular font, its own places", "\xAD", CodePage::kRegular, "¡"},
      {"greek", "\xC3\xE5\xE9\xDC \xF3\xEF\xF5.", CodePage::kGreek, "Γειά σου."},
      {"same bytes, other font", "\xC3\xE5", CodePage::kRegular, "Ãå"},
      {"russian", "\x8F\xE0\xA8\xA2\xA5\xE2", CodePage::kCyrillic, "Привет"},
      {"hebrew, stored as drawn", "\x8D\x85\x8C\x99", CodePage::kHebrew, "שלום"},
      {"line break", "one\r\ntwo", CodePage::kRegular, "one\ntwo"},
      {"two line breaks", "\r\n\r\n", CodePage::kRegular, "\n\n"},
      {"lone carriage return stays", "a\rb", CodePage::kRegular, "a\rb"},
      {"empty", "", CodePage::kRegular, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string> text = MessageToPoText(c.bytes, c.page);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, c.text);
    const MessageFromPoText back = PoTextToMessage(*text, c.page);
    EXPECT_EQ(back.problem, PoTextProblem::kNone);
    EXPECT_EQ(back.bytes, c.bytes);
    EXPECT_TRUE(back.replacements.empty());
  }
}

TEST(PoText, HebrewIsReadInLogicalOrderAndStoredAsDrawn) {
  // Typed right to left with digits, punctuation and a code between two voice pieces.
  const std::string typed = "*01שלום, 12 חברים?*02מה שלומך";
  const MessageFromPoText stored = PoTextToMessage(typed, CodePage::kHebrew);
  ASSERT_EQ(stored.problem, PoTextProblem::kNone);
  EXPECT_EQ(stored.bytes.substr(0, 3), "*01");
  EXPECT_NE(stored.bytes.find("*02"), std::string::npos);
  EXPECT_EQ(MessageToPoText(stored.bytes, CodePage::kHebrew), typed);
  // The first piece is drawn from its left end, which is where the line is read to last.
  EXPECT_EQ(stored.bytes[3], '?');
}

TEST(PoText, ALetterTwoBytesDrawComesBackAtThePlaceTypingUses) {
  // The regular font draws "ñ" at 0xA4 and at 0xF1; typing it in the window stores 0xF1.
  EXPECT_EQ(MessageToPoText("\xA4", CodePage::kRegular), "ñ");
  EXPECT_EQ(PoTextToMessage("ñ", CodePage::kRegular).bytes, "\xF1");
  // Unless the original holds it there: a translation that keeps the original's name keeps its
  // bytes.
  EXPECT_EQ(PoTextToMessage("Señor ñ", CodePage::kRegular, "Se\xA4or").bytes, "Se\xA4or \xF1");
}

TEST(PoText, ALoneLineFeedComesBackAsALineBreak) {
  // A PO string has one line break; the window's is CR LF, so that is what it comes back as.
  EXPECT_EQ(MessageToPoText("a\nb", CodePage::kRegular), "a\nb");
  EXPECT_EQ(PoTextToMessage("a\nb", CodePage::kRegular).bytes, "a\r\nb");
}

TEST(PoText, AZeroByteCannotStandInAPoString) {
  EXPECT_FALSE(MessageToPoText(std::string("a\0b", 3), CodePage::kRegular).has_value());
}

TEST(PoText, CharactersTheCodePageCannotHoldAreAProblemNeverReplaced) {
  // The Greek question mark U+037E is the ";" (U+003B) the Greek font draws; ž has no form there.
  const MessageFromPoText greek = PoTextToMessage("Ποιος; Ποιος\u037E ž", CodePage::kGreek);
  EXPECT_EQ(greek.problem, PoTextProblem::kNotInCodePage);
  EXPECT_EQ(greek.rejected, U"ž");
  EXPECT_EQ(greek.bytes, "");

  const MessageFromPoText regular = PoTextToMessage("Γ", CodePage::kRegular);
  EXPECT_EQ(regular.problem, PoTextProblem::kNotInCodePage);
  EXPECT_EQ(regular.rejected, U"Γ");
}

TEST(PoText, PunctuationTheFontLacksBecomesWhatTheGameDraws) {
  const MessageFromPoText quoted =
      PoTextToMessage("\u201CHi\u201D \u2013 ok\u2026", CodePage::kRegular);
  EXPECT_EQ(quoted.problem, PoTextProblem::kNone);
  EXPECT_EQ(quoted.bytes, "\"Hi\" - ok...");
  EXPECT_EQ(quoted.replacements,
            (std::vector<LetterReplacement>{
                {U"\u201C", U"\""}, {U"\u201D", U"\""}, {U"\u2013", U"-"}, {U"\u2026", U"..."}}));
}

TEST(PoText, TextThatIsNotUtf8IsRefused) {
  const char* const bad[] = {
      "\xFF",              // no such lead byte
      "a\xC3",             // cut short
      "\xC0\xAF",          // overlong "/"
      "\xED\xA0\x80",      // a surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(DecodeUtf8(text).has_value());
    EXPECT_EQ(PoTextToMessage(text, CodePage::kRegular).problem, PoTextProblem::kNotUtf8);
  }
  EXPECT_EQ(DecodeUtf8("a€😀"), std::u32string(U"a€😀"));
}

}  // namespace
}  // namespace pemo
