// Extracting and building all of the game's other text from an archive of the game's shape (the
// 36 KB strings file, 301 cutscenes, two credits files), beside the same work on dialogue files
// of the same total size. Extracting: every entry read from the archive file and its translation
// file made. Building: every entry read, its translation file (every string changed) read,
// checked, and the entry rebuilt; and the build command as a whole. The text's work should stay
// within twice the dialogue's.
#include <benchmark/benchmark.h>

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

// A dialogue file of about the game's size, its lines varied by seed.
DogSpec DialogueSpec(int seed) {
  DogSpec spec;
  spec.level_count = 6;
  for (int i = 0; i < 60; ++i) {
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

struct Archives {
  fs::path dir;
  std::string text_path;
  std::string dialogue_path;
  std::uint64_t text_bytes = 0;      // of the text entries
  std::uint64_t dialogue_bytes = 0;  // of the dialogue entries
  std::vector<std::string> dialogue_names;
  std::vector<std::string> text_names;
  // The translation files, every string changed, by entry.
  std::vector<std::string> text_tmfs;
  std::vector<std::string> dialogue_tmfs;
};

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

const Archives& TheArchives() {
  static const Archives archives = [] {
    Archives a;
    const fs::path dir = fs::temp_directory_path() / "pemo-bench-gametext";
    fs::remove_all(dir);
    fs::create_directories(dir / "text-tmf");
    fs::create_directories(dir / "dialogue-tmf");
    a.dir = dir;
    ArchiveSpec text;
    for (GeneratedEntry& entry : GameShapedTextEntries()) {
      a.text_bytes += entry.bytes.size();
      text.files.push_back({entry.name, std::move(entry.bytes)});
    }
    ArchiveSpec dialogue;
    for (int i = 0; a.dialogue_bytes < a.text_bytes; ++i) {
      std::string name = "D" + std::to_string(100 + i) + ".DOG";
      std::string bytes = BuildDog(DialogueSpec(i)).bytes;
      a.dialogue_bytes += bytes.size();
      dialogue.files.push_back({name, std::move(bytes)});
    }
    // The game checks its version in QUEEN.JAS: a build refuses an archive without one.
    text.files.push_back({"QUEEN.JAS", StandInQueenJas(text.version)});
    dialogue.files.push_back({"QUEEN.JAS", StandInQueenJas(dialogue.version)});
    a.text_path = (dir / "text.1c").string();
    a.dialogue_path = (dir / "dialogue.1c").string();
    WriteFile(a.text_path, BuildArchive(text).bytes);
    WriteFile(a.dialogue_path, BuildArchive(dialogue).bytes);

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
    const GameArchive dialogue_archive = OpenArchive(a.dialogue_path).archive;
    for (const ArchiveEntry& entry : dialogue_archive.entries()) {
      if (entry.name == "QUEEN.JAS") continue;
      a.dialogue_names.push_back(entry.name);
      LoadResult loaded = LoadDOG(dialogue_archive.ReadEntry(entry.name).bytes, entry.name);
      for (MessageRow& row : loaded.table.rows) {
        if (!row.original_message.empty() && row.block != TextBlock::kCutscene) {
          row.new_message = Translated(std::string(row.original_message));
        } else {
          row.new_message = std::string(row.original_message);
        }
      }
      a.dialogue_tmfs.push_back(BuildTmf(entry.name, loaded.table, TmfContent::kNewMessages));
      WriteFile((dir / "dialogue-tmf" / (entry.name + ".tmf")).string(), a.dialogue_tmfs.back());
    }
    return a;
  }();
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

void BM_ExtractDialogue(benchmark::State& state) {
  const Archives& a = TheArchives();
  for (auto _ : state) {
    const GameArchive archive = OpenArchive(a.dialogue_path).archive;
    const auto source = FileSource::Open(a.dialogue_path).source;
    for (const std::string& name : a.dialogue_names) {
      const ArchiveEntry& entry = *archive.table().Find(name);
      EntryBytesResult bytes = ReadEntryBytes(*source, archive.table(), entry);
      const LoadResult loaded =
          LoadDOG(std::make_shared<const std::string>(std::move(bytes.bytes)), entry.name);
      std::string tmf = BuildTmf(entry.name, loaded.table, TmfContent::kOriginalMessages);
      benchmark::DoNotOptimize(tmf);
    }
  }
  Count(state, a.dialogue_bytes, a.dialogue_names.size());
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

void BM_BuildDialogue(benchmark::State& state) {
  const Archives& a = TheArchives();
  for (auto _ : state) {
    const GameArchive archive = OpenArchive(a.dialogue_path).archive;
    const auto source = FileSource::Open(a.dialogue_path).source;
    for (std::size_t i = 0; i < a.dialogue_names.size(); ++i) {
      EntryBytesResult bytes =
          ReadEntryBytes(*source, archive.table(), *archive.table().Find(a.dialogue_names[i]));
      const std::string source = bytes.bytes;
      LoadResult loaded =
          LoadDOG(std::make_shared<const std::string>(std::move(bytes.bytes)), a.dialogue_names[i]);
      MergeTmf(a.dialogue_tmfs[i], a.dialogue_names[i], loaded.table);
      int invalid = 0;
      for (const MessageRow& row : loaded.table.rows)
        invalid += ValidateMessage(row).valid() ? 0 : 1;
      if (invalid > 0) state.SkipWithError("a dialogue message failed its checks");
      CreateDogResult built = CreateDOG(source, loaded.header, loaded.table.rows);
      benchmark::DoNotOptimize(built.bytes);
    }
  }
  Count(state, a.dialogue_bytes, a.dialogue_names.size());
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

void BM_BuildCommandDialogue(benchmark::State& state) {
  const Archives& a = TheArchives();
  BuildCommand(state, a.dialogue_path, a.dir / "dialogue-tmf", a.dialogue_bytes,
               a.dialogue_names.size());
}

// What the build command cannot do without: every translation file of the folder listed, opened
// and read through the folder's descriptor. The game's other text is 304 files where the
// dialogue is 17, so this part of the command is paid per file.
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

void BM_ReadFolderDialogue(benchmark::State& state) {
  const Archives& a = TheArchives();
  ReadFolder(state, a.dir / "dialogue-tmf", a.dialogue_tmfs);
}

BENCHMARK(BM_ExtractText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractDialogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildDialogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildCommandText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildCommandDialogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFolderText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFolderDialogue)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pemo
