// pemo-batch archive list, extract and pack: the game's data archive without the window.
#include <filesystem>
#include <ostream>

#include "archive/archive_language.h"
#include "archive/archive_rebuild.h"
#include "archive/game_archive.h"
#include "archive/game_checks.h"
#include "batch_commands.h"
#include "dialogue/speakers.h"
#include "files/file_io.h"
#include "files/file_names.h"
#include "game_files.h"
#include "language_option.h"
#include "progress_line.h"

namespace pemo::batch {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kArchiveUsage =
    "usage: pemo-batch archive list ARCHIVE [--dialogue]\n"
    "       pemo-batch archive extract ARCHIVE OUTDIR [NAME...]\n"
    "       pemo-batch archive pack ARCHIVE OUT FILE.DOG... [--language L]\n";

// Usage text goes to err, so out carries only results, and the returned code lets a caller reject
// its arguments in one statement.
int Usage(std::ostream& err) {
  err << kArchiveUsage;
  return kExitUsage;
}

// The archive is filled in only when exit_code is kExitOk, so callers test the code before they
// touch it.
struct Opened {
  int exit_code = kExitOk;
  GameArchive archive;
};

// Prints the reason for a failure itself, so a caller only passes exit_code on and adds no message
// of its own.
Opened Open(const std::string& path, std::ostream& err) {
  Opened opened;
  OpenArchiveResult result = OpenArchive(path);
  if (!result.ok()) {
    err << "pemo-batch: " << path << ": " << result.problem.message << '\n';
    opened.exit_code = ExitCodeFor(result.problem);
    return opened;
  }
  opened.archive = std::move(result.archive);
  return opened;
}

int List(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> files;
  bool dialogue = false;
  for (const std::string& arg : args) {
    // The option may stand before or after the archive. A lone "-" counts as a file name, while an
    // empty word or any other word starting with a dash ends in the usage text.
    if (arg == "--dialogue") {
      dialogue = true;
    } else if (arg.empty() || (arg[0] == '-' && arg != "-")) {
      return Usage(err);
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 1) return Usage(err);
  const Opened opened = Open(files[0], err);
  if (opened.exit_code != kExitOk) return opened.exit_code;

  std::string text;
  if (!dialogue) {
    text = "name\toffset\tsize\n";
    for (const ArchiveEntry& entry : opened.archive.entries()) {
      // Names are escaped because a raw tab or line feed in one would break the row into extra
      // cells or lines.
      text += EscapeCell(entry.name) + '\t' + std::to_string(entry.offset) + '\t' +
              std::to_string(entry.size) + '\n';
    }
    out << text;
    return kExitOk;
  }
  int code = kExitOk;
  text = "name\toffset\tsize\tmessages\tcharacter\n";
  // Problems are collected apart from the table, so a damaged dialogue file still gets its row and
  // the listing runs to the end.
  std::string problems;
  for (const DialogueFileInfo& info : opened.archive.DialogueFiles()) {
    const ArchiveEntry& entry = info.entry;
    text += EscapeCell(entry.name) + '\t' + std::to_string(entry.offset) + '\t' +
            std::to_string(entry.size) + '\t' + std::to_string(info.message_count) + '\t' +
            IdentifyCharacterByName(entry.name).character_name + '\n';
    if (!info.problem.ok()) {
      problems += "pemo-batch: " + files[0] + ": " + info.problem.message + '\n';
      // The code for unreadable input outranks the others, and otherwise the first failure stays.
      // Files giving 1, 2, 1 in turn move code from 0 to 1 to 2, and the last 1 leaves it at 2.
      if (ExitCodeFor(info.problem) == kExitUsage || code == kExitOk) {
        code = ExitCodeFor(info.problem);
      }
    }
  }
  out << text;
  // Flushed before err is written, so the table comes ahead of the problems when both streams
  // reach the same terminal.
  out.flush();
  err << problems;
  return code;
}

// With only an archive and a folder, the dialogue files are taken; further arguments name the
// exact entries to take instead. Names are resolved before the folder is created, so a misspelt
// one leaves the disk untouched.
int Extract(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2 || args[0].empty() || args[1].empty()) return Usage(err);
  for (const std::string& arg : args) {
    if (arg.empty() || (arg[0] == '-' && arg != "-")) return Usage(err);
  }
  const Opened opened = Open(args[0], err);
  if (opened.exit_code != kExitOk) return opened.exit_code;
  const GameArchive& archive = opened.archive;

  // These point at entries of the opened archive and are used until the last file is written, so
  // opened has to stay in scope.
  std::vector<const ArchiveEntry*> wanted;
  if (args.size() == 2) {
    for (const ArchiveEntry& entry : archive.entries()) {
      if (IsDialogueFileName(entry.name)) wanted.push_back(&entry);
    }
  } else {
    // The loop runs on after a miss so that one run reports every unknown name.
    bool missing = false;
    for (std::size_t i = 2; i < args.size(); ++i) {
      const ArchiveEntry* entry = archive.table().Find(args[i]);
      if (entry == nullptr) {
        err << "pemo-batch: " << args[0] << ": has no entry " << args[i] << '\n';
        missing = true;
      } else {
        wanted.push_back(entry);
      }
    }
    if (missing) {
      err << "pemo-batch: nothing written\n";
      return kExitFailed;
    }
  }

  const fs::path folder(args[1]);
  std::error_code ec;
  // The error code is not examined here, because the is_directory test below settles both cases: a
  // folder that already existed passes, and one that could not be made does not.
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) {
    err << "pemo-batch: " << args[1] << ": not a folder\n";
    return kExitUsage;
  }
  // Opened once and shared by all the reads below.
  FileSource::OpenResult file = FileSource::Open(archive.path());
  if (!file.source) {
    err << "pemo-batch: " << args[0] << ": cannot read: " << file.error << '\n';
    return kExitUsage;
  }
  ProgressLine progress(err);
  std::size_t done = 0;
  for (const ArchiveEntry* entry : wanted) {
    progress.Update("extracting", done++, wanted.size());
    const EntryBytesResult bytes = ReadEntryBytes(*file.source, archive.table(), *entry);
    if (!bytes.ok()) {
      // The progress line is cleared first, or the message would land on the same terminal line.
      progress.Clear();
      err << "pemo-batch: " << args[0] << ": " << bytes.problem.message << '\n';
      // The first failure ends the run; files written before it stay in the folder.
      return ExitCodeFor(bytes.problem);
    }
    const std::string target = (folder / entry->name).string();
    if (auto error = WriteFileAtomically(target, bytes.bytes)) {
      progress.Clear();
      err << "pemo-batch: " << target << ": cannot write: " << *error << '\n';
      return kExitUsage;
    }
  }
  progress.Clear();
  out << "wrote " << wanted.size() << " files to " << args[1] << '\n';
  return kExitOk;
}

// Takes args by value because the language option is removed from it, which leaves source, target
// and files at fixed positions.
int Pack(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
  const LanguageOption language = TakeLanguageOption(args);
  if (!language.ok()) {
    err << "pemo-batch: " << language.error << '\n';
    return Usage(err);
  }
  // Source, target and at least one replacement file.
  if (args.size() < 3) return Usage(err);
  for (const std::string& arg : args) {
    if (arg.empty() || (arg[0] == '-' && arg != "-")) return Usage(err);
  }
  const std::string& source = args[0];
  const std::string& target = args[1];
  std::vector<ArchiveReplacement> replacements;
  for (std::size_t i = 2; i < args.size(); ++i) {
    FileReadResult file = ReadFileBytes(args[i]);
    if (!file.ok) {
      err << "pemo-batch: " << args[i] << ": cannot open: " << file.error << '\n';
      return kExitUsage;
    }
    // Only the last part of the path names the entry: work/A.DOG replaces the entry A.DOG.
    replacements.push_back({fs::path(args[i]).filename().string(), std::move(file.bytes)});
  }
  // Opened before the rebuild, so its table still gives the source's language letter afterwards,
  // even when target is the source itself.
  const Opened opened = Open(source, err);
  if (opened.exit_code != kExitOk) return opened.exit_code;
  // Without the language option this holds no letter, and the rebuild keeps the one the source
  // has.
  const std::optional<char> letter = LanguageLetterFor(language);
  ProgressLine progress(err);
  const RebuildResult rebuilt = RebuildArchiveFile(
      source, target, replacements,
      [&](std::uint64_t done, std::uint64_t total) {
        progress.Update("writing " + target, done, total);
      },
      WriteDurability::kSynced, letter);
  progress.Clear();
  if (!rebuilt.ok()) {
    std::string named = rebuilt.problem.error == ArchiveError::kCannotWrite ? target : source;
    // A problem with an entry one of the given files replaces is that file's: name it, not the
    // source archive, whose own entry is fine.
    for (std::size_t i = 0; i < replacements.size(); ++i) {
      if (!rebuilt.problem.entry.empty() &&
          AsciiUpper(replacements[i].name) == AsciiUpper(rebuilt.problem.entry)) {
        // The files start at the third argument, so replacements[0] came from args[2] and
        // replacements[1] from args[3].
        named = args[i + 2];
      }
    }
    err << "pemo-batch: " << named << ": " << rebuilt.problem.message << '\n';
    return ExitCodeFor(rebuilt.problem);
  }
  NoteKeptLanguage(language, ArchiveLanguageLetter(opened.archive.table()), target, err);
  out << "wrote " << target << ": " << replacements.size() << " entries replaced, " << rebuilt.size
      << " bytes\n";
  return kExitOk;
}

}  // namespace

// Drops the subcommand word before calling its function, so those functions count their arguments
// from the archive path. Help that was asked for goes to out with success; help after a mistake
// goes to err.
int ArchiveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Usage(err);
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "--help" || args[0] == "-h") {
    if (!rest.empty()) return Usage(err);
    out << kArchiveUsage;
    return kExitOk;
  }
  if (args[0] == "list") return List(rest, out, err);
  if (args[0] == "extract") return Extract(rest, out, err);
  if (args[0] == "pack") return Pack(rest, out, err);
  err << "pemo-batch: unknown archive command '" << args[0] << "'\n";
  return Usage(err);
}

}  // namespace pemo::batch
