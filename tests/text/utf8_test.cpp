// UTF-8 in and out: what is no character is written as U+FFFD, and only well-formed UTF-8 reads.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace pemo {
namespace {

TEST(Utf8, EncodesEveryLengthAndReplacesWhatIsNoCharacter) {
  EXPECT_EQ(EncodeUtf8(U"aé€😀"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(EncodeUtf8(std::u32string{char32_t{0xD800}, char32_t{0x110000}}),
            "\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(U"Καλημέρα שלום")), U"Καλημέρα שלום");
}

TEST(Utf8, MalformedTextDoesNotRead) {
  for (const std::string text : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_FALSE(DecodeUtf8(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace pemo
