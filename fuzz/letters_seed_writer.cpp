// Writes the seed corpus of the message letters fuzzer: the directory is the one argument. Each
// seed is a font byte (0 regular, 1 Greek, 2 Russian, 3 Hebrew) and a message.
#include <optional>
#include <string>

#include "seed_directory.h"

int main(int argc, char** argv) {
  const std::optional<std::filesystem::path> directory =
      pemo::fuzz::SeedDirectory(argc, argv, "letters_seed_writer");
  if (!directory) return 2;
  const auto write = [&](const char* name, unsigned char font, const std::string& message) {
    pemo::fuzz::WriteSeed(*directory / name, static_cast<char>(font) + message);
  };
  write("regular", 0, "*01Se\xA4or, \xADhola!\r\n*02\x9B");
  write("greek", 1, "*01\xC3\xE5\xE9\xDC \x84\x91\x92");
  write("russian", 2, "\x8F\xE0\xA8\xA2\xA5\xE2 \xF4?");
  // UTF-8 as a PO file gives it: decomposed accents, the Greek question mark, close forms.
  write("unicode_regular", 0, "Cafe\xCC\x81 \xE2\x80\x9Cok\xE2\x80\x9D \xC5\x91 \xC5\x82");
  write("unicode_greek", 1, "\xCE\xB5\xCC\x81\xCD\xBE\xCE\x87 \xCE\xB9\xCC\x88\xCC\x81");
  write("hebrew", 3, "?\x84\x8E 123 \x8D\x85\x8C\x99*02(\x80) Joe\r\n\x9C");
  return 0;
}
