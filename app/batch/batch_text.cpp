// pemo-batch text: the game's other text (the strings file, the cutscenes, the credits) of an
// archive, out to one translation file per entry.
#include <filesystem>
#include <map>
#include <ostream>

#include "archive/byte_source.h"
#include "archive/game_archive.h"
#include "batch_commands.h"
#include "files/file_io.h"
#include "game_text_kind.h"
#include "gametext_translation/archive_text.h"
#include "gametext_translation/game_text_tmf.h"

namespace pemo::batch {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTextUsage = "usage: pemo-batch text extract ARCHIVE OUTDIR\n";

// Writes one translation file per text entry into a folder that holds none of them yet; an entry
// that cannot be read is reported and the others are still written.
int ExtractText(const std::string& archive_path, const std::string& directory, std::ostream& out,
                std::ostream& err) {
  const OpenArchiveResult opened = OpenArchive(archive_path);
  if (!opened.ok()) {
    err << "pemo-batch: " << archive_path << ": " << opened.problem.message << '\n';
    return opened.problem.error == ArchiveError::kCannotRead ? kExitUsage : kExitFailed;
  }
  const std::vector<std::string> names = GameTextEntryNames(opened.archive.table());
  if (names.empty()) {
    err << "pemo-batch: " << archive_path << ": the archive holds no strings file, cutscene or "
        << "credits file\n";
    return kExitFailed;
  }
  FileSource::OpenResult source = FileSource::Open(archive_path);
  if (!source.source) {
    err << "pemo-batch: " << archive_path << ": cannot open: " << source.error << '\n';
    return kExitUsage;
  }
  std::error_code ec;
  fs::create_directories(directory, ec);
  if (ec || !fs::is_directory(directory)) {
    err << "pemo-batch: " << directory << ": cannot make the folder"
        << (ec ? ": " + ec.message() : std::string()) << '\n';
    return kExitUsage;
  }
  // A cutscene of a dialogue file's name keeps its extension in its file's name.
  const auto file_name_of = [&](const std::string& name) {
    return TextFileStem(name,
                        [&](std::string_view other) {
                          return opened.archive.table().Find(other) != nullptr;
                        }) +
           ".tmf";
  };
  // Work in the folder is never overwritten: a file already there stops the extraction first.
  std::vector<std::string> taken;
  for (const std::string& name : names) {
    std::error_code exists_ec;
    const fs::path path = fs::path(directory) / file_name_of(name);
    if (fs::exists(fs::symlink_status(path, exists_ec))) taken.push_back(path.string());
  }
  if (!taken.empty()) {
    err << "pemo-batch: nothing written: " << taken.size()
        << " translation files are there already, such as " << taken.front()
        << "; extract into an empty folder\n";
    return kExitFailed;
  }
  int failed = 0;
  int written = 0;
  int strings = 0;
  std::map<std::string, std::string> entry_of_file;  // two entries must not share a file
  const std::vector<GameTextReadResult> texts =
      ReadArchiveTexts(*source.source, opened.archive.table(), names);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    const GameTextReadResult& read = texts[i];
    if (!read.ok()) {
      err << "pemo-batch: " << read.error.Message() << '\n';
      ++failed;
      continue;
    }
    const std::string file_name = file_name_of(name);
    const auto [previous, inserted] = entry_of_file.try_emplace(file_name, name);
    if (!inserted) {
      err << "pemo-batch: " << name << ": not written: its translation file " << file_name << " is "
          << previous->second << "'s\n";
      ++failed;
      continue;
    }
    const std::string path = (fs::path(directory) / file_name).string();
    // Left to the system's cache: every file is new and can be extracted again, and a flush for
    // each of some 300 files would take seconds.
    if (auto error =
            WriteFileAtomically(path, BuildGameTextTmf(*read.text), WriteDurability::kCached)) {
      err << "pemo-batch: " << path << ": cannot write: " << *error << '\n';
      return kExitUsage;
    }
    ++written;
    strings += static_cast<int>(read.text->strings.size());
    const std::size_t count = read.text->strings.size();
    out << "wrote " << path << ": " << count << (count == 1 ? " string\n" : " strings\n");
  }
  out << written << " translation files, " << strings << " strings";
  if (failed > 0) out << "; " << failed << " entries not extracted";
  out << '\n';
  return failed == 0 ? kExitOk : kExitFailed;
}

}  // namespace

int TextCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 3 && args[0] == "extract" && !args[1].empty() && !args[2].empty()) {
    return ExtractText(args[1], args[2], out, err);
  }
  err << kTextUsage;
  return kExitUsage;
}

}  // namespace pemo::batch
