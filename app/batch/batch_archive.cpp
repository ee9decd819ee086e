// pemo-batch archive list, extract and pack: the game's data archive without the window.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>

#include "archive/archive_language.h"
#include "archive/archive_rebuild.h"
#include "archive/game_archive.h"
#include "archive/game_checks.h"
#include "batch_commands.h"
#include "batch_errors.h"
#include "command_arguments.h"
#include "dialogue/speakers.h"
#include "files/file_io.h"
#include "files/file_names.h"
#include "game_files.h"
#include "gametext/game_text.h"
#include "language_option.h"
#include "output_folder.h"
#include "progress_line.h"

namespace pemo::batch {
namespace {

namespace fs = std::filesystem;

// One text serves both cases: Usage sends it to err after a mistake, and ArchiveCommand sends it
// to out when help was asked for.
constexpr std::string_view kArchiveUsage =
    "usage: pemo-batch archive list ARCHIVE [--dialogue]\n"
    "       pemo-batch archive extract ARCHIVE OUTDIR [NAME...]\n"
    "       pemo-batch archive pack ARCHIVE OUT FILE.DOG[=ENTRY]... [--language L]\n";

// Returns the exit code as well as printing, so that a caller can report and leave in one return
// statement.
int Usage(std::ostream& err) {
  err << kArchiveUsage;
  return kExitUsage;
}

// The reason goes first, on its own line, and the usage text follows through the overload above.
int Usage(const std::string& error, std::ostream& err) {
  err << "pemo-batch: " << error << '\n';
  return Usage(err);
}

// What Open hands back: archive holds something to use when exit_code is kExitOk, and is otherwise
// left as constructed, so callers test the code first.
struct Opened {
  int exit_code = kExitOk;
  GameArchive archive;
};

// Opens the archive at path. The message of a failure is written here, so the callers just pass
// exit_code on and add no message of their own.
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

// Prints one of two tables. The plain one takes its rows from the archive's entries as stored;
// --dialogue takes them from DialogueFiles, leaves out those the game does not find and may end
// with a failing code although the table was printed.
int List(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  static constexpr OptionSpec kOptions[] = {{"--dialogue"}};
  static constexpr std::string_view kFiles[] = {"ARCHIVE"};
  const CommandArguments given = ParseCommandArguments(args, kOptions, kFiles);
  // The arguments are indexed below, so a failed parse has to leave here.
  if (!given.ok()) return Usage(given.error, err);
  const std::string& path = given.files[0];
  const Opened opened = Open(path, err);
  if (opened.exit_code != kExitOk) return opened.exit_code;

  std::string text;
  if (!given.Has("--dialogue")) {
    text = "name\toffset\tsize\n";
    for (const ArchiveEntry& entry : opened.archive.entries()) {
      text += EscapeCell(entry.name) + '\t' + std::to_string(entry.offset) + '\t' +
              std::to_string(entry.size) + '\n';
    }
    out << text;
    return kExitOk;
  }
  int code = kExitOk;
  text = "name\toffset\tsize\tmessages\tcharacter\n";
  // Problems are held back until the table is out, so that the two do not mix where both streams
  // go to one terminal.
  std::ostringstream problems;
  for (const DialogueFileInfo& info : opened.archive.DialogueFiles()) {
    const ArchiveEntry& entry = info.entry;
    // An entry left out gets a note and no row, and the exit code stays as it was.
    if (!GameFindsEntry(opened.archive.table(), entry)) {
      NoteEntryLeftOut(path, entry, problems);
      continue;
    }
    // The row is written before the file's problem is looked at, so a file with a problem is still
    // listed, with the message count DialogueFiles gave it.
    text += EscapeCell(entry.name) + '\t' + std::to_string(entry.offset) + '\t' +
            std::to_string(entry.size) + '\t' + std::to_string(info.message_count) + '\t' +
            IdentifyCharacterByName(entry.name).character_name + '\n';
    if (!info.problem.ok()) {
      problems << "pemo-batch: " << path << ": " << info.problem.message << '\n';
      // Keeps the worst code: kExitUsage replaces whatever stands, another code just kExitOk.
      // Files ending in kExitFailed, kExitUsage, kExitFailed leave kExitUsage.
      if (ExitCodeFor(info.problem) == kExitUsage || code == kExitOk) {
        code = ExitCodeFor(info.problem);
      }
    }
  }
  out << text;
  // Flushed before the problems are written, or the buffered table could come out after them.
  out.flush();
  err << problems.view();
  return code;
}

// The entry stored under name: as the game finds it, else of exactly that name (one the game
// never finds, which a listing still shows).
const ArchiveEntry* FindStored(const ArchiveTable& table, std::string_view name) {
  // The game's own lookup goes first: where it finds an entry for the name, the exact comparison
  // below is not reached.
  if (const ArchiveEntry* entry = table.Find(name)) return entry;
  for (const ArchiveEntry& entry : table.entries) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

// Works in stages: choose the entries, claim their file names in the output folder, open the
// archive for reading, then write. A name that is missing or cannot be claimed thus ends the
// command before the first entry is written.
int Extract(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  static constexpr std::string_view kFiles[] = {"ARCHIVE", "OUTDIR"};
  // more_files lets entry names follow the two files listed, so given.files holds two or more from
  // here on.
  const CommandArguments given = ParseCommandArguments(args, {}, kFiles, /*more_files=*/true);
  if (!given.ok()) return Usage(given.error, err);
  const std::string& archive_path = given.files[0];
  const Opened opened = Open(archive_path, err);
  if (opened.exit_code != kExitOk) return opened.exit_code;
  const GameArchive& archive = opened.archive;

  // Points into the table owned by opened, which is const and outlives this list. Being addresses,
  // the pointers also tell whether an entry was chosen already.
  std::vector<const ArchiveEntry*> wanted;
  // No names were given, just ARCHIVE and OUTDIR: take the dialogue files the game finds, and note
  // those it does not.
  if (given.files.size() == 2) {
    for (const ArchiveEntry& entry : archive.entries()) {
      if (!IsDialogueFileName(entry.name)) continue;
      if (GameFindsEntry(archive.table(), entry)) {
        wanted.push_back(&entry);
      } else {
        NoteEntryLeftOut(archive_path, entry, err);
      }
    }
  } else {
    bool missing = false;
    // Names start at index 2. The loop goes on after a missing one, so that a single run reports
    // them all.
    for (std::size_t i = 2; i < given.files.size(); ++i) {
      const ArchiveEntry* entry = FindStored(archive.table(), given.files[i]);
      if (entry == nullptr) {
        err << "pemo-batch: " << archive_path << ": has no entry " << given.files[i] << '\n';
        // An entry named twice is taken once; a second time it would claim its own file name
        // again.
        missing = true;
      } else if (std::find(wanted.begin(), wanted.end(), entry) == wanted.end()) {
        wanted.push_back(entry);
      }
    }
    if (missing) {
      err << "pemo-batch: nothing written\n";
      return kExitFailed;
    }
  }

  std::optional<OutputFolder> folder = OutputFolder::Make(given.files[1], err);
  if (!folder) return kExitUsage;
  // Every file's name is taken before the first is written.
  int claimed = kExitOk;
  for (const ArchiveEntry* entry : wanted) {
    // The larger code wins and the loop does not stop, so each entry gets its claim and its
    // message. This relies on kExitOk being the smallest code and kExitUsage the largest.
    claimed = std::max(claimed, folder->Claim(entry->name, entry->name, err));
  }
  if (claimed != kExitOk) {
    err << "pemo-batch: nothing written\n";
    return claimed;
  }
  // Opened once here and shared by the reads below, instead of once for each entry.
  FileSource::OpenResult file = FileSource::Open(archive.path());
  if (!file.source) {
    err << "pemo-batch: " << archive_path << ": cannot read: " << file.error << '\n';
    return kExitUsage;
  }
  ProgressLine progress(err);
  std::size_t done = 0;
  for (const ArchiveEntry* entry : wanted) {
    // Counts the entries finished so far: for three entries it shows 0, 1 and 2 of 3.
    progress.Update("extracting", done++, wanted.size());
    const EntryBytesResult bytes = ReadEntryBytes(*file.source, archive.table(), *entry);
    if (!bytes.ok()) {
      progress.Clear();
      err << "pemo-batch: " << archive_path << ": " << bytes.problem.message << '\n';
      return ExitCodeFor(bytes.problem);
    }
    // The progress line is on err too, and Write may print there, so it is cleared first.
    progress.Clear();
    if (!folder->Write(entry->name, bytes.bytes, err)) return kExitUsage;
  }
  progress.Clear();
  // The line telling of success must wait for this: a failed flush ends the command without it.
  if (!folder->Flush(err)) return kExitUsage;
  out << "wrote " << Counted(static_cast<long long>(wanted.size()), "file", "files") << " to "
      << folder->path() << '\n';
  return kExitOk;
}

// A file given to pack and the entry it replaces: FILE=ENTRY, or FILE for the entry of its name.
// A file whose own name holds "=" is given as FILE=ENTRY.
ArchiveReplacement ReplacementNamed(const std::string& arg, std::string& path) {
  // The last "=" divides, so "a=b.dog=X.DOG" gives the path "a=b.dog" and the entry "X.DOG". With
  // nothing before or after it, or with a "/" after it as in "v=2/A.DOG", the whole argument is
  // the path. The bytes stay empty until Pack fills them.
  const std::size_t equals = arg.rfind('=');
  if (equals != std::string::npos && equals > 0 && equals + 1 < arg.size() &&
      arg.find('/', equals) == std::string::npos) {
    path = arg.substr(0, equals);
    return {arg.substr(equals + 1), {}};
  }
  path = arg;
  return {fs::path(arg).filename().string(), {}};
}

// Reads and checks the replacement files before it opens the archive, so a bad file ends the
// command before RebuildArchiveFile can touch the target.
int Pack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  static constexpr OptionSpec kOptions[] = {{"--language", true}};
  static constexpr std::string_view kFiles[] = {"ARCHIVE", "OUT", "FILE.DOG"};
  const CommandArguments given = ParseCommandArguments(args, kOptions, kFiles, /*more_files=*/true);
  if (!given.ok()) return Usage(given.error, err);
  const LanguageOption language = LanguageOptionOf(given);
  if (!language.ok()) return Usage(language.error, err);
  const std::string& source = given.files[0];
  const std::string& target = given.files[1];
  std::vector<ArchiveReplacement> replacements;
  std::vector<std::string> paths;  // of each replacement's file
  for (std::size_t i = 2; i < given.files.size(); ++i) {
    std::string path;
    ArchiveReplacement replacement = ReplacementNamed(given.files[i], path);
    FileReadResult file = ReadFileBytes(path);
    if (!file.ok) {
      err << FileFailureLine(path, "cannot open", file.error);
      return kExitUsage;
    }
    // The game reads a strings file, a cutscene or a credits file by its layout: one its reader
    // does not take (a cutscene cut short, a strings file with lines lost) would not play as
    // meant.
    if (GameTextKindOfName(replacement.name)) {
      // The entry's name decides the reader, not the file's: draft.txt given for a strings entry
      // is checked as strings.
      const GameTextReadResult read = ReadGameText(replacement.name, file.bytes);
      if (!read.ok()) {
        err << "pemo-batch: " << path << ": " << read.error.Message()
            << "; the game would not read it as meant\n";
        return kExitFailed;
      }
    }
    // Moved after the check above, which still reads file.bytes. The replacement and its path are
    // then added together, so one index serves both lists when a problem is reported.
    replacement.bytes = std::move(file.bytes);
    replacements.push_back(std::move(replacement));
    paths.push_back(std::move(path));
  }
  const Opened opened = Open(source, err);
  if (opened.exit_code != kExitOk) return opened.exit_code;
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
    // A problem with an entry one of the given files replaces is that file's: name it, not the
    // source archive, whose own entry is fine.
    std::optional<std::size_t> file;
    // The callback does two jobs: it returns the path to name in the message, and it leaves that
    // file's index in file for the hint below. If no replacement matches, file stays empty.
    const std::string named = RebuildProblemFile(
        rebuilt.problem, source, target, [&](std::string_view entry) -> std::optional<std::string> {
          for (std::size_t i = 0; i < replacements.size(); ++i) {
            // Compared without regard to ASCII case, so a file a.dog is found for an entry A.DOG.
            // The first match wins.
            if (AsciiUpper(replacements[i].name) == AsciiUpper(entry)) {
              file = i;
              return paths[i];
            }
          }
          return std::nullopt;
        });
    err << "pemo-batch: " << named << ": " << rebuilt.problem.message;
    // The hint needs both: the archive lacks the entry, and the name came from a given file. For
    // work/a.dog it ends in "(work/a.dog=ENTRY)".
    if (rebuilt.problem.error == ArchiveError::kUnknownEntry && file) {
      err << "; to put it in the place of an entry of another name, give FILE=ENTRY ("
          << paths[*file] << "=ENTRY)";
    }
    err << '\n';
    return ExitCodeFor(rebuilt.problem);
  }
  // opened was read before the rebuild, so this is the source's letter even when the target is the
  // same path.
  NoteKeptLanguage(language, ArchiveLanguageLetter(opened.archive.table()), target, err);
  out << "wrote " << target << ": "
      << Counted(static_cast<long long>(replacements.size()), "entry", "entries") << " replaced, "
      << Counted(static_cast<long long>(rebuilt.size), "byte", "bytes") << '\n';
  return kExitOk;
}

}  // namespace

// args starts with the subcommand, the word "archive" already being taken off. Help asked for goes
// to out with kExitOk; a missing or unknown subcommand, or words after --help, gets the usage on
// err and kExitUsage.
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
