// pemo-batch text: the game's other text (the strings file, the cutscenes, the credits) of an
// archive, out to one translation file per entry.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>

#include "archive/byte_source.h"
#include "archive/game_archive.h"
#include "batch_commands.h"
#include "batch_errors.h"
#include "command_arguments.h"
#include "game_files.h"
#include "game_text_kind.h"
#include "gametext_translation/archive_text.h"
#include "gametext_translation/game_text_tmf.h"
#include "output_folder.h"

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
  const ArchiveTable& table = opened.archive.table();
  // The text entries to extract, a part of found_names. The lists of file names and texts further
  // down follow its order, so one index serves for all of them.
  std::vector<std::string> names;
  std::vector<std::string> found_names;  // every entry the game finds
  for (const ArchiveEntry& entry : table.entries) {
    if (!GameFindsEntry(table, entry)) {
      // An entry the game never finds is mentioned only when it is text; others are passed over
      // silently, as they would not be extracted anyway.
      if (GameTextKindOfName(entry.name)) NoteEntryLeftOut(archive_path, entry, err);
      continue;
    }
    found_names.push_back(entry.name);
    if (GameTextKindOfName(entry.name)) names.push_back(entry.name);
  }
  if (names.empty()) {
    err << "pemo-batch: " << archive_path << ": the archive holds no strings file, cutscene or "
        << "credits file\n";
    return kExitFailed;
  }
  // Opened before the output folder is made, so an archive that cannot be opened here leaves the
  // folder untouched.
  FileSource::OpenResult source = FileSource::Open(archive_path);
  if (!source.source) {
    err << "pemo-batch: " << archive_path << ": cannot open: " << source.error << '\n';
    return kExitUsage;
  }
  std::optional<OutputFolder> folder = OutputFolder::Make(directory, err);
  if (!folder) return kExitUsage;
  // Built from every entry the game finds and not just the text ones, so the whole archive is
  // taken into account when a text entry gets its file name.
  const FileStems stems(found_names);
  // Work in the folder is never overwritten: a file already there stops the extraction first.
  std::vector<std::string> file_names;
  // Gathers all the files in the way before refusing, so the message can give their number as well
  // as an example.
  std::vector<std::string> taken;
  for (const std::string& name : names) {
    file_names.push_back(stems.Of(name) + ".tmf");
    std::error_code exists_ec;
    const std::string path = folder->PathOf(file_names.back());
    // symlink_status does not follow links, so a link whose target is gone still counts as a file
    // in the way. The error_code form keeps a failed look from throwing.
    if (fs::exists(fs::symlink_status(path, exists_ec))) taken.push_back(path);
  }
  if (!taken.empty()) {
    err << "pemo-batch: nothing written: "
        << Counted(static_cast<long long>(taken.size()), "translation file is",
                   "translation files are")
        << " there already, such as " << taken.front() << "; extract into an empty folder\n";
    return kExitFailed;
  }
  int claimed = kExitOk;
  // All names are claimed before the first write, so a refused claim leaves no half-made
  // extraction. The loop does not stop at a refusal, so each one can be reported, and the highest
  // code is returned.
  for (std::size_t i = 0; i < names.size(); ++i) {
    claimed = std::max(claimed, folder->Claim(file_names[i], names[i], err));
  }
  if (claimed != kExitOk) {
    err << "pemo-batch: nothing written\n";
    return claimed;
  }
  int failed = 0;
  int written = 0;
  int strings = 0;
  std::string wrote;  // what was written, told once it is on the disk
  // Must hold one result per name, in the order of names, because the loop below pairs them by
  // index.
  const std::vector<GameTextReadResult> texts = ReadArchiveTexts(*source.source, table, names);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const GameTextReadResult& read = texts[i];
    if (!read.ok()) {
      err << "pemo-batch: " << read.error.Message() << '\n';
      ++failed;
      continue;
    }
    // A failed write ends the run, unlike an entry that cannot be read, which is only counted in
    // failed. The lines gathered in wrote are then not printed.
    if (!folder->Write(file_names[i], BuildGameTextTmf(*read.text), err)) return kExitUsage;
    ++written;
    const std::size_t count = read.text->strings.size();
    strings += static_cast<int>(count);
    wrote += "wrote " + folder->PathOf(file_names[i]) + ": " +
             Counted(static_cast<long long>(count), "string", "strings") + '\n';
  }
  // Comes before anything is printed on out, so a failed flush does not follow a report of files
  // written.
  if (!folder->Flush(err)) return kExitUsage;
  out << wrote << Counted(written, "translation file", "translation files") << ", "
      << Counted(strings, "string", "strings");
  // With 3 files written and 1 entry unreadable the summary ends in "; 1 entry not extracted" and
  // the exit code is kExitFailed, though the 3 files stay.
  if (failed > 0) out << "; " << Counted(failed, "entry", "entries") << " not extracted";
  out << '\n';
  return failed == 0 ? kExitOk : kExitFailed;
}

}  // namespace

// Cutting off the first argument is possible because an empty list has already returned.
// ExtractText can then rely on both paths having been given.
int TextCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0] != "extract") {
    if (!args.empty()) err << "pemo-batch: unknown text command '" << args[0] << "'\n";
    err << kTextUsage;
    return kExitUsage;
  }
  static constexpr std::string_view kFiles[] = {"ARCHIVE", "OUTDIR"};
  const CommandArguments given =
      ParseCommandArguments(std::vector<std::string>(args.begin() + 1, args.end()), {}, kFiles);
  if (!given.ok()) {
    err << "pemo-batch: " << given.error << '\n' << kTextUsage;
    return kExitUsage;
  }
  return ExtractText(given.files[0], given.files[1], out, err);
}

}  // namespace pemo::batch
