// The single-byte code pages through which the desktop window shows message bytes as
// characters and turns typed characters back into bytes. Every table is one-to-one over all 256
// bytes and keeps "*", CR and LF, so any message survives being shown and read back unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pemo {

enum class CodePage {
  kWindows1252,  // Western, and every script without a single-byte code page
  kWindows1253,  // Greek
  kWindows1251,  // Cyrillic
  kWindows1250,  // Central European
  kWindows1254,  // Turkish
  kWindows1255,  // Hebrew
  kWindows1256,  // Arabic
  kWindows1257,  // Baltic
  kWindows1258,  // Vietnamese
  kWindows874,   // Thai
  kIbm437,       // OEM/DOS
  kMacRoman,     // Mac
};

inline constexpr CodePage kAllCodePages[] = {
    CodePage::kWindows1252, CodePage::kWindows1253, CodePage::kWindows1251, CodePage::kWindows1250,
    CodePage::kWindows1254, CodePage::kWindows1255, CodePage::kWindows1256, CodePage::kWindows1257,
    CodePage::kWindows1258, CodePage::kWindows874,  CodePage::kIbm437,      CodePage::kMacRoman,
};

// The code page of a font's script number (its character set); unknown numbers give
// windows-1252.
CodePage CodePageForScript(int script);

// The usual name of the code page, such as "windows-1252", "IBM437" or "macintosh".
std::string_view CodePageName(CodePage page);

// The character a byte stands for.
char32_t ByteToChar(std::uint8_t byte, CodePage page);

// The byte of a character, or empty when the code page cannot hold it.
std::optional<std::uint8_t> CharToByte(char32_t ch, CodePage page);

// Every byte of the text as its character.
std::u32string DecodeBytes(std::string_view bytes, CodePage page);

struct EncodedText {
  std::string bytes;               // the characters the code page holds, in order
  std::size_t rejected = 0;        // how many characters it could not hold and left out
  std::size_t first_rejected = 0;  // position of the first of them in the input, when any
};

// The bytes of the characters; characters the code page cannot hold are left out and counted.
EncodedText EncodeText(std::u32string_view text, CodePage page);

}  // namespace pemo
