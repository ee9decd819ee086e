// Writes the seed corpora of the TMF reader fuzzer, made by our own writer, and of the backup
// round trip, messages in that fuzzer's input form: the two directories are the arguments.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "tmf/tmf_reader.h"
#include "tmf/tmf_writer.h"
#include "tmf_fuzz_table.h"

namespace {

// Binary mode keeps the bytes as given: the seeds differ in their CR and LF, which text mode can
// translate on some platforms.
void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// One message of the round trip's input: the message chosen, whether a backup comes before it,
// its bytes.
std::string Message(int message, bool backup_first, std::string_view text) {
  std::string bytes;
  bytes += static_cast<char>(message * 2 + (backup_first ? 1 : 0));
  bytes += static_cast<char>(text.size() >> 8);
  bytes += static_cast<char>(text.size() & 0xFF);
  bytes += text;
  return bytes;
}

void WriteRoundTripSeeds(const std::filesystem::path& directory) {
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
}

}  // namespace

int main(int argc, char** argv) {
  using namespace pemo;
  if (argc != 3) {
    std::cerr << "usage: tmf_seed_writer READER_DIRECTORY ROUND_TRIP_DIRECTORY\n";
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  const std::filesystem::path round_trip = argv[2];
  for (const std::filesystem::path& made : {directory, round_trip}) {
    std::error_code ec;
    std::filesystem::create_directories(made, ec);
    if (ec) {
      std::cerr << made << ": " << ec.message() << "\n";
      return 2;
    }
  }
  WriteRoundTripSeeds(round_trip);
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
  MessageTable broken = table;
  broken.rows[1].new_message = "A\r\nB \\ C";
  Write(directory / "escaped.tmf", BuildTmf("EXAMPLE1.DOG", broken, TmfContent::kNewMessages));
  Write(directory / "utf8.tmf",
        "\xEF\xBB\xBF" + header + "001 D\xC3\xA9j\xC3\xA0 \xE2\x80\x9Cvu\xE2\x80\x9D\r\n");
  Write(directory / "line_ends.tmf",
        "Original DOG file: EXAMPLE1.DOG\r\r003 cr\r004 lf\ninside\r\n\n005 after lf\r");
  // Lines as long as any message can be, and a byte longer, which the reader refuses.
  const std::string longest(kMaxTmfLineLength - 4, 'x');
  Write(directory / "longest_line.tmf", header + "001 " + longest + "\r\n002 Zwei\r\n");
  Write(directory / "too_long_line.tmf", header + "001 " + longest + "x\r\n002 Zwei\r\n");
  return 0;
}
