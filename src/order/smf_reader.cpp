/*
 * Finds the order file that belongs to a dialogue file and loads its lines into the table's
 * smf_index cells, line k going to the row whose real_index is k. LoadSmfFile reads the bytes and
 * hands them to ReadSmf, which splits and checks them. The old cells are cleared on every path, so
 * a failed load leaves them all empty and no earlier order lingers.
 */
#include "order/smf_reader.h"

#include <algorithm>
#include <cstddef>
#include <system_error>

#include "files/file_io.h"
#include "files/file_names.h"
#include "order/custom_order.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

void ClearSmfCells(MessageTable& table) {
  for (MessageRow& row : table.rows) row.smf_index.clear();
}

// The line that starts at position, which moves past its line end; nothing at the end of bytes.
std::optional<std::string_view> NextSmfLine(std::string_view bytes, std::size_t& position) {
  if (position >= bytes.size()) return std::nullopt;
  const std::size_t start = position;
  const std::size_t end = bytes.find_first_of("\r\n", start);
  if (end == std::string_view::npos) {
    position = bytes.size();
    return bytes.substr(start);
  }
  position = end + 1;
  // CR LF counts as one line end, while a lone CR or LF ends a line by itself. "1\r\n2\n" gives
  // two lines: the position then equals the size, so the final line end adds no empty third.
  if (bytes[end] == '\r' && position < bytes.size() && bytes[position] == '\n') ++position;
  return bytes.substr(start, end - start);
}

SmfLoadResult Failure(int error_code, FileError error) {
  SmfLoadResult result;
  result.error_code = error_code;
  result.error = std::move(error);
  return result;
}

SmfLoadResult Loaded() {
  SmfLoadResult result;
  result.ok = true;
  return result;
}

}  // namespace

std::string SmfBaseName(std::string_view dog_file_name) {
  // Drops the last four characters whatever they are, so "QUEEN2.DOG" gives "QUEEN2". A name of
  // four characters or fewer gives an empty base, and SmfFileName then returns just ".smf".
  return std::string(dog_file_name.size() > 4 ? dog_file_name.substr(0, dog_file_name.size() - 4)
                                              : std::string_view());
}

std::string SmfFileName(std::string_view dog_file_name) {
  return SmfBaseName(dog_file_name) + ".smf";
}

std::optional<fs::path> FindSmfFile(const fs::path& program_directory,
                                    std::string_view dog_file_name) {
  const auto is_directory = [](const fs::path& path) {
    // The overload with an error code does not throw for a path that cannot be examined; such a
    // path counts as no match.
    std::error_code ec;
    return fs::is_directory(path, ec);
  };
  const auto is_file = [](const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
  };
  const std::optional<fs::path> directory =
      FindEntryIgnoringCase(program_directory, kSmfDirectoryName, is_directory);
  if (!directory) return std::nullopt;
  return FindEntryIgnoringCase(*directory, SmfFileName(dog_file_name), is_file);
}

std::vector<std::string_view> SplitSmfLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t position = 0;
  while (const std::optional<std::string_view> line = NextSmfLine(bytes, position)) {
    lines.push_back(*line);
  }
  return lines;
}

SmfLoadResult ReadSmf(std::string_view bytes, MessageTable& table, bool custom_order_in_force) {
  const int length = CustomOrderLength(table);
  ClearSmfCells(table);
  // With no positions there is nothing to read, so even an empty file loads. Past this point the
  // length is at least 1.
  if (length <= 0) return Loaded();
  // Only the first N lines count, so later ones are never looked at.
  std::vector<std::string_view> lines;
  // Each line takes at least one byte of the file, so the file's size bounds the reservation when
  // the table claims a huge length.
  lines.reserve(std::min(static_cast<std::size_t>(length), bytes.size()));
  std::size_t position = 0;
  while (static_cast<int>(lines.size()) < length) {
    const std::optional<std::string_view> line = NextSmfLine(bytes, position);
    if (!line) {
      return Failure(
          kSmfErrorTooFewLines,
          {FileFailure::kBadContent, "",
           "the file has " + std::to_string(lines.size()) + " lines, not " + std::to_string(length),
           static_cast<std::int64_t>(bytes.size()), static_cast<int>(lines.size()) + 1});
    }
    lines.push_back(*line);
  }
  // Each row takes the line of its own number, so one pass over the rows serves all N lines.
  for (MessageRow& row : table.rows) {
    if (row.real_index >= 1 && row.real_index <= length) {
      // The cell gets its own copy, because the lines are views into bytes, which LoadSmfFile
      // drops when it returns.
      row.smf_index.assign(lines[static_cast<std::size_t>(row.real_index) - 1]);
    }
  }
  if (custom_order_in_force) {
    // Only the first entry is checked here; the others are stored as they stand and judged when
    // MessageAtCustomPosition reads them. The rows are already filled by now, so a failure has to
    // clear them again.
    const std::optional<int> first = WholeNumber(lines[0]);
    if (!first || *first < 1 || *first > length) {
      ClearSmfCells(table);
      return Failure(kSmfErrorNotANumber, {FileFailure::kBadContent, "",
                                           "the first entry is not a message number", 0, 1});
    }
  }
  return Loaded();
}

SmfLoadResult LoadSmfFile(const fs::path& path, MessageTable& table, bool custom_order_in_force) {
  std::error_code ec;
  // Tested before reading so that a missing file gets its own error code, apart from one that
  // exists but cannot be read.
  if (!fs::exists(path, ec)) {
    ClearSmfCells(table);
    return Failure(kSmfErrorNoFile, {FileFailure::kCannotRead, path.string(), "no such file"});
  }
  const FileReadResult file = ReadFileBytes(path.string());
  if (!file.ok) {
    ClearSmfCells(table);
    return Failure(kSmfErrorCannotRead, file.error);
  }
  SmfLoadResult result = ReadSmf(file.bytes, table, custom_order_in_force);
  // ReadSmf sees only bytes and leaves the path empty, so it is filled in here.
  if (!result.ok) result.error.path = path.string();
  return result;
}

}  // namespace pemo
