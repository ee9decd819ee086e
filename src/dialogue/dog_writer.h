// Builds a new dialogue file from the loaded one and the message table, every record carrying
// its new message, and writes it safely to disk.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogue/message_table.h"
#include "files/file_error.h"

namespace pemo {

enum class CreateDogError {
  kNone,
  kMessageTooLong,      // a new message longer than 255 bytes
  kTextWithoutMessage,  // a new message in a row whose original is empty
  kPointerWordRange,    // a pointer word would not fit its unsigned 16-bit field
  kFileTooLarge,        // the bank length word cannot hold the size
  kSourceChanged,       // the loaded file no longer holds the header it was read with
  kCannotReadSource,    // CreateDogFile only
  kCannotWriteTarget,   // CreateDogFile only
};

struct CreateDogResult {
  CreateDogError error_kind = CreateDogError::kNone;
  // When not ok: the reason names the message or word; CreateDogFile also names the file.
  FileError error;
  std::string bytes;  // the new file, when ok() (CreateDOG only)

  bool ok() const { return error_kind == CreateDogError::kNone; }
};

// `source` is the loaded file's bytes, read again at the moment of writing: its fixed part up
// to and including the byte at TextStart is copied.
CreateDogResult CreateDOG(std::string_view source, const DialogueHeader& header,
                          const std::vector<MessageRow>& rows);

// Reads `source_path` again, builds the new file and writes it to `target_path` through a
// temporary file renamed over the target, so the target may be the source itself and a failure
// leaves the previous file as it was. `bytes` stays empty.
CreateDogResult CreateDogFile(const std::string& source_path, const std::string& target_path,
                              const DialogueHeader& header, const std::vector<MessageRow>& rows);

}  // namespace pemo
