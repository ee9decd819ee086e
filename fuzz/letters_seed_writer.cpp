// Writes the seed corpus of the message letters fuzzer: the directory is the one argument. Each
// seed is a font byte (0 regular, 1 Greek, 2 Russian, 3 Hebrew) and a message.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

void Write(const std::filesystem::path& path, unsigned char font, const std::string& message) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << static_cast<char>(font) << message;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: letters_seed_writer DIRECTORY\n";
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    std::cerr << directory << ": " << ec.message() << "\n";
    return 2;
  }
  Write(directory / "regular", 0, "*01Se\xA4or, \xADhola!\r\n*02\x9B");
  Write(directory / "greek", 1, "*01\xC3\xE5\xE9\xDC \x84\x91\x92");
  Write(directory / "russian", 2, "\x8F\xE0\xA8\xA2\xA5\xE2 \xF4?");
  Write(directory / "hebrew", 3, "?\x84\x8E 123 \x8D\x85\x8C\x99*02(\x80) Joe\r\n\x9C");
  return 0;
}
