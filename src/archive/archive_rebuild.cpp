#include "archive/archive_rebuild.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "archive/archive_language.h"
#include "archive/big_endian.h"
#include "archive/game_archive.h"
#include "archive/game_checks.h"
#include "files/file_io.h"

namespace pemo {
namespace {

// Large enough that copying costs what a plain copy of the file costs, small enough to keep a
// rebuild's memory far below the size of the game's archive.
constexpr std::size_t kCopyBlock = std::size_t{1} << 20;

ArchiveProblem Problem(ArchiveError error, std::string message, std::string entry = {}) {
  return {error, std::move(message), std::move(entry)};
}

ArchiveProblem SourceChanged() {
  return Problem(ArchiveError::kArchiveChanged,
                 "the archive changed since it was opened: open it again");
}

// For each entry of the table, its replacement or null; a problem for a name the table lacks or
// an entry replaced twice.
ArchiveProblem MatchReplacements(const ArchiveTable& table,
                                 std::span<const ArchiveReplacement> replacements,
                                 std::vector<const std::string*>& replaced) {
  // The list runs parallel to table.entries. Its pointers lead into the caller's replacements,
  // which must stay alive and unchanged until the rebuild is written.
  replaced.assign(table.entries.size(), nullptr);
  for (const ArchiveReplacement& replacement : replacements) {
    const ArchiveEntry* entry = table.Find(replacement.name);
    if (entry == nullptr) {
      return Problem(
          ArchiveError::kUnknownEntry,
          "the archive has no entry " + replacement.name + ", so the game would never read it",
          replacement.name);
    }
    // Find points into table.entries, so the distance from its start is the entry's index.
    const auto index = static_cast<std::size_t>(entry - table.entries.data());
    // Catches two names that resolve to the same entry, even if they are spelled differently.
    if (replaced[index] != nullptr) {
      return Problem(ArchiveError::kReplacedTwice, "two replacements for " + entry->name,
                     entry->name);
    }
    replaced[index] = &replacement.bytes;
  }
  return {};
}

// Compares the header's version with the one QUEEN.JAS will hold after the rebuild: taken from its
// replacement if there is one, else read from the source.
ArchiveProblem CheckVersion(const ArchiveTable& table, ByteSource& source,
                            const std::vector<const std::string*>& replaced) {
  if (ArchiveProblem problem = CheckVersionString(table.Version()); !problem.ok()) return problem;
  const ArchiveEntry* jas = table.Find(kVersionEntryName);
  if (jas == nullptr) {
    return Problem(
        ArchiveError::kGameWouldStop,
        "the archive has no " + std::string(kVersionEntryName) + ", without which the game stops",
        std::string(kVersionEntryName));
  }
  const std::string* replacement = replaced[static_cast<std::size_t>(jas - table.entries.data())];
  const std::uint64_t size = replacement != nullptr ? replacement->size() : jas->size;
  std::string version;
  // When QUEEN.JAS is too short the version stays empty, and CheckJasVersion below gets to judge
  // that.
  if (size >= kJasVersionOffset + kArchiveVersionSize) {
    if (replacement != nullptr) {
      version = replacement->substr(kJasVersionOffset, kArchiveVersionSize);
    } else {
      // The entry's offset is only meaningful for the file the table was read from, so the size is
      // compared before reading there.
      if (source.Size() != table.file_size) return SourceChanged();
      version.resize(kArchiveVersionSize);
      if (auto error = source.ReadAt(jas->offset + kJasVersionOffset, version)) {
        return Problem(ArchiveError::kCannotRead, "cannot read the source archive: " + *error);
      }
    }
  }
  return CheckJasVersion(table.Version(), version);
}

ArchiveProblem CheckMatched(const ArchiveTable& table, ByteSource& source,
                            const std::vector<const std::string*>& replaced) {
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    if (replaced[i] == nullptr || !IsDialogueFileName(table.entries[i].name)) continue;
    const ArchiveEntry& entry = table.entries[i];
    DialogueFileCheck check = CheckDialogueFile(entry.name, *replaced[i]);
    if (!check.problem.ok()) return std::move(check.problem);
    // An entry that cannot be read has nothing to compare with; the copy does not need it.
    const EntryBytesResult original = ReadEntryBytes(source, table, entry);
    if (!original.ok()) continue;
    if (ArchiveProblem problem = CheckSameConversation(entry.name, original.bytes, *replaced[i]);
        !problem.ok()) {
      return problem;
    }
  }
  return CheckVersion(table, source, replaced);
}

// Writes the checked rebuild.
RebuildResult WriteRebuilt(const ArchiveTable& table, ByteSource& source,
                           const std::vector<const std::string*>& replaced, ByteSink& sink,
                           const RebuildProgress& progress) {
  RebuildResult result;
  // CheckVersion compares the size only when it reads QUEEN.JAS from the source, so with that
  // entry replaced this is the first comparison.
  if (source.Size() != table.file_size) {
    result.problem = SourceChanged();
    return result;
  }
  std::vector<char> buffer;
  std::uint64_t done = 0;
  // All output goes through here, so done is the exact count of bytes accepted. It reports
  // result.size as the total, which therefore has to be set before the first call.
  const auto put = [&](std::string_view bytes) -> bool {
    if (auto error = sink.Write(bytes)) {
      result.problem = Problem(ArchiveError::kCannotWrite, "cannot write: " + *error);
      return false;
    }
    done += bytes.size();
    if (progress) progress(done, result.size);
    return true;
  };
  // Copies [start, end) of the source in blocks.
  const auto copy = [&](std::uint64_t start, std::uint64_t end) -> bool {
    // The buffer is allocated on first need and grows up to one block, so a rebuild copying only
    // small runs stays small. A run of 2.5 MiB goes out as pieces of 1, 1 and 0.5 MiB.
    if (buffer.empty() && end > start) {
      buffer.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kCopyBlock, end - start)));
    }
    for (std::uint64_t at = start; at < end;) {
      const std::size_t piece =
          static_cast<std::size_t>(std::min<std::uint64_t>(end - at, kCopyBlock));
      if (piece > buffer.size()) buffer.resize(piece);
      const std::span<char> block(buffer.data(), piece);
      if (auto error = source.ReadAt(at, block)) {
        result.problem =
            Problem(ArchiveError::kCannotRead, "cannot read the source archive: " + *error);
        return false;
      }
      if (!put(std::string_view(block.data(), block.size()))) return false;
      at += piece;
    }
    return true;
  };

  // Nothing replaced: the archive as it stands, gaps and all, so that the copy is the same file
  // even when its entries do not lie back to back.
  if (std::all_of(replaced.begin(), replaced.end(), [](const std::string* r) { return !r; })) {
    result.size = table.file_size;
    // The return value can be ignored: on failure copy or put has already stored the problem in
    // result.
    copy(0, table.file_size);
    return result;
  }

  // Starts from the source's table bytes, so names and their order stay as they are and only the
  // offset and size fields are overwritten.
  std::string raw_table = table.raw_table;
  // Entries are laid back to back from the end of the table, dropping gaps. If the table ended at
  // 1000, sizes 300 and 500 would give offsets 1000 and 1300 and a total of 1800.
  std::uint64_t next = table.TableEnd();
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    const std::uint64_t size = replaced[i] != nullptr ? replaced[i]->size() : table.entries[i].size;
    // The sum is 64-bit, so it shows the excess instead of wrapping. The end of each entry has to
    // fit, not just its start, and this is known before anything is written.
    if (next + size > std::numeric_limits<std::uint32_t>::max()) {
      result.problem = Problem(ArchiveError::kTooLarge,
                               "the new archive would pass 4 GB, more than its offsets can hold",
                               table.entries[i].name);
      return result;
    }
    // Skips the entry's name field and one more byte; the offset stands there, with the size four
    // bytes on.
    const std::size_t at = i * kArchiveEntrySize + kArchiveNameSize + 1;
    WriteBigEndian32(raw_table, at, static_cast<std::uint32_t>(next));
    WriteBigEndian32(raw_table, at + 4, static_cast<std::uint32_t>(size));
    next += size;
  }
  result.size = next;

  if (!put(std::string_view(table.header.data(), table.header.size())) || !put(raw_table)) {
    return result;
  }
  // Has to follow the same order as the loop that assigned the offsets, or the table would point
  // at the wrong data.
  for (std::size_t i = 0; i < table.entries.size();) {
    if (replaced[i] != nullptr) {
      if (!put(*replaced[i])) return result;
      ++i;
      continue;
    }
    // Unchanged entries that follow one another in the source go out as one run.
    const std::uint64_t start = table.entries[i].offset;
    // A run ends at a replacement or a gap. Entries at 100 (50 bytes), 150 (20) and 200 (10) go
    // out as 100 to 170, then 200 to 210, leaving out the gap that the new offsets do not count.
    std::uint64_t end = table.entries[i].End();
    for (++i; i < table.entries.size() && replaced[i] == nullptr && table.entries[i].offset == end;
         ++i) {
      end = table.entries[i].End();
    }
    if (!copy(start, end)) return result;
  }
  return result;
}

// Hands the rebuild's bytes to the safe write's piece writer. Small pieces are gathered into
// larger writes: the game's other text is some 300 entries of a few hundred bytes, which would
// otherwise cost a system call each.
class PieceSink final : public ByteSink {
 public:
  // Keeps a reference, so the writer must outlive the sink. Nothing flushes on destruction: the
  // user has to call Flush after the last Write.
  explicit PieceSink(const FilePieceWriter& write) : write_(write) {}
  std::optional<std::string> Write(std::string_view bytes) override {
    // Flushing first keeps the order of the bytes. With 60000 pending, a piece of 10000 would pass
    // 65536, so the 60000 are written and the 10000 wait.
    if (pending_.size() + bytes.size() > kGathered) {
      if (auto error = Flush()) return error;
    }
    // Nothing can be pending here, as anything pending would have exceeded the limit above, so a
    // large piece goes straight out without being copied.
    if (bytes.size() >= kGathered) return write_(bytes);
    if (pending_.empty()) pending_.reserve(kGathered);
    pending_.append(bytes);
    return std::nullopt;
  }
  // Writes what was gathered; the reason when it cannot be.
  std::optional<std::string> Flush() {
    if (pending_.empty()) return std::nullopt;
    std::optional<std::string> error = write_(pending_);
    pending_.clear();
    return error;
  }

 private:
  // Below the allocator's threshold for mapping memory of its own, which costs page faults.
  static constexpr std::size_t kGathered = 64 * 1024;
  const FilePieceWriter& write_;
  std::string pending_;
};

}  // namespace

// Runs the same matching and checks as a rebuild but writes nothing, so problems can be reported
// beforehand.
ArchiveProblem CheckReplacements(const ArchiveTable& table, ByteSource& source,
                                 std::span<const ArchiveReplacement> replacements) {
  std::vector<const std::string*> replaced;
  if (ArchiveProblem problem = MatchReplacements(table, replacements, replaced); !problem.ok()) {
    return problem;
  }
  return CheckMatched(table, source, replaced);
}

RebuildResult RebuildArchive(const ArchiveTable& table, ByteSource& source,
                             std::span<const ArchiveReplacement> replacements, ByteSink& sink,
                             const RebuildProgress& progress) {
  RebuildResult result;
  std::vector<const std::string*> replaced;
  result.problem = MatchReplacements(table, replacements, replaced);
  if (result.problem.ok()) result.problem = CheckMatched(table, source, replaced);
  if (!result.problem.ok()) return result;
  // Up to here the sink has received nothing. A failure from now on can leave it with part of an
  // archive.
  return WriteRebuilt(table, source, replaced, sink, progress);
}

RebuildResult RebuildArchiveFile(const std::string& source_path, const std::string& target_path,
                                 std::span<const ArchiveReplacement> replacements,
                                 const RebuildProgress& progress, WriteDurability durability,
                                 std::optional<char> language) {
  RebuildResult result;
  FileSource::OpenResult file = FileSource::Open(source_path);
  if (!file.source) {
    result.problem =
        Problem(ArchiveError::kCannotRead, "cannot read the source archive: " + file.error);
    return result;
  }
  ArchiveTableResult table = ReadArchiveTable(*file.source);
  if (!table.ok()) {
    result.problem = std::move(table.problem);
    return result;
  }
  // Another language changes the header and QUEEN.JAS, which then goes out as a replacement.
  std::vector<ArchiveReplacement> with_language;
  if (language) {
    // The caller's span is read-only, so the language change works on a copy. That copy is
    // declared outside this block because replacements and replaced refer to it until the write is
    // done.
    with_language.assign(replacements.begin(), replacements.end());
    result.problem = SetArchiveLanguage(table.table, *file.source, with_language, *language);
    if (!result.problem.ok()) return result;
    replacements = with_language;
  }
  std::vector<const std::string*> replaced;
  result.problem = MatchReplacements(table.table, replacements, replaced);
  // Runs after the language change, so the version check compares the new header with the new
  // QUEEN.JAS.
  if (result.problem.ok()) result.problem = CheckMatched(table.table, *file.source, replaced);
  if (!result.problem.ok()) return result;

  // The rebuild's own problem, when it is the one that stopped the write.
  RebuildResult written;
  const std::optional<FileError> error = WriteFileAtomicallyInPieces(
      target_path,
      [&](const FilePieceWriter& write) -> std::optional<std::string> {
        PieceSink sink(write);
        written = WriteRebuilt(table.table, *file.source, replaced, sink, progress);
        if (written.ok()) {
          // The last gathered bytes are still in memory at this point; a failure to write them
          // counts as a failed rebuild.
          if (auto error = sink.Flush()) {
            written.problem = Problem(ArchiveError::kCannotWrite, "cannot write: " + *error);
          }
        }
        // Returning a reason tells the file writer that the content is incomplete.
        if (!written.ok()) return written.problem.message;
        return std::nullopt;
      },
      durability);
  // The rebuild's own problem comes first, since it carries the error kind and the entry, while
  // the file error would give only a reason.
  if (!written.ok()) return written;
  result = written;
  // Reached with a complete rebuild, so an error here comes from the file write itself, outside
  // the pieces.
  if (error) result.problem = Problem(ArchiveError::kCannotWrite, "cannot write: " + error->reason);
  return result;
}

}  // namespace pemo
