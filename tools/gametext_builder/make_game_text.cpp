// Writes the generated game text (QUEEN2.JAS, 301 cutscene files, the two credits files) into
// the folder given, to try the program on by hand.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/gametext_builder/gametext_builder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_game_text OUTDIR\n";
    return 2;
  }
  const std::filesystem::path directory(argv[1]);
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    std::cerr << "make_game_text: " << directory.string() << ": " << ec.message() << "\n";
    return 1;
  }
  for (const pemo::GeneratedEntry& entry : pemo::GameShapedTextEntries()) {
    std::ofstream out(directory / entry.name, std::ios::binary | std::ios::trunc);
    out.write(entry.bytes.data(), static_cast<std::streamsize>(entry.bytes.size()));
    out.close();
    if (!out) {
      std::cerr << "make_game_text: cannot write " << (directory / entry.name).string() << "\n";
      return 1;
    }
  }
  return 0;
}
