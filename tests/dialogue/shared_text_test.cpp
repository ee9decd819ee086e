/*
 * Checks that SharedText copies a plain string it is given, but shares and keeps alive the buffer
 * it is given a part of.
 */
#include "dialogue/shared_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace pemo {
namespace {

TEST(SharedText, PlainTextIsCopiedAndOutlivesItsSource) {
  SharedText text;
  {
    std::string source = "*01A line longer than any short-string buffer.";
    text = source;
    // Overwriting in place would show through if the text still pointed at the source.
    source.assign(source.size(), 'x');
  }
  EXPECT_EQ(text, "*01A line longer than any short-string buffer.");
  EXPECT_EQ(text.size(), 46u);
}

TEST(SharedText, PartsShareTheBufferAndKeepItAlive) {
  auto buffer = std::make_shared<const std::string>("....Hello....Goodbye");
  const char* const start = buffer->data();
  // Offset 4 skips the first dots; 4 + 5 + 4 = 13 is where Goodbye starts.
  std::vector<SharedText> parts = {SharedText(buffer, std::string_view(*buffer).substr(4, 5)),
                                   SharedText(buffer, std::string_view(*buffer).substr(13, 7))};
  buffer.reset();
  EXPECT_EQ(parts[0].data(), start + 4);
  const std::vector<SharedText> copies = parts;
  parts.clear();
  EXPECT_EQ(copies[0], "Hello");
  EXPECT_EQ(copies[1], std::string("Goodbye"));
}

TEST(SharedText, ComparesAndPrintsAsItsBytes) {
  // The explicit length 3 keeps the zero byte and what follows, where a bare literal would end
  // after the a.
  const SharedText text(std::string_view("a\0b", 3));
  EXPECT_EQ(text, std::string_view("a\0b", 3));
  EXPECT_FALSE(text == "a");
  EXPECT_EQ(SharedText(), "");
  EXPECT_TRUE(SharedText().empty());
  EXPECT_EQ(text, SharedText(text.str()));
  std::ostringstream out;
  out << SharedText("Hi");
  EXPECT_EQ(out.str(), "Hi");
}

}  // namespace
}  // namespace pemo
