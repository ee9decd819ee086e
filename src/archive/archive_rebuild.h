// A new archive from an old one with some entries replaced: the header kept byte for byte, the
// table in its order with its names, the entries back to back with their offsets rebuilt.
// Unchanged entries are copied from the source in large blocks, so a rebuild of the game's
// archive holds no more than one block and the replacements in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "archive/archive_table.h"
#include "archive/byte_source.h"
#include "files/file_io.h"

namespace pemo {

struct ArchiveReplacement {
  std::string name;   // looked up in upper case, as the game looks names up
  std::string bytes;  // of any length
};

struct RebuildResult {
  ArchiveProblem problem;
  std::uint64_t size = 0;  // of the new archive
  bool ok() const { return problem.ok(); }
};

// Called as the bytes go out: how many have been written of how many.
using RebuildProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;

// Why the archive rebuilt with these replacements must not be written, naming the entry: a name
// the archive lacks (the game would never ask for it), two replacements for one entry, a
// dialogue file the dialogue reader does not read to the end or the game would not run, and a
// version check that would stop the game. Nothing (ok) when it may be written.
ArchiveProblem CheckReplacements(const ArchiveTable& table, ByteSource& source,
                                 std::span<const ArchiveReplacement> replacements);

// Checks, then writes the new archive to sink. With no replacement the archive comes out byte for
// byte as it was; with any, the entries are laid back to back in table order.
RebuildResult RebuildArchive(const ArchiveTable& table, ByteSource& source,
                             std::span<const ArchiveReplacement> replacements, ByteSink& sink,
                             const RebuildProgress& progress = {});

// Reads the archive at source_path again (its table as it is now) and writes the new one to
// target_path through a temporary file renamed over it when complete: a failure leaves the
// target as it was, and the target may be the source itself. The new file is flushed to disk
// before the rename unless durability says otherwise.
// With a language letter, the new archive carries it in the header and in QUEEN.JAS alike.
RebuildResult RebuildArchiveFile(const std::string& source_path, const std::string& target_path,
                                 std::span<const ArchiveReplacement> replacements,
                                 const RebuildProgress& progress = {},
                                 WriteDurability durability = WriteDurability::kSynced,
                                 std::optional<char> language = std::nullopt);

}  // namespace pemo
