// What every seed writer does around its seeds: takes the corpus directory as its one argument,
// makes it, and writes each seed as a file of bytes.
#pragma once

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>
#include <system_error>

namespace pemo::fuzz {

// The directory the program was given, made when missing; empty (with the reason told) when it
// was not given or cannot be made.
inline std::optional<std::filesystem::path> SeedDirectory(int argc, char** argv,
                                                          std::string_view program) {
  if (argc != 2) {
    std::cerr << "usage: " << program << " DIRECTORY\n";
    return std::nullopt;
  }
  const std::filesystem::path directory = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    std::cerr << directory << ": " << ec.message() << "\n";
    return std::nullopt;
  }
  return directory;
}

inline void WriteSeed(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace pemo::fuzz
