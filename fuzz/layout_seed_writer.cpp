// Writes the seed corpus of the text layout fuzzer: the directory is the one argument. Each seed
// is a choice byte (font in bits 0-1, language letter in bits 2-4, option in bit 5) and a text.
#include <optional>
#include <string>

#include "seed_directory.h"

namespace {

std::string Words(int count, const std::string& word) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i > 0 ? " " : "") + word;
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<std::filesystem::path> directory =
      pemo::fuzz::SeedDirectory(argc, argv, "layout_seed_writer");
  if (!directory) return 2;
  const auto write = [&](const char* name, unsigned char choice, const std::string& text) {
    pemo::fuzz::WriteSeed(*directory / name, static_cast<char>(choice) + text);
  };
  // Fonts: 0 regular, 1 Greek, 2 Russian, 3 Hebrew; languages: 0 E, 1 F, 5 g, 6 R, 7 H.
  write("english_option", 0x20, Words(12, "Hello") + "*01Yes, I suppose so*02Bye");
  write("french_option", 0x20 | (1 << 2), Words(40, "quoi") + " ?*WTgrab*GD");
  write("greek", 1 | (5 << 2), Words(30, "\xE1\xE2\xE3") + " ;*GMend");
  write("russian", 2 | (6 << 2) | 0x20, Words(20, "\x80\x81\x82\x83") + "*0");
  write("hebrew", 3 | (7 << 2) | 0x20, "? " + Words(25, "\x80\x81\x82") + "*01Joe");
  write("wide", 1 << 2, std::string(250, 'w') + "*");
  return 0;
}
