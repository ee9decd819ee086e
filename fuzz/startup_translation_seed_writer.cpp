// Writes the seed corpus of the command line's translation-file reader: the directory is the one
// argument. Each seed is the head of a translation file.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: startup_translation_seed_writer DIRECTORY\n";
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    std::cerr << directory << ": " << ec.message() << "\n";
    return 2;
  }
  Write(directory / "backup", "Original DOG file: FAYE1.DOG\r\n\r\n001 *01Hola*02\r\n");
  Write(directory / "lf_only", "Original DOG file: talk.dog\n\n002 Si\n");
  Write(directory / "no_line_end", "Original DOG file: EXAMPLE1.DOG");
  Write(directory / "prefix_only", "Original DOG file: \r\n");
  Write(directory / "a_path", "Original DOG file: ../DOG/TALK.DOG\r\n");
  Write(directory / "not_a_tmf", "just some notes");
  return 0;
}
