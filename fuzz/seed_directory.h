// What a seed writer does first and for each seed: take the directory it is given (its one
// argument), made when missing, and write each seed file into it whole.
#pragma once

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

namespace pemo::fuzz {

// The directory, or nothing after telling what is wrong.
inline std::optional<std::filesystem::path> SeedDirectory(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << (argc > 0 ? argv[0] : "seed_writer") << " DIRECTORY\n";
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

inline void WriteSeed(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace pemo::fuzz
