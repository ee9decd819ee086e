// Writes the seed corpus of the TMF reader fuzzer, made by our own writer: the directory is the
// one argument.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tmf/tmf_reader.h"
#include "tmf/tmf_writer.h"
#include "tmf_fuzz_table.h"

namespace {

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace pemo;
  if (argc != 2) {
    std::cerr << "usage: tmf_seed_writer DIRECTORY\n";
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    std::cerr << directory << ": " << ec.message() << "\n";
    return 2;
  }
  const MessageTable table = TmfFuzzTable();
  const std::string header = "Original DOG file: EXAMPLE1.DOG\r\n\r\n";

  Write(directory / "new_messages.tmf", BuildTmf("EXAMPLE1.DOG", table, TmfContent::kNewMessages));
  Write(directory / "originals.tmf",
        BuildTmf("EXAMPLE1.DOG", table, TmfContent::kOriginalMessages));
  Write(directory / "header_only.tmf", header);
  Write(directory / "first_line_only.tmf", "Original DOG file: EXAMPLE1.DOG\r\n");
  Write(directory / "other_file.tmf", "Original DOG file: FAYE1.DOG\r\n\r\n001 x\r\n");
  Write(directory / "small.tmf", header + "001 Eins\r\n002   Zwei\r\n005\r\n000 leer\r\n\r\n" +
                                     "xyz ohne Zahl\r\n1050 tausend\r\n001 wieder\r\n");
  Write(directory / "line_ends.tmf",
        "Original DOG file: EXAMPLE1.DOG\r\r003 cr\r004 lf\ninside\r\n\n005 after lf\r");
  // Lines as long as any message can be, and a byte longer, which the reader refuses.
  const std::string longest(kMaxTmfLineLength - 4, 'x');
  Write(directory / "longest_line.tmf", header + "001 " + longest + "\r\n002 Zwei\r\n");
  Write(directory / "too_long_line.tmf", header + "001 " + longest + "x\r\n002 Zwei\r\n");
  return 0;
}
