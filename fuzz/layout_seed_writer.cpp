// Writes the seed corpus of the text layout fuzzer: the directory is the one argument. Each seed
// is a choice byte (font in bits 0-1, language letter in bits 2-4, option in bit 5) and a text.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

void Write(const std::filesystem::path& path, unsigned char choice, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << static_cast<char>(choice) << text;
}

std::string Words(int count, const std::string& word) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i > 0 ? " " : "") + word;
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: layout_seed_writer DIRECTORY\n";
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    std::cerr << directory << ": " << ec.message() << "\n";
    return 2;
  }
  // Choice bytes: font 0 regular, 1 Greek, 2 Russian, 3 Hebrew; language 0 E, 1 F, 5 g, 6 R, 7 H.
  Write(directory / "english_option", 0x20, Words(12, "Hello") + "*01Yes, I suppose so*02Bye");
  Write(directory / "french_option", 0x20 | (1 << 2), Words(40, "quoi") + " ?*WTgrab*GD");
  Write(directory / "greek", 1 | (5 << 2), Words(30, "\xE1\xE2\xE3") + " ;*GMend");
  Write(directory / "russian", 2 | (6 << 2) | 0x20, Words(20, "\x80\x81\x82\x83") + "*0");
  Write(directory / "hebrew", 3 | (7 << 2) | 0x20, "? " + Words(25, "\x80\x81\x82") + "*01Joe");
  Write(directory / "wide", 1 << 2, std::string(250, 'w') + "*");
  return 0;
}
