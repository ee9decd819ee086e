// Extracting and building all of the game's other text from an archive of the game's shape (the
// 36 KB strings file, 301 cutscenes, two credits files), beside the same work on dialogue files
// of the same total size. Extracting: every entry read from the archive file and its translation
// file made. Building: every entry read, its translation file (every string changed) read,
// checked, and the entry rebuilt; and the build command as a whole. The text's work should stay
// within twice the dialogue's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "archive/byte_source.h"
#include "archive/game_archive.h"
#include "batch_commands.h"
#include "dialogue/dog_reader.h"
#include "dialogue/dog_writer.h"
#include "files/file_io.h"
#include "gametext_translation/archive_text.h"
#include "gametext_translation/game_text_tmf.h"
#include "text/validation.h"
#include "tmf/tmf_reader.h"
#include "tmf/tmf_writer.h"
#include "tools/archive_builder/archive_builder.h"
#include "tools/dog_builder/dog_builder.h"
#include "tools/gametext_builder/gametext_builder.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

std::string Words(int seed, int length) {
  std::string text = "*" + std::to_string(10 + seed % 90);
  while (static_cast<int>(text.size()) < length) text += "words of a line ";
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// The comparison the text is held to uses dialogue files of 60 lines a block, about 8 KB: the
// size of the game's largest (7.8 KB), so few that each costs little beside its bytes. The
// game's 73 dialogue files average 2.9 KB; 24 lines a block come to 2.8 KB, and the second set of
// dialogue lines has those, so that both sides also compare in the game's own shape.
constexpr int kLargestDialogueLines = 60;
constexpr int kAverageDialogueLines = 24;

// A dialogue file of `lines` lines in each of blocks 1 and 2, its lines varied by seed.
DogSpec DialogueSpec(int seed, int lines) {
  DogSpec spec;
  spec.level_count = 6;
  for (int i = 0; i < lines; ++i) {
    spec.block1.push_back(Line(static_cast<std::uint16_t>(i + 1), Words(seed + i, 20 + i % 60)));
    spec.block2.push_back(
        Line(static_cast<std::uint16_t>(i + 200), Words(seed + i + 7, 30 + i % 70)));
  }
  spec.cutscene.text = "c01a.CUT";
  spec.block4 = {Words(seed, 40), Words(seed + 1, 25)};
  return spec;
}

// A string changed as a translation changes it: other words, a few bytes longer.
std::string Translated(std::string_view text) { return std::string(text) + " (fr)"; }

// An archive of dialogue files as large in all as the text entries, with their translation files.
struct DialogueSet {
  std::string path;
  fs::path tmf_dir;
  std::uint64_t bytes = 0;  // of the dialogue entries
  std::vector<std::string> names;
  std::vector<std::string> tmfs;  // every message changed, by entry
};

struct Archives {
  fs::path dir;
  std::string text_path;
  std::uint64_t text_bytes = 0;  // of the text entries
  std::vector<std::string> text_names;
  std::vector<std::string> text_tmfs;  // every string changed, by entry
  DialogueSet largest;                 // files of the game's largest size: the figure
  DialogueSet average;                 // files of the game's average size
};

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

DialogueSet MakeDialogueSet(const fs::path& dir, const std::string& name, int lines,
                            std::uint64_t text_bytes) {
  DialogueSet set;
  set.path = (dir / (name + ".1c")).string();
  set.tmf_dir = dir / (name + "-tmf");
  fs::create_directories(set.tmf_dir);
  ArchiveSpec dialogue;
  for (int i = 0; set.bytes < text_bytes; ++i) {
    std::string entry = "D" + std::to_string(100 + i) + ".DOG";
    std::string bytes = BuildDog(DialogueSpec(i, lines)).bytes;
    set.bytes += bytes.size();
    dialogue.files.push_back({entry, std::move(bytes)});
  }
  // The game checks its version in QUEEN.JAS: a build refuses an archive without one.
  dialogue.files.push_back({"QUEEN.JAS", StandInQueenJas(dialogue.version)});
  WriteFile(set.path, BuildArchive(dialogue).bytes);
  const GameArchive archive = OpenArchive(set.path).archive;
  for (const ArchiveEntry& entry : archive.entries()) {
    if (entry.name == "QUEEN.JAS") continue;
    set.names.push_back(entry.name);
    LoadResult loaded = LoadDOG(archive.ReadEntry(entry.name).bytes, entry.name);
    for (MessageRow& row : loaded.table.rows) {
      if (!row.original_message.empty() && row.block != TextBlock::kCutscene) {
        row.new_message = Translated(std::string(row.original_message));
      } else {
        row.new_message = std::string(row.original_message);
      }
    }
    set.tmfs.push_back(BuildTmf(entry.name, loaded.table, TmfContent::kNewMessages));
    WriteFile((set.tmf_dir / (entry.name + ".tmf")).string(), set.tmfs.back());
  }
  return set;
}

const Archives& TheArchives() {
  static const Archives archives = [] {
    Archives a;
    // A folder of this run's own, so that two runs at once do not clear each other's files.
    const fs::path dir = fs::temp_directory_path() /
                         ("pemo-bench-gametext-" + std::to_string(static_cast<long>(getpid())));
    fs::remove_all(dir);
    fs::create_directories(dir / "text-tmf");
    a.dir = dir;
    ArchiveSpec text;
    for (GeneratedEntry& entry : GameShapedTextEntries()) {
      a.text_bytes += entry.bytes.size();
      text.files.push_back({entry.name, std::move(entry.bytes)});
    }
    text.files.push_back({"QUEEN.JAS", StandInQueenJas(text.version)});
    a.text_path = (dir / "text.1c").string();
    WriteFile(a.text_path, BuildArchive(text).bytes);

    const GameArchive text_archive = OpenArchive(a.text_path).archive;
    a.text_names = GameTextEntryNames(text_archive.table());
    const auto source = FileSource::Open(a.text_path).source;
    for (const std::string& name : a.text_names) {
      const GameText read = *ReadArchiveText(*source, text_archive.table(), name).text;
      GameTextTranslations translations;
      for (const GameString& string : read.strings) {
        translations[string.key] = Translated(string.text);
      }
      a.text_tmfs.push_back(BuildGameTextTmf(read, translations));
      WriteFile((dir / "text-tmf" / GameTextTmfName(name)).string(), a.text_tmfs.back());
    }
    a.largest = MakeDialogueSet(dir, "dialogue", kLargestDialogueLines, a.text_bytes);
    a.average = MakeDialogueSet(dir, "dialogue-average", kAverageDialogueLines, a.text_bytes);
    return a;
  }();
  // The files go when the run ends.
  static const struct Cleanup {
    fs::path dir;
    ~Cleanup() {
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
  } cleanup{archives.dir};
  return archives;
}

void Count(benchmark::State& state, std::uint64_t bytes, std::size_t entries) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["entries"] = static_cast<double>(entries);
  state.counters["entry_bytes"] = static_cast<double>(bytes);
  // What each entry costs: the text has many small entries where the dialogue has a few large.
  state.counters["time_per_entry"] = benchmark::Counter(
      static_cast<double>(entries),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ExtractText(benchmark::State& state) {
  const Archives& a = TheArchives();
  for (auto _ : state) {
    const GameArchive archive = OpenArchive(a.text_path).archive;
    const auto source = FileSource::Open(a.text_path).source;
    for (const GameTextReadResult& read :
         ReadArchiveTexts(*source, archive.table(), GameTextEntryNames(archive.table()))) {
      std::string tmf = BuildGameTextTmf(*read.text);
      benchmark::DoNotOptimize(tmf);
    }
  }
  Count(state, a.text_bytes, a.text_names.size());
}

void BM_ExtractDialogue(benchmark::State& state, DialogueSet Archives::*which) {
  const DialogueSet& set = TheArchives().*which;
  for (auto _ : state) {
    const GameArchive archive = OpenArchive(set.path).archive;
    const auto source = FileSource::Open(set.path).source;
    for (const std::string& name : set.names) {
      const ArchiveEntry& entry = *archive.table().Find(name);
      EntryBytesResult bytes = ReadEntryBytes(*source, archive.table(), entry);
      const LoadResult loaded =
          LoadDOG(std::make_shared<const std::string>(std::move(bytes.bytes)), entry.name);
      std::string tmf = BuildTmf(entry.name, loaded.table, TmfContent::kOriginalMessages);
      benchmark::DoNotOptimize(tmf);
    }
  }
  Count(state, set.bytes, set.names.size());
}

void BM_BuildText(benchmark::State& state) {
  const Archives& a = TheArchives();
  for (auto _ : state) {
    const GameArchive archive = OpenArchive(a.text_path).archive;
    const auto source = FileSource::Open(a.text_path).source;
    for (std::size_t i = 0; i < a.text_names.size(); ++i) {
      EntryTranslation translation =
          TranslateArchiveText(*source, archive.table(), a.text_names[i], a.text_tmfs[i]);
      if (!translation.ok()) state.SkipWithError("a text entry failed its checks");
      benchmark::DoNotOptimize(translation.bytes);
    }
  }
  Count(state, a.text_bytes, a.text_names.size());
}

void BM_BuildDialogue(benchmark::State& state, DialogueSet Archives::*which) {
  const DialogueSet& set = TheArchives().*which;
  for (auto _ : state) {
    const GameArchive archive = OpenArchive(set.path).archive;
    const auto source = FileSource::Open(set.path).source;
    for (std::size_t i = 0; i < set.names.size(); ++i) {
      EntryBytesResult bytes =
          ReadEntryBytes(*source, archive.table(), *archive.table().Find(set.names[i]));
      const std::string source = bytes.bytes;
      LoadResult loaded =
          LoadDOG(std::make_shared<const std::string>(std::move(bytes.bytes)), set.names[i]);
      MergeTmf(set.tmfs[i], set.names[i], loaded.table);
      int invalid = 0;
      for (const MessageRow& row : loaded.table.rows)
        invalid += ValidateMessage(row).valid() ? 0 : 1;
      if (invalid > 0) state.SkipWithError("a dialogue message failed its checks");
      CreateDogResult built = CreateDOG(source, loaded.header, loaded.table.rows);
      benchmark::DoNotOptimize(built.bytes);
    }
  }
  Count(state, set.bytes, set.names.size());
}

// The whole command a translator runs: the folder of translation files read, every file checked
// against its entry, the new archive written (flushed to the disk, as build writes it).
void BuildCommand(benchmark::State& state, const std::string& archive, const fs::path& folder,
                  std::uint64_t bytes, std::size_t entries) {
  const std::string target = (TheArchives().dir / "out.1c").string();
  for (auto _ : state) {
    std::ostringstream out;
    std::ostringstream err;
    if (batch::RunBatch({"build", archive, folder.string(), target}, out, err) != 0) {
      state.SkipWithError(err.str().c_str());
      break;
    }
  }
  Count(state, bytes, entries);
}

void BM_BuildCommandText(benchmark::State& state) {
  const Archives& a = TheArchives();
  BuildCommand(state, a.text_path, a.dir / "text-tmf", a.text_bytes, a.text_names.size());
}

void BM_BuildCommandDialogue(benchmark::State& state, DialogueSet Archives::*which) {
  const DialogueSet& set = TheArchives().*which;
  BuildCommand(state, set.path, set.tmf_dir, set.bytes, set.names.size());
}

// What the build command cannot do without: every translation file of the folder listed, opened
// and read through the folder's descriptor. The game's other text is 304 files where the
// dialogue is 17 (largest) or 49 (average), so this part of the command is paid per file.
void ReadFolder(benchmark::State& state, const fs::path& folder,
                const std::vector<std::string>& tmfs) {
  std::uint64_t bytes = 0;  // of the translation files
  for (const std::string& tmf : tmfs) bytes += tmf.size();
  for (auto _ : state) {
    FolderReader::OpenResult opened = FolderReader::Open(folder.string());
    if (!opened.folder) {
      state.SkipWithError(opened.error.c_str());
      break;
    }
    std::size_t read = 0;
    for (const std::string& name : opened.folder->RegularFileNames().names) {
      read += opened.folder->Read(name, (folder / name).string()).bytes.size();
    }
    benchmark::DoNotOptimize(read);
  }
  Count(state, bytes, tmfs.size());
}

void BM_ReadFolderText(benchmark::State& state) {
  const Archives& a = TheArchives();
  ReadFolder(state, a.dir / "text-tmf", a.text_tmfs);
}

void BM_ReadFolderDialogue(benchmark::State& state, DialogueSet Archives::*which) {
  const DialogueSet& set = TheArchives().*which;
  ReadFolder(state, set.tmf_dir, set.tmfs);
}

// The least any reading of the folder costs: every translation file opened and closed, nothing
// read. This is the kernel's price of a file, paid 304 times for the game's other text; on a
// machine where it is near the dialogue's whole build command, the command cannot come within
// twice the dialogue's.
void OpenFolderFiles(benchmark::State& state, const fs::path& folder, std::size_t entries) {
  const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  FolderReader::OpenResult opened = FolderReader::Open(folder.string());
  if (folder_fd < 0 || !opened.folder) {
    state.SkipWithError("cannot open the folder");
    if (folder_fd >= 0) ::close(folder_fd);
    return;
  }
  const std::vector<std::string> names = opened.folder->RegularFileNames().names;
  for (auto _ : state) {
    for (const std::string& name : names) {
      const int fd = ::openat(folder_fd, name.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
    }
  }
  ::close(folder_fd);
  Count(state, 0, entries);
}

void BM_OpenFolderText(benchmark::State& state) {
  const Archives& a = TheArchives();
  OpenFolderFiles(state, a.dir / "text-tmf", a.text_tmfs.size());
}

void BM_OpenFolderDialogue(benchmark::State& state, DialogueSet Archives::*which) {
  const DialogueSet& set = TheArchives().*which;
  OpenFolderFiles(state, set.tmf_dir, set.tmfs.size());
}

// "Dialogue/largest" is the comparison the text's work is held to; "Dialogue/average" the same
// work on dialogue files of the game's average size, for what a translator's own files cost.
BENCHMARK(BM_ExtractText)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExtractDialogue, largest, &Archives::largest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExtractDialogue, average, &Archives::average)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildText)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildDialogue, largest, &Archives::largest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildDialogue, average, &Archives::average)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildCommandText)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildCommandDialogue, largest, &Archives::largest)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildCommandDialogue, average, &Archives::average)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFolderText)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadFolderDialogue, largest, &Archives::largest)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadFolderDialogue, average, &Archives::average)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFolderText)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenFolderDialogue, largest, &Archives::largest)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenFolderDialogue, average, &Archives::average)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pemo
