// Writes the seed corpus of the backup round trip fuzzer: messages with line breaks, backslashes
// and bytes that read as UTF-8, in the fuzzer's input form. The directory is the one argument.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// One message of the input: the message chosen, whether a backup comes before it, its bytes.
std::string Message(int message, bool backup_first, std::string_view text) {
  std::string bytes;
  bytes += static_cast<char>(message * 2 + (backup_first ? 1 : 0));
  bytes += static_cast<char>(text.size() >> 8);
  bytes += static_cast<char>(text.size() & 0xFF);
  bytes += text;
  return bytes;
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tmf_round_trip_seed_writer DIRECTORY\n";
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    std::cerr << directory << ": " << ec.message() << "\n";
    return 2;
  }
  const std::string regular(1, '\0');
  Write(directory / "line_break.bin", regular + Message(0, false, "A\r\n\nB*02"));
  Write(directory / "backslashes.bin",
        regular + Message(1, true, "C:\\dir\\") + Message(2, true, "\\r\\n"));
  Write(
      directory / "utf8_looking.bin",
      std::string(1, '\1') + Message(3, true, "d\xC3\xA9j\xC3\xA0") + Message(3, true, "caf\xE9"));
  Write(directory / "escaped_then_plain.bin",
        regular + Message(4, true, "x\ry") + Message(4, true, "xy") + Message(40, true, "\n"));
  Write(directory / "long.bin", regular + Message(5, false, std::string(65535, '\\')));
  return 0;
}
