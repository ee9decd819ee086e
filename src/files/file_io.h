// Whole-file reading and the one safe way the program writes a file.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"

namespace pemo {

struct FileReadResult {
  bool ok = false;
  std::string bytes;
  FileError error;  // when not ok
};

FileReadResult ReadFileBytes(const std::string& path);

// A folder held open to list its files and read them by name relative to it: a folder of some
// 300 translation files is then read without the system walking the folder's path for each.
class FolderReader {
 public:
  struct OpenResult {
    std::unique_ptr<FolderReader> folder;  // null on failure
    std::string error;                     // the system's reason
  };
  static OpenResult Open(const std::string& path);
  ~FolderReader();
  FolderReader(const FolderReader&) = delete;
  FolderReader& operator=(const FolderReader&) = delete;

  struct Listing {
    std::vector<std::string> names;
    std::string error;  // the system's reason when the folder cannot be listed
    bool ok() const { return error.empty(); }
  };
  // The names of the regular files, and of links that lead to one, in byte order.
  Listing RegularFileNames();

  // The bytes of the file of this name in the folder, as ReadFileBytes reads them; an error
  // names path, the file as the caller knows it.
  FileReadResult Read(const std::string& name, const std::string& path) const;

 private:
  explicit FolderReader(int fd) : fd_(fd) {}
  int fd_;  // the folder's own descriptor
};

// How hard a write insists that the bytes reached the disk before the rename.
enum class WriteDurability {
  // Flushed to the disk first: a file the user saved survives a power cut too.
  kSynced,
  // Left to the system's cache: still never half-written, since the rename comes last. For the
  // backup, rewritten on every key release, where a flush per keystroke would cost milliseconds.
  kCached,
};

// What a write does with a target that is a symbolic link.
enum class TargetLink {
  // The file the link names gets the bytes and the link stays: a file the user named.
  kWriteThrough,
  // Nothing is written: a command that fills a folder never writes through a link it did not
  // make, which could lead anywhere.
  kRefuse,
};

// Writes bytes to a file without a name in the target's directory (a named temporary file where
// the filesystem has no unnamed ones) and puts it in the target's place only when it is complete,
// so a failure leaves the previous file as it was, and a kill at any moment leaves nothing but the
// target, old or new. Writing over a file that is still being read from is therefore safe.
//
// A target that is a symbolic link is written through (the file the link names gets the bytes
// and the link stays), or refused with TargetLink::kRefuse. A target the user may not write (a
// read-only file) is refused with the reason a read-only directory gives, and nothing is written. A
// new file gets the usual permissions; a replaced one keeps its own. Returns the failure, if any.
std::optional<FileError> WriteFileAtomically(const std::string& path, std::string_view bytes,
                                             WriteDurability durability = WriteDurability::kSynced,
                                             TargetLink link = TargetLink::kWriteThrough);

// Hands one piece of a file's content over to be written; the reason when it cannot be.
using FilePieceWriter = std::function<std::optional<std::string>(std::string_view piece)>;
// Makes a file's content piece by piece through the writer it is given; the reason when it gives
// up (the writer's own, or one of its own making).
using FileContentProducer = std::function<std::optional<std::string>(const FilePieceWriter& write)>;

// The same for a file too large to build in memory first: produce writes it in pieces. When the
// producer gives up, the target stays as it was and the failure carries the producer's reason.
std::optional<FileError> WriteFileAtomicallyInPieces(
    const std::string& path, const FileContentProducer& produce,
    WriteDurability durability = WriteDurability::kSynced);

// Flushes to the disk all that was written to the filesystem holding the folder, the folder's own
// entries too: one flush for the many new files a command writes with WriteDurability::kCached,
// before it says it wrote them. Returns the failure, if any.
std::optional<FileError> FlushFolder(const std::string& folder);

enum class CreateOutcome {
  kCreated,
  kNameTaken,  // an entry of that name exists (another writer was first); nothing was written
  kFailed,
};

struct CreateFileResult {
  CreateOutcome outcome = CreateOutcome::kFailed;
  FileError error;  // for kFailed
};

// The same for a file that must not exist yet: the finished file gets the name only if no entry
// holds it by then, so two writers that chose one name never both take it, and an existing file
// is never overwritten.
CreateFileResult CreateFileAtomically(const std::string& path, std::string_view bytes,
                                      WriteDurability durability = WriteDurability::kSynced);

// Deletes the empty file at path before a command writes a new one there, unless the entry is a
// symbolic link or a file the user may not write: those stay, so the write that follows goes
// through the link or is refused as it would be for a file with content.
void RemoveEmptyFileBeforeWriting(const std::string& path);

}  // namespace pemo
