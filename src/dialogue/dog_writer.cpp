/*
 * Builds a dialogue file from the loaded file's fixed part and the rows' new messages, in memory
 * or on disk. Each check runs before the first output byte is produced: rows and layout first,
 * then whether the source still matches the header. ComputeDogLayout settles the pointer words,
 * the talk pad and the total size in advance, so the records can then be appended in one pass
 * without patching. The disk variant reads the source again, builds the bytes through the
 * in-memory one and adds the file paths to its errors.
 */
#include "dialogue/dog_writer.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "dialogue/dog_layout.h"
#include "files/file_io.h"

namespace pemo {
namespace {

// Leaves error.path unset, because CreateDOG knows no paths; CreateDogFile fills it in.
CreateDogResult Failure(CreateDogError kind, std::string reason) {
  CreateDogResult result;
  result.error_kind = kind;
  // The bytes given no longer match the header; anything else cannot be stored in the format.
  result.error.what =
      kind == CreateDogError::kSourceChanged ? FileFailure::kBadContent : FileFailure::kCannotStore;
  result.error.reason = std::move(reason);
  return result;
}

CreateDogResult Failure(CreateDogError kind, FileError error) {
  CreateDogResult result;
  result.error_kind = kind;
  result.error = std::move(error);
  return result;
}

// The reader numbers only messages with text, so a row that was empty in the original has no real
// index and is named by its row instead.
std::string MessageName(const MessageRow& row) {
  if (row.real_index > 0) return "Message " + std::to_string(row.real_index);
  return "The message in row " + std::to_string(row.index);
}

// High byte first, as the reader's WordAt expects: 300 is stored as 0x01 0x2C. Values outside 16
// bits would lose their upper bits, so PointerWordsFit has to hold first.
void PutWord(std::string& out, std::size_t at, std::int64_t word) {
  out[at] = static_cast<char>((word >> 8) & 0xFF);
  out[at + 1] = static_cast<char>(word & 0xFF);
}

// Checks that the source still holds the fixed part the table was read with.
std::optional<std::string> SourceProblem(std::string_view source, const DialogueHeader& header) {
  // 52 is the text start of a file with no levels. Passing this test also makes the level count
  // bytes at 20 and 21 readable and gives CreateDOG its text_start + 1 bytes to copy.
  if (header.text_start < 52 || static_cast<std::int64_t>(source.size()) <= header.text_start) {
    return std::string("the loaded file has changed since it was read: it is too short");
  }
  // The count is signed and only its size matters: bytes 0xFF 0xFE give -2, so the text must start
  // at 2 * 96 + 52 = 244.
  const int level_count = static_cast<std::int16_t>(static_cast<std::uint8_t>(source[20]) << 8 |
                                                    static_cast<std::uint8_t>(source[21]));
  if (std::abs(level_count) * 96 + 52 != header.text_start) {
    return std::string("the loaded file has changed since it was read: its level count differs");
  }
  return std::nullopt;
}

}  // namespace

CreateDogResult CreateDOG(std::string_view source, const DialogueHeader& header,
                          const std::vector<MessageRow>& rows) {
  // A row whose original is empty is no message of the game's: text there would make the file
  // hold more messages than the one it replaces, every later one out of its place.
  for (const MessageRow& row : rows) {
    if (row.original_message.empty() && !row.new_message.empty()) {
      return Failure(CreateDogError::kTextWithoutMessage,
                     MessageName(row) +
                         " is empty in the original file, and the game has no "
                         "message there; its new message would add one");
    }
  }
  const DogLayout layout = ComputeDogLayout(header, rows);
  if (layout.first_too_long >= 0) {
    const MessageRow& row = rows[static_cast<std::size_t>(layout.first_too_long)];
    return Failure(CreateDogError::kMessageTooLong,
                   MessageName(row) + " is " + std::to_string(row.NewLength()) +
                       " bytes long; a message can hold at most " +
                       std::to_string(kMaxMessageLength) + " bytes");
  }
  if (!layout.PointerWordsFit()) {
    const std::int64_t words[3] = {layout.word1, layout.word2, layout.word3};
    // Finds the first word out of range. The third needs no test: when the first two fit, it must
    // be the one that failed.
    int which = 0;
    while (which < 2 && words[which] >= 0 && words[which] <= kMaxPointerWord) ++which;
    return Failure(CreateDogError::kPointerWordRange,
                   "the new file is too large: pointer word " + std::to_string(which + 1) +
                       " would be " + std::to_string(words[which]) + ", above " +
                       std::to_string(kMaxPointerWord));
  }
  if (!layout.BankLengthFits()) {
    return Failure(CreateDogError::kFileTooLarge, "the new file would be " +
                                                      std::to_string(layout.file_size) +
                                                      " bytes, more than a bank can hold");
  }
  if (std::optional<std::string> problem = SourceProblem(source, header)) {
    return Failure(CreateDogError::kSourceChanged, *problem);
  }

  CreateDogResult result;
  std::string& out = result.bytes;
  const std::size_t file_size = static_cast<std::size_t>(layout.file_size);
  out.reserve(file_size);
  const std::size_t text_start = static_cast<std::size_t>(header.text_start);

  // The fixed part: copied, with the bank length word and the pointer words rebuilt.
  out.append(source.substr(0, text_start + 1));
  // The length counts the bytes after offset 11. Its top four bits hold the flags kept from the
  // loaded file: 1000 bytes with flags 8 give 988, stored as 80 00 03 DC.
  const std::int64_t bank_length = layout.file_size - 12;
  out[8] = static_cast<char>(((bank_length >> 24) & 0x0F) | ((header.length_flags & 0x0F) << 4));
  out[9] = static_cast<char>((bank_length >> 16) & 0xFF);
  out[10] = static_cast<char>((bank_length >> 8) & 0xFF);
  out[11] = static_cast<char>(bank_length & 0xFF);
  PutWord(out, 42, layout.word1);
  PutWord(out, 44, layout.word2);
  PutWord(out, 46, layout.word3);

  static constexpr char kZeros[4] = {0, 0, 0, 0};
  const std::size_t count = rows.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Puts the pad in place of the empty rows and goes straight on to the reply in this same pass.
    // With no rows between greeting and reply, begin equals end and only the pad is added. A begin
    // of -1 matches no row.
    if (static_cast<int>(i) == layout.talk_pad_begin) {
      out.append(kZeros, static_cast<std::size_t>(layout.talk_pad_bytes));
      i = static_cast<std::size_t>(layout.talk_pad_end);
      if (i >= count) break;
    }
    const MessageRow& row = rows[i];
    const std::size_t n = row.new_message.size();
    const TextBlock block = row.block;
    const bool full = block == TextBlock::kProtagonist || block == TextBlock::kOther;
    if (full || block == TextBlock::kCutscene) {
      out.append(reinterpret_cast<const char*>(row.control_bytes.data()), 3);
    }
    // The length check above keeps n within 255, so it fits this one byte.
    out.push_back(static_cast<char>(n));
    out.append(row.new_message);
    // Adds 1 to 4 zeros, a full 4 when n is already a multiple of 4: 5 bytes of text get 3, 8 get
    // 4. The reader skips the same number, so any other count would shift every later record.
    if (full) out.append(kZeros, 4 - n % 4);
  }
  if (out.size() != file_size) {
    // The layout and the records above describe the same file; this cannot happen.
    result = Failure(CreateDogError::kFileTooLarge, "the new file's layout is inconsistent");
  }
  return result;
}

CreateDogResult CreateDogFile(const std::string& source_path, const std::string& target_path,
                              const DialogueHeader& header, const std::vector<MessageRow>& rows) {
  FileReadResult source = ReadFileBytes(source_path);
  if (!source.ok) return Failure(CreateDogError::kCannotReadSource, std::move(source.error));
  CreateDogResult result = CreateDOG(source.bytes, header, rows);
  if (!result.ok()) {
    // The loaded file is what changed; the other failures concern the file to be made.
    result.error.path =
        result.error_kind == CreateDogError::kSourceChanged ? source_path : target_path;
    return result;
  }
  if (std::optional<FileError> error = WriteFileAtomically(target_path, result.bytes)) {
    return Failure(CreateDogError::kCannotWriteTarget, std::move(*error));
  }
  // The bytes are on disk now, so a successful result comes back without them.
  result.bytes.clear();
  return result;
}

}  // namespace pemo
