/*
 * Follows a scenario's text from the inside out: escapes within a string, then the tokens of a
 * line, then nested blocks and the line numbers they carry. Malformed input has to give no value,
 * or an error that names a line. The tests pass literal text straight to the parser and share no
 * state.
 */
#include "scenario_script.h"

#include <gtest/gtest.h>

namespace pemo::scenario {
namespace {

std::vector<std::string> Texts(const std::vector<Token>& tokens) {
  std::vector<std::string> texts;
  for (const Token& token : tokens) texts.push_back(token.text);
  return texts;
}

// The inputs are raw strings, so their backslashes reach Unescape as typed, while `bytes` relies
// on the compiler's own escapes.
TEST(ScenarioScript, EscapesResolveToTheirBytes) {
  struct Case {
    std::string_view escaped;
    std::string bytes;
  };
  const Case cases[] = {
      {R"(a\r\nb)", "a\r\nb"},
      {R"(\t)", "\t"},
      {R"(\x41\xff)", "A\xff"},
      {R"(\\)", "\\"},
      {R"(say \"hi\")", "say \"hi\""},
      {R"(\0)", std::string(1, '\0')},
      {"", ""},
  };
  for (const Case& c : cases) {
    const auto bytes = Unescape(c.escaped);
    ASSERT_TRUE(bytes.has_value()) << c.escaped;
    EXPECT_EQ(*bytes, c.bytes) << c.escaped;
  }
}

TEST(ScenarioScript, MalformedEscapesAreRefused) {
  for (std::string_view bad : {R"(\q)", R"(\x4)", R"(\xg0)", "\\"}) {
    EXPECT_FALSE(Unescape(bad).has_value()) << bad;
  }
}

TEST(ScenarioScript, LineSplitsIntoWordsAndQuotedStrings) {
  std::string error;
  const auto tokens = Tokenize(R"(  type TextMessageGR "Hola mundo\r\n" # the greeting)", &error);
  ASSERT_TRUE(tokens.has_value()) << error;
  EXPECT_EQ(Texts(*tokens), (std::vector<std::string>{"type", "TextMessageGR", "Hola mundo\r\n"}));
  EXPECT_FALSE((*tokens)[1].quoted);
  EXPECT_TRUE((*tokens)[2].quoted);
}

TEST(ScenarioScript, HashInsideQuotesIsText) {
  const auto tokens = Tokenize(R"(file a.txt "#1 \"#2\"")", nullptr);
  ASSERT_TRUE(tokens.has_value());
  EXPECT_EQ(Texts(*tokens), (std::vector<std::string>{"file", "a.txt", "#1 \"#2\""}));
}

TEST(ScenarioScript, UnterminatedStringIsAnError) {
  std::string error;
  EXPECT_FALSE(Tokenize(R"(type Box "open)", &error).has_value());
  EXPECT_EQ(error, "unterminated string");
  // The backslash makes the last quote part of the text, so the string is still open at the end of
  // the line.
  EXPECT_FALSE(Tokenize(R"(type Box "ends in \")", &error).has_value());
}

TEST(ScenarioScript, BlocksHoldTheirLinesUpToEnd) {
  const Script script = ParseScript(
      "# setup\r\n"
      "dog DOG/A.DOG\r\n"
      "  b1 \"one\"\r\n"
      "  repeat 2\r\n"
      "    b2 \"two\"\r\n"
      "  end\r\n"
      "end\r\n"
      "\r\n"
      "start\r\n");
  ASSERT_FALSE(script.error.has_value()) << script.error->message;
  ASSERT_EQ(script.statements.size(), 2u);
  const Statement& dog = script.statements[0];
  EXPECT_EQ(dog.line, 2);
  ASSERT_EQ(dog.body.size(), 2u);
  EXPECT_EQ(dog.body[1].tokens[0].text, "repeat");
  ASSERT_EQ(dog.body[1].body.size(), 1u);
  EXPECT_EQ(dog.body[1].body[0].line, 5);
  EXPECT_EQ(script.statements[1].line, 9);
}

// A block left open is reported at the line that opened it, a stray `end` at its own line.
TEST(ScenarioScript, UnbalancedBlocksNameTheirLine) {
  Script open = ParseScript("start\nrepeat 3\n  key TextMessageGR F12\n");
  ASSERT_TRUE(open.error.has_value());
  EXPECT_EQ(open.error->line, 2);
  Script stray = ParseScript("start\nend\n");
  ASSERT_TRUE(stray.error.has_value());
  EXPECT_EQ(stray.error->line, 2);
}

}  // namespace
}  // namespace pemo::scenario
