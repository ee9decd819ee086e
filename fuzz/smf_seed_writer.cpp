// Writes the seed corpus of the custom-order reader fuzzer: the directory is the one argument.
// Each seed is a control byte (number of messages, and 64 for the custom order in force) and a
// custom-order file.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

void Write(const std::filesystem::path& path, unsigned char control, const std::string& file) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << static_cast<char>(control) << file;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: smf_seed_writer DIRECTORY\n";
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    std::cerr << directory << ": " << ec.message() << "\n";
    return 2;
  }
  constexpr unsigned char kInForce = 64;
  Write(directory / "four_in_force", 4 | kInForce, "3\r\n1\r\n4\r\n2\r\n");
  Write(directory / "four_file_order", 4, "x\r\n1\r\n4\r\n2\r\n");
  Write(directory / "too_few_lines", 6 | kInForce, "1\r\n2\r\n");
  Write(directory / "cr_and_lf", 5 | kInForce, "2\r5\n1\r\n 3 \r4\r\n");
  Write(directory / "repeats_and_extras", 5 | kInForce, "5\r\n5\r\n0\r\n3x\r\n2.5\r\n9\r\n9\r\n");
  std::string long_order;
  for (int k = 63; k >= 1; --k) long_order += std::to_string(k) + "\r\n";
  Write(directory / "reversed", 63 | kInForce, long_order);
  return 0;
}
