// Writes Temporary Messages Files: the bytes of a file from the message table, and the file itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dialogue/message_table.h"
#include "files/file_io.h"
#include "tmf/tmf_format.h"

namespace pemo {

// The number at the start of a message line: "000" for an empty "Real A/A", three digits padded
// with zeros up to 999, and every digit from 1000 on, so such a message reads back onto itself.
std::string TmfNumber(int real_index);

// Appends one message line: the number, a space, the text as it is, CR LF.
void AppendTmfMessageLine(std::string& out, int real_index, std::string_view text);

// The same line for a file sized before it is filled: its length, and the line written at `at`
// (which has room for it), returning where it ends.
std::size_t TmfMessageLineSize(int real_index, std::string_view text);
char* PutTmfMessageLine(char* at, int real_index, std::string_view text);

// The whole file: the header line with dog_file_name, an empty line, then one line per row whose
// chosen text is not empty, in table order.
std::string BuildTmf(std::string_view dog_file_name, const MessageTable& table, TmfContent content);

// Builds the file and writes it to path through the safe write, so a failure leaves any previous
// file as it was. Returns the failure, if any.
std::optional<FileError> WriteTmfFile(const std::string& path, std::string_view dog_file_name,
                                      const MessageTable& table, TmfContent content,
                                      WriteDurability durability = WriteDurability::kSynced);

}  // namespace pemo
