// Reads a custom-order file: one "Real A/A" a line, line k naming the message at position k.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/message_table.h"
#include "files/file_error.h"

namespace pemo {

inline constexpr std::string_view kSmfDirectoryName = "smf";

// The error numbers of a failed load, which the window shows in the title of its message.
inline constexpr int kSmfErrorNoFile = 53;
inline constexpr int kSmfErrorTooFewLines = 62;
inline constexpr int kSmfErrorNotANumber = 13;
inline constexpr int kSmfErrorCannotRead = 75;  // the file is there but cannot be read

// The dialogue file's name without its last four characters.
std::string SmfBaseName(std::string_view dog_file_name);
// The name looked for: the base name and ".smf".
std::string SmfFileName(std::string_view dog_file_name);

// The custom-order file of a dialogue file: in the directory "smf" of program_directory, the file
// SmfFileName(dog_file_name), both found whatever their letter case on disk. Its real path, or
// nothing when there is no such regular file.
std::optional<std::filesystem::path> FindSmfFile(const std::filesystem::path& program_directory,
                                                 std::string_view dog_file_name);

// The lines of a custom-order file. CR LF, a CR alone and a LF alone each end a line: the file
// holds only numbers, and one written with bare LF line ends must read as its lines, not as
// one line. A file that ends in a line end has no empty line after it.
std::vector<std::string_view> SplitSmfLines(std::string_view bytes);

struct SmfLoadResult {
  bool ok = false;
  int error_code = 0;  // 53, 62, 13 (or 75) when not ok
  FileError error;     // when not ok: the file (when there is one), the reason, the line
};

// Stores line k of bytes, unchanged, into "SMF A/A" of the row whose "Real A/A" is k, for k from
// 1 to N, the sum of the table's RealMessagesInBlock; later lines are ignored. Fails when the
// file has fewer than N lines, or when custom_order_in_force and the first entry is not a whole
// number from 1 to N. On failure every "SMF A/A" cell is empty.
SmfLoadResult ReadSmf(std::string_view bytes, MessageTable& table, bool custom_order_in_force);

// The same for the file at path; one that does not exist fails with error 53.
SmfLoadResult LoadSmfFile(const std::filesystem::path& path, MessageTable& table,
                          bool custom_order_in_force);

}  // namespace pemo
