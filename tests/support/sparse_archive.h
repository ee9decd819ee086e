// An archive whose table claims more for one entry than the file holds on the disk: the file is
// extended to the claimed end without the bytes being written (a sparse file), as a damaged or
// hostile archive may be, so that a test can claim gigabytes in a few kilobytes.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "temp_dir.h"
#include "tools/archive_builder/archive_builder.h"

namespace pemo::test_support {

// Writes spec to path with the entry `name` claiming `size` bytes; the entry must be the last in
// the file, which it is when its name sorts last.
inline void WriteArchiveClaiming(const std::filesystem::path& path, const ArchiveSpec& spec,
                                 const std::string& name, std::uint32_t size) {
  BuiltArchive built = BuildArchive(spec);
  const ArchivePlacement& last = built.placements.back();
  if (last.name != name || last.offset + last.size != built.bytes.size()) std::abort();
  PutBigEndian32(built.bytes, last.record_offset + 17, size);
  WriteBytes(path, built.bytes);
  std::filesystem::resize_file(path, last.offset + size);
}

}  // namespace pemo::test_support
