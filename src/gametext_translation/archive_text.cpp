#include "gametext_translation/archive_text.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace pemo {
namespace {

// Whether stored is name in upper case, as the table looks names up.
bool IsUpperCaseOf(std::string_view stored, std::string_view name) {
  if (stored.size() != name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != stored[i]) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> GameTextEntryNames(const ArchiveTable& table) {
  std::vector<std::string> names;
  names.reserve(table.entries.size());  // one allocation, where a growing vector copies its names
  for (const ArchiveEntry& entry : table.entries) {
    if (GameTextKindOfName(entry.name)) names.push_back(entry.name);
  }
  return names;
}

GameTextReadResult ReadArchiveText(ByteSource& source, const ArchiveTable& table,
                                   std::string_view entry_name) {
  const auto cannot_read = [&](std::string reason) {
    GameTextReadResult result;
    result.error.kind = GameTextErrorKind::kCannotRead;
    result.error.file = std::string(entry_name);
    result.error.reason = std::move(reason);
    return result;
  };
  const ArchiveEntry* entry = table.Find(entry_name);
  if (entry == nullptr) return cannot_read("the archive has no entry of this name");
  EntryBytesResult bytes = ReadEntryBytes(source, table, *entry);
  if (!bytes.ok()) return cannot_read(std::move(bytes.problem.message));
  return ReadGameText(entry_name, std::make_shared<const std::string>(std::move(bytes.bytes)));
}

std::vector<GameTextReadResult> ReadArchiveTexts(ByteSource& source, const ArchiveTable& table,
                                                 const std::vector<std::string>& names) {
  // Entries further apart than this, or a run larger than that, are read on their own.
  constexpr std::uint64_t kLargestGap = 64 * 1024;
  constexpr std::uint64_t kLargestRun = 4 * 1024 * 1024;
  // Where each name's bytes lie once its run is read; none for one read on its own, below.
  std::vector<std::pair<SharedEntryBytes, std::string_view>> parts(names.size());
  std::vector<std::pair<const ArchiveEntry*, std::size_t>> found;  // entry, index in names
  found.reserve(names.size());
  std::size_t next = 0;  // the entry after the one found last
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Names usually come in table order: the entry after the last is tried before a search.
    const ArchiveEntry* entry =
        next < table.entries.size() && IsUpperCaseOf(table.entries[next].name, names[i])
            ? &table.entries[next]
            : table.Find(names[i]);
    if (entry != nullptr) {
      next = static_cast<std::size_t>(entry - table.entries.data()) + 1;
      found.emplace_back(entry, i);
    }
  }
  const auto by_offset = [](const auto& a, const auto& b) {
    return a.first->offset < b.first->offset;
  };
  // The game's archive lays its entries out in table order, which needs no sort.
  if (!std::is_sorted(found.begin(), found.end(), by_offset)) {
    std::sort(found.begin(), found.end(), by_offset);
  }
  std::size_t first = 0;
  while (first < found.size()) {
    const std::uint64_t start = found[first].first->offset;
    std::uint64_t end = found[first].first->End();
    std::size_t last = first + 1;
    while (last < found.size() && found[last].first->offset <= end + kLargestGap &&
           std::max(end, found[last].first->End()) - start <= kLargestRun) {
      end = std::max(end, found[last].first->End());
      ++last;
    }
    // A run that cannot be read whole is read one by one, for each entry's own reason.
    if (last - first > 1 && source.Size() == table.file_size && end <= source.Size()) {
      auto run = std::make_shared<std::string>(static_cast<std::size_t>(end - start), '\0');
      if (!source.ReadAt(start, *run)) {
        // Each entry views its own part of the run, which they all keep alive: no copies.
        const SharedEntryBytes buffer = std::move(run);
        for (std::size_t i = first; i < last; ++i) {
          const ArchiveEntry& entry = *found[i].first;
          parts[found[i].second] = {
              buffer, std::string_view(*buffer).substr(entry.offset - start, entry.size)};
        }
      }
    }
    first = last;
  }
  // Taken apart in the order of names, each result made at its place: a vector of them made
  // first and then assigned writes every result twice.
  std::vector<GameTextReadResult> results;
  results.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto& [buffer, bytes] = parts[i];
    results.push_back(buffer ? ReadGameText(names[i], std::move(buffer), bytes)
                             : ReadArchiveText(source, table, names[i]));  // or says why not
  }
  return results;
}

EntryTranslation TranslateArchiveText(ByteSource& source, const ArchiveTable& table,
                                      std::string_view entry_name, std::string_view tmf_bytes,
                                      const GameTextTranslateOptions& options) {
  const GameTextReadResult read = ReadArchiveText(source, table, entry_name);
  if (!read.ok()) {
    EntryTranslation translation;
    translation.entry = std::string(entry_name);
    translation.refusal =
        read.error.place.empty() ? read.error.reason : read.error.place + ": " + read.error.reason;
    return translation;
  }
  return TranslateGameText(*read.text, tmf_bytes, options);
}

}  // namespace pemo
