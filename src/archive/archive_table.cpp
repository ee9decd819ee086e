/*
 * Turns an archive's first bytes into a checked table and looks entries up in it. The reader goes
 * from the magic, the header and the entry count to the table's length, then takes the records one
 * by one, and last compares the entries with each other by offset. The first problem found ends
 * the read. The lookup is a binary search that depends on the strict name order the reader
 * enforces, so a table filled in another way must keep that order too.
 */
#include "archive/archive_table.h"

#include <algorithm>
#include <numeric>

#include "archive/big_endian.h"

namespace pemo {
namespace {

// "." and ".." hold no separator but still name folders, so they are refused by name. An empty
// name arises when the name field starts with a zero byte.
bool IsPlainEntryName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // A loop over the dozen bytes: find_first_of searches its set once for every byte.
  return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\'; });
}

std::string Describe(const ArchiveEntry& entry) {
  return "entry " + entry.name + " (offset " + std::to_string(entry.offset) + ", " +
         std::to_string(entry.size) + " bytes)";
}

// Starts from a fresh result, so the entries parsed before the failure do not reach the caller.
ArchiveTableResult Fail(ArchiveError error, std::string message, std::string entry = {}) {
  ArchiveTableResult result;
  result.problem = {error, std::move(message), std::move(entry)};
  return result;
}

// Changes a to z only and ignores the locale; any other byte, 0x80 and above included, stays as it
// is.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Byte order, as the game compares names.
// string_view compares with memcmp, which orders bytes as unsigned values.
bool NameLess(std::string_view a, std::string_view b) { return a < b; }

}  // namespace

// Only the wanted name is raised to upper case, so "queen.jas" finds QUEEN.JAS, while an entry
// stored with a lower-case letter is not found. The pointer leads into entries and holds only as
// long as that vector is neither changed nor destroyed.
const ArchiveEntry* ArchiveTable::Find(std::string_view name) const {
  std::string wanted(name);
  std::transform(wanted.begin(), wanted.end(), wanted.begin(), Upper);
  const auto found = std::lower_bound(
      entries.begin(), entries.end(), wanted,
      [](const ArchiveEntry& entry, const std::string& key) { return NameLess(entry.name, key); });
  // lower_bound gives the first name not less than the wanted one, which may be a different name,
  // so equality has to be tested as well.
  if (found == entries.end() || found->name != wanted) return nullptr;
  return &*found;
}

// A count of 2 gives 15 + 2 * 21 = 57. The magic is not looked at here, so for a file of another
// kind the number means nothing.
std::uint64_t ArchiveTableBytes(std::string_view start) {
  if (start.size() < kArchiveHeaderSize) return 0;
  return kArchiveHeaderSize + std::uint64_t{ReadBigEndian16(start, 13)} * kArchiveEntrySize;
}

ArchiveTableResult ReadArchiveTable(std::string_view start, std::uint64_t file_size) {
  // Drops whatever the buffer holds beyond file_size, so that a table cut off by the file's end
  // cannot pass as complete. The minimum is taken in 64 bits before it is narrowed to size_t.
  start =
      start.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(start.size(), file_size)));
  if (start.size() < kArchiveMagic.size() ||
      start.substr(0, kArchiveMagic.size()) != kArchiveMagic) {
    return Fail(ArchiveError::kNotArchive, "not a game archive: it does not start with QTBL");
  }
  if (start.size() < kArchiveHeaderSize) {
    return Fail(ArchiveError::kTablePastEnd, "the header runs past the end of the file (" +
                                                 std::to_string(file_size) + " bytes)");
  }
  const std::uint16_t count = ReadBigEndian16(start, 13);
  if (count == 0) return Fail(ArchiveError::kNoEntries, "the archive has no entries");
  // Not 0 here: the header's length was checked above, and the count is at least 1.
  const std::uint64_t table_end = ArchiveTableBytes(start);
  if (start.size() < table_end) {
    return Fail(ArchiveError::kTablePastEnd, "the table of " + std::to_string(count) +
                                                 " entries runs past the end of the file (" +
                                                 std::to_string(table_end) + " bytes needed, " +
                                                 std::to_string(file_size) + " in the file)");
  }

  ArchiveTableResult result;
  ArchiveTable& table = result.table;
  std::copy_n(start.begin(), kArchiveHeaderSize, table.header.begin());
  // Must be filled before the loop, whose records are views into this string, and must not be
  // changed while the loop runs.
  table.raw_table.assign(start.substr(kArchiveHeaderSize, table_end - kArchiveHeaderSize));
  table.file_size = file_size;
  table.entries.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view record =
        std::string_view(table.raw_table).substr(i * kArchiveEntrySize, kArchiveEntrySize);
    ArchiveEntry entry;
    // A name that fills all 12 bytes has no zero byte after it, so the field's length bounds the
    // scan too.
    const std::string_view name_field = record.substr(0, kArchiveNameSize);
    // A loop over the dozen bytes, where a search costs a call for every entry.
    std::size_t name_length = 0;
    while (name_length < name_field.size() && name_field[name_length] != '\0') ++name_length;
    entry.name.assign(name_field.data(), name_length);
    // In the 21-byte record the offset takes bytes 13 to 16 and the size bytes 17 to 20. Byte 12
    // is not parsed and survives only in raw_table.
    entry.offset = ReadBigEndian32(record, kArchiveNameSize + 1);
    entry.size = ReadBigEndian32(record, kArchiveNameSize + 5);
    // Entries become files of their own name (extracted, backed up, translated), so a name must
    // not be a path: the game's names are plain upper-case file names.
    if (!IsPlainEntryName(entry.name)) {
      return Fail(
          ArchiveError::kNameNotPlain,
          "the entry named \"" + entry.name + "\" is no plain file name, so no file may take it",
          entry.name);
    }
    // End() adds in 64 bits, so an offset of 0xFFFFFFFF with a size of 2 does not wrap round to a
    // small number. An entry may end exactly at the file's end.
    if (entry.End() > file_size) {
      return Fail(ArchiveError::kEntryOutsideFile,
                  Describe(entry) + " runs past the end of the file (" + std::to_string(file_size) +
                      " bytes)",
                  entry.name);
    }
    // An empty entry has no bytes that could lie in the table, so its offset may be below
    // table_end.
    if (entry.size > 0 && entry.offset < table_end) {
      return Fail(ArchiveError::kEntryInsideTable,
                  Describe(entry) + " starts inside the archive's table, which ends at " +
                      std::to_string(table_end),
                  entry.name);
    }
    // Comparing each name with the one before it is enough: when every step goes strictly up, no
    // name can come twice anywhere in the table.
    if (!table.entries.empty()) {
      const ArchiveEntry& before = table.entries.back();
      // One comparison, in the order NameLess gives, tells both: the same name twice, or two
      // out of order.
      const int order = std::string_view(entry.name).compare(before.name);
      if (order == 0) {
        return Fail(ArchiveError::kNameRepeated,
                    "the name " + entry.name + " is in the table twice", entry.name);
      }
      if (order < 0) {
        return Fail(ArchiveError::kNamesNotSorted,
                    "the names are not sorted: " + entry.name + " comes after " + before.name +
                        ", so the game would not find it",
                    entry.name);
      }
    }
    table.entries.push_back(std::move(entry));
  }

  // Indices are sorted in place of the entries, which have to stay in name order for Find.
  std::vector<std::size_t> by_offset(count);
  std::iota(by_offset.begin(), by_offset.end(), std::size_t{0});
  const auto by_offset_less = [&](std::size_t a, std::size_t b) {
    return table.entries[a].offset < table.entries[b].offset;
  };
  // The game's archive lays its entries out in table order, which needs no sort.
  if (!std::is_sorted(by_offset.begin(), by_offset.end(), by_offset_less)) {
    std::stable_sort(by_offset.begin(), by_offset.end(), by_offset_less);
  }
  const ArchiveEntry* reaching = nullptr;  // of the entries so far, the one that ends last
  for (const std::size_t i : by_offset) {
    const ArchiveEntry& entry = table.entries[i];
    // An empty entry shares no bytes with another, even when its offset lies within that one's
    // range.
    if (entry.size == 0) continue;
    // Entries may touch: after one at 100 with 50 bytes, the next may start at 150, but 149 is an
    // overlap.
    if (reaching != nullptr && entry.offset < reaching->End()) {
      return Fail(ArchiveError::kEntriesOverlap,
                  Describe(*reaching) + " and " + Describe(entry) + " overlap", entry.name);
    }
    if (reaching == nullptr || entry.End() > reaching->End()) reaching = &entry;
  }

  // With two entries of 100 and 50 bytes the table ends at 57, so the flag stays true only for
  // offsets 57 and 157 and a file of 207 bytes. Empty entries must have the expected offset as
  // well. A false flag is no error; the table is still returned as good.
  std::uint64_t next = table_end;
  table.back_to_back = true;
  for (const ArchiveEntry& entry : table.entries) {
    if (entry.offset != next) table.back_to_back = false;
    next += entry.size;
  }
  // Catches bytes left over after the last entry, which the offsets alone would not show.
  if (next != file_size) table.back_to_back = false;
  return result;
}

}  // namespace pemo
