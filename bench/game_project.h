// What the benchmarks over a translation project of the game's shape share: the generated
// archive (7,671 entries, 54 MB, 377 of them with text) and a new project of it, in a folder of
// this run's own that goes when the run ends, and its entries translated as an editor writes them.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "gametext_translation/game_text_tmf.h"
#include "project/project_creation.h"
#include "project/project_model.h"
#include "tmf/tmf_writer.h"
#include "tools/archive_builder/archive_builder.h"

namespace pemo::bench {

// A folder removed with everything in it when the object goes.
struct RunFolder {
  std::filesystem::path dir;
  ~RunFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

struct GameProjectFiles {
  std::filesystem::path dir;  // the run's folder
  std::string archive;
  std::string folder;  // the project's
};

// The archive and a French project of it in a folder named after `what` and this process, so
// that two runs at once do not clear each other's files.
inline GameProjectFiles MakeGameProject(std::string_view what) {
  namespace fs = std::filesystem;
  GameProjectFiles p;
  p.dir = fs::temp_directory_path() /
          ("pemo-bench-" + std::string(what) + "-" + std::to_string(static_cast<long>(getpid())));
  fs::remove_all(p.dir);
  fs::create_directories(p.dir);
  p.archive = (p.dir / "game.1c").string();
  p.folder = (p.dir / "project").string();
  std::ofstream archive(p.archive, std::ios::binary | std::ios::trunc);
  if (!WriteArchive(GameShapedArchiveSpec(), archive).ok) std::abort();
  archive.close();
  if (!CreateProject({p.archive, p.folder, GameLanguage::kFrench}).ok()) std::abort();
  return p;
}

// A translation changes every text: other words, a few bytes longer.
inline std::string Translated(std::string_view text) { return std::string(text) + " (fr)"; }

struct TranslatedEntry {
  int messages = 0;
  std::uint64_t text_bytes = 0;  // originals and translations
};

// Every message of the entry translated, its translation file written as an editor writes it
// (the cutscene file name of a dialogue file left as it is).
inline TranslatedEntry TranslateEntry(const ProjectModel& model, std::size_t entry) {
  TranslatedEntry done;
  const ProjectEntry& row = model.entries()[entry];
  std::string bytes;
  if (const MessageTable* messages = model.Messages(entry)) {
    MessageTable table = *messages;
    for (MessageRow& message : table.rows) {
      if (message.real_index == 0 || message.block == TextBlock::kCutscene) continue;
      message.new_message = Translated(message.original_message);
      done.text_bytes += message.original_message.size() + message.new_message.size();
      ++done.messages;
    }
    bytes = BuildTmf(row.name, table, TmfContent::kNewMessages);
  } else if (const GameText* text = model.Text(entry)) {
    GameTextTranslations translations;
    for (const GameString& string : text->strings) {
      translations[string.key] = Translated(string.text);
      done.text_bytes += string.text.size() + translations[string.key].size();
      ++done.messages;
    }
    bytes = BuildGameTextTmf(*text, translations);
  } else {
    return done;
  }
  std::ofstream out(row.translation_file, std::ios::binary | std::ios::trunc);
  out << bytes;
  return done;
}

}  // namespace pemo::bench
