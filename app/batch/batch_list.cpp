// pemo-batch list: the message table of a dialogue file, as the reader builds it.
#include <memory>
#include <ostream>
#include <utility>

#include "batch_commands.h"
#include "batch_errors.h"
#include "command_arguments.h"
#include "dialogue/dog_reader.h"
#include "dialogue/message_table.h"
#include "files/file_io.h"

namespace pemo::batch {

// Works byte by byte and needs no code page. A tab or line feed inside a cell becomes \x09 or
// \x0A, so it cannot split the row, and the doubled backslash keeps a real one apart from an
// escape.
std::string EscapeCell(std::string_view cell) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(cell.size());
  for (const char c : cell) {
    // Where char is signed, byte 0xE9 would be negative and the shift below would index outside
    // kHex. As unsigned it gives 14 and 9, written \xE9.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\') {
      escaped += "\\\\";
    } else if (byte < 0x20 || byte > 0x7E) {
      escaped += "\\x";
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0x0F];
    } else {
      escaped += c;
    }
  }
  return escaped;
}

int ListCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  static constexpr std::string_view kFiles[] = {"FILE.DOG"};
  const CommandArguments given = ParseCommandArguments(args, {}, kFiles);
  if (!given.ok()) {
    err << "pemo-batch: " << given.error << "\nusage: pemo-batch list FILE.DOG\n";
    return kExitUsage;
  }
  const std::string& path = given.files[0];
  FileReadResult file = ReadFileBytes(path);
  if (!file.ok) {
    err << FileFailureLine(path, "cannot open", file.error);
    return kExitUsage;
  }
  // The bytes are moved into the shared string, so file.bytes must not be used after this.
  const LoadResult loaded =
      LoadDOG(std::make_shared<const std::string>(std::move(file.bytes)), path);
  if (loaded.status == LoadStatus::kNotDialogueFile) {
    err << "pemo-batch: " << path << ": not a dialogue file\n";
    return kExitFailed;
  }

  std::string text;
  for (int column = 0; column < kColumnCount; ++column) {
    if (column > 0) text += '\t';
    text += ColumnHeader(static_cast<Column>(column));
  }
  text += '\n';
  for (const MessageRow& row : loaded.table.rows) {
    for (int column = 0; column < kColumnCount; ++column) {
      if (column > 0) text += '\t';
      text += EscapeCell(CellText(row, static_cast<Column>(column)));
    }
    text += '\n';
  }
  out << text;
  // Flushed before the error line, so the rows come ahead of it when both streams go to the same
  // terminal.
  out.flush();

  // The rows read before the stop are already written; the exit code tells a script that the table
  // is only partial.
  if (loaded.status == LoadStatus::kStoppedEarly) {
    err << "pemo-batch: " << path << ": reading stopped at offset " << loaded.error.offset << ": "
        << loaded.error.reason << '\n';
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace pemo::batch
