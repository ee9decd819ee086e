// Any bytes as a game archive on disk, read through the file reader the way the commands and the
// window read it: the archive opened by its path, every entry read by name, the dialogue files
// listed, the game's text read in runs, and a rebuild from file to file. Nothing may crash; the
// file reader must serve what the bytes hold, in whatever order it is asked, and agree in every
// result with the same archive read from memory; a rebuild without replacements writes the same
// bytes back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive_rebuild.h"
#include "archive/archive_table.h"
#include "archive/byte_source.h"
#include "archive/game_archive.h"
#include "archive/game_checks.h"
#include "gametext_translation/archive_text.h"

namespace {

namespace fs = std::filesystem;

void Check(bool condition) {
  if (!condition) std::abort();
}

// The folder the inputs are written to, made once and removed when the program ends.
struct Folder {
  fs::path path;
  std::string archive;
  std::string target;

  Folder() {
    std::string pattern = (fs::temp_directory_path() / "pemo-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
    archive = (path / "queen.1c").string();
    target = (path / "new.1c").string();
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

const Folder& TheFolder() {
  static const Folder folder;
  return folder;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  Check(static_cast<bool>(out));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the file source serves for the entries, asked for from the last to the first and then
// each with the bytes before and after it, so that its window moves back, forth and across.
void CheckFileSource(pemo::FileSource& file, const pemo::ArchiveTable& table,
                     std::string_view bytes) {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;  // offset, size
  for (auto entry = table.entries.rbegin(); entry != table.entries.rend(); ++entry) {
    ranges.emplace_back(entry->offset, entry->size);
  }
  for (const pemo::ArchiveEntry& entry : table.entries) {
    const std::uint64_t start = entry.offset > 7 ? entry.offset - 7 : 0;
    ranges.emplace_back(start, std::min<std::uint64_t>(entry.End() + 7, bytes.size()) - start);
  }
  for (const auto& [offset, size] : ranges) {
    std::string got(static_cast<std::size_t>(size), '\0');
    Check(!file.ReadAt(offset, got));
    Check(got == bytes.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(size)));
  }
  std::string past(1, '\0');
  Check(file.ReadAt(bytes.size(), past).has_value());
}

bool SameText(const pemo::GameTextReadResult& a, const pemo::GameTextReadResult& b) {
  if (a.ok() != b.ok()) return false;
  if (!a.ok()) return a.error.kind == b.error.kind && a.error.place == b.error.place;
  if (a.text->strings.size() != b.text->strings.size()) return false;
  for (std::size_t i = 0; i < a.text->strings.size(); ++i) {
    if (a.text->strings[i].key != b.text->strings[i].key ||
        a.text->strings[i].text != b.text->strings[i].text) {
      return false;
    }
  }
  return a.text->bytes == b.text->bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Folder& folder = TheFolder();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  WriteFile(folder.archive, bytes);
  pemo::MemorySource memory(bytes);
  const pemo::ArchiveTableResult in_memory = pemo::ReadArchiveTable(memory);

  const pemo::OpenArchiveResult opened = pemo::OpenArchive(folder.archive);
  Check(opened.ok() == in_memory.ok());
  if (!opened.ok()) {
    Check(opened.problem.error == in_memory.problem.error);
    return 0;
  }
  const pemo::GameArchive& archive = opened.archive;
  const pemo::ArchiveTable& table = archive.table();
  Check(table.raw_table == in_memory.table.raw_table);

  // Every entry the game can find, by its name in any letter case, as the file holds it.
  for (const pemo::ArchiveEntry& entry : table.entries) {
    if (table.Find(entry.name) != &entry) continue;
    const pemo::EntryBytesResult read = archive.ReadEntry(entry.name);
    Check(read.ok());
    Check(read.bytes == bytes.substr(entry.offset, entry.size));
  }
  Check(archive.ReadEntry("").problem.error == pemo::ArchiveError::kUnknownEntry);

  // The dialogue files, checked as from memory.
  std::size_t dialogue_files = 0;
  for (const pemo::DialogueFileInfo& info : archive.DialogueFiles()) {
    ++dialogue_files;
    const pemo::DialogueFileCheck check =
        pemo::CheckDialogueFile(info.entry.name, bytes.substr(info.entry.offset, info.entry.size));
    Check(info.message_count == check.message_count);
    Check(info.problem.error == check.problem.error);
  }
  std::size_t named = 0;
  for (const pemo::ArchiveEntry& entry : table.entries) {
    if (pemo::IsDialogueFileName(entry.name)) ++named;
  }
  Check(dialogue_files == named);

  pemo::FileSource::OpenResult file = pemo::FileSource::Open(folder.archive);
  Check(file.source != nullptr);
  CheckFileSource(*file.source, table, bytes);

  // The game's text, read in runs from the file and one by one from memory.
  const std::vector<std::string> names = pemo::GameTextEntryNames(table);
  const std::vector<pemo::GameTextReadResult> texts =
      pemo::ReadArchiveTexts(*file.source, table, names);
  Check(texts.size() == names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    Check(SameText(texts[i], pemo::ReadArchiveText(memory, table, names[i])));
  }

  // A rebuild from the file to a file, without replacements, as from memory.
  pemo::StringSink sink;
  const pemo::RebuildResult from_memory = pemo::RebuildArchive(table, memory, {}, sink);
  const pemo::RebuildResult rebuilt = pemo::RebuildArchiveFile(folder.archive, folder.target, {},
                                                               {}, pemo::WriteDurability::kCached);
  Check(rebuilt.ok() == from_memory.ok());
  if (rebuilt.ok()) Check(ReadFile(folder.target) == bytes);
  return 0;
}
