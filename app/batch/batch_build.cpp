// pemo-batch build and status: a folder of translation files against the game's files. build
// applies each to its game file of the archive and writes the translated archive when every
// one passed; status shows the same table, writing nothing, for the whole game.
#include <algorithm>
#include <map>
#include <ostream>
#include <span>
#include <sstream>
#include <unordered_map>

#include "archive/archive_rebuild.h"
#include "batch_commands.h"
#include "batch_errors.h"
#include "command_arguments.h"
#include "files/file_io.h"
#include "files/file_names.h"
#include "folder_glossary.h"
#include "game_files.h"
#include "language_option.h"
#include "layout/layout_target.h"
#include "memory/repeats.h"
#include "memory_texts.h"
#include "progress_line.h"
#include "project/project.h"
#include "project/project_file.h"
#include "project_forms.h"
#include "translation_kinds.h"

namespace pemo::batch {
namespace {

struct BuildArgs {
  bool ok = false;
  std::string error;  // why the arguments are wrong
  std::vector<std::string> files;
  bool keep_original = false;
  bool force = false;
  LanguageOption language;
  // The game font the texts are drawn with (for warnings) and the language letter they are laid
  // out for: the language's, else the archive's.
  LayoutTarget target;
  // status --layout: what the game lays out otherwise than meant, originals too.
  bool list_layout = false;
  // The font the originals are drawn with: the archive's language's.
  CodePage original_font = CodePage::kRegular;
};

constexpr OptionSpec kBuildOptions[] = {{"--keep-original"}, {"--force"}, {"--language", true}};
constexpr OptionSpec kStatusOptions[] = {{"--keep-original"}, {"--language", true}, {"--layout"}};
constexpr std::string_view kBuildFiles[] = {"ARCHIVE", "TMFDIR", "OUT"};
constexpr std::string_view kStatusFiles[] = {"ARCHIVE|DOGDIR", "TMFDIR"};

BuildArgs ParseBuildArgs(const std::vector<std::string>& args, std::span<const OptionSpec> options,
                         std::span<const std::string_view> files) {
  BuildArgs parsed;
  const CommandArguments given = ParseCommandArguments(args, options, files);
  if (!given.ok()) {
    parsed.error = given.error;
    return parsed;
  }
  parsed.language = LanguageOptionOf(given);
  if (!parsed.language.ok()) {
    parsed.error = parsed.language.error;
    return parsed;
  }
  parsed.files = given.files;
  parsed.keep_original = given.Has("--keep-original");
  parsed.force = given.Has("--force");
  parsed.list_layout = given.Has("--layout");
  parsed.ok = true;
  return parsed;
}

// A translation file of the folder, matched with its game file.
struct FoundTranslation {
  std::string file_name;  // in the folder
  std::string path;
  std::string bytes;
  const TranslationKind* kind = nullptr;
  std::string named_file;  // as its first line writes it
  std::string game_file;   // as the game's files spell it
};

struct Folder {
  int exit_code = kExitOk;  // the worst so far; the reasons are on err
  std::vector<FoundTranslation> translations;
};

void Worsen(int& exit_code, int code) {
  // 2 (cannot read or write) outranks 1 (the input has problems).
  if (code == kExitUsage || (code == kExitFailed && exit_code == kExitOk)) exit_code = code;
}

// Every translation file of the folder with its game file: a file names a game file the game's
// files lack, or two files are for one game file, are errors naming them. Files that are no
// translation file of any kind are skipped with a note; names starting with a dot are hidden.
// Beside a folder of dialogue files, the files of the game's other text are skipped together.
Folder ReadFolder(const std::string& folder, const GameFiles& game, std::ostream& err) {
  Folder result;
  if (const std::string problem = InputFolderProblem(folder); !problem.empty()) {
    err << "pemo-batch: " << folder << ": " << problem << '\n';
    result.exit_code = kExitUsage;
    return result;
  }
  // The folder is read through its own descriptor: some 300 files of the game's other text.
  FolderReader::OpenResult opened = FolderReader::Open(folder);
  FolderReader::Listing listing;
  if (opened.folder) listing = opened.folder->RegularFileNames();
  const std::string& list_error = opened.folder ? listing.error : opened.error;
  if (!list_error.empty()) {
    err << "pemo-batch: " << folder << ": cannot list: " << list_error << '\n';
    result.exit_code = kExitUsage;
    return result;
  }

  std::vector<std::string> other_text;  // game text files that a folder of dialogue files lacks
  std::unordered_map<std::string, std::size_t> by_game_file;  // upper-case name -> index
  by_game_file.reserve(listing.names.size());
  // The folder and a separator, as fs::path joins a name to it.
  const std::string prefix = folder.back() == '/' ? folder : folder + '/';
  for (std::string& name : listing.names) {
    // Hidden files, and the project's own files of a project folder, are no translation files.
    if (name[0] == '.' || IsProjectsOwnFile(name)) continue;
    FoundTranslation found;
    found.path = prefix + name;
    found.file_name = std::move(name);
    FileReadResult file = opened.folder->Read(found.file_name, found.path);
    if (!file.ok) {
      err << FileFailureLine(found.path, "cannot open", file.error);
      Worsen(result.exit_code, kExitUsage);
      continue;
    }
    found.bytes = std::move(file.bytes);
    for (const TranslationKind& kind : TranslationKinds()) {
      if (std::optional<std::string> named = kind.named_file(found.bytes)) {
        found.kind = &kind;
        found.named_file = std::move(*named);
        break;
      }
    }
    if (found.kind == nullptr) {
      err << "pemo-batch: " << found.path << ": skipped: not a translation file\n";
      continue;
    }
    if (RunsPastLoneLineFeed(found.named_file)) {
      err << "pemo-batch: " << found.path << ": " << LoneLineFeedProblem() << '\n';
      Worsen(result.exit_code, kExitFailed);
      continue;
    }
    const std::optional<std::string> game_file = game.Find(found.named_file);
    if (!game_file && game.IsFolder() && found.kind->files == TranslatedFiles::kGameText) {
      other_text.push_back(found.file_name);
      continue;
    }
    if (!game_file) {
      err << "pemo-batch: " << found.path << ": is for " << found.named_file << ", which "
          << game.Label() << " does not have\n";
      Worsen(result.exit_code, kExitFailed);
      continue;
    }
    found.game_file = *game_file;
    const auto [at, inserted] =
        by_game_file.emplace(AsciiUpper(found.game_file), result.translations.size());
    if (!inserted) {
      err << "pemo-batch: " << result.translations[at->second].path << " and " << found.path
          << " are both for " << found.game_file << '\n';
      Worsen(result.exit_code, kExitFailed);
      continue;
    }
    result.translations.push_back(std::move(found));
  }
  if (!other_text.empty()) {
    constexpr std::size_t kNamed = 3;
    err << "pemo-batch: " << folder << ": skipped "
        << Counted(static_cast<long long>(other_text.size()), "translation file",
                   "translation files")
        << " of the game's other text (";
    for (std::size_t i = 0; i < std::min(kNamed, other_text.size()); ++i) {
      err << (i > 0 ? ", " : "") << other_text[i];
    }
    err << (other_text.size() > kNamed ? ", ...)" : ")") << ", which " << game.Label()
        << " does not hold; give the archive to check them too\n";
  }
  return result;
}

// Every message is translated, unchanged or blank; invalid and never written count those of them
// that a build writes only when forced, and never, as the summary of a refused build counts them.
void PrintHeader(std::ostream& out) {
  out << "file\tgame file\tmessages\ttranslated\tunchanged\tblank\tinvalid\tnever written\n";
}

void PrintRow(std::ostream& out, std::string_view file, std::string_view game_file,
              const TranslationCounts& counts) {
  out << file << '\t' << game_file << '\t' << counts.messages << '\t' << counts.translated << '\t'
      << counts.unchanged << '\t' << counts.blank << '\t' << counts.invalid << '\t'
      << counts.UnstorableTotal() << '\n';
}

struct Applied {
  int exit_code = kExitOk;
  std::vector<ArchiveReplacement> replacements;
  TranslationCounts total;
  std::vector<std::string> shared_strings;  // rows of the shared strings' table
  std::vector<std::string> layout_rows;     // rows of the layout table (status --layout)
  // The messages of each translation file checked, and the file's name in the folder.
  std::vector<TranslationTable> tables;
  std::vector<std::string> table_files;
};

// Each row of a file's layout, after the file's name.
void AddLayoutRows(const std::string& game_file, const std::vector<std::string>& rows,
                   Applied& applied) {
  for (const std::string& row : rows) applied.layout_rows.push_back(game_file + '\t' + row);
}

// Applies every translation to its game file, one row each; status also lists the game files
// that have no translation yet.
Applied ApplyAll(const GameFiles& game, Folder& folder, const BuildArgs& args,
                 const TermWarnings& term_warnings, bool list_untranslated, std::ostream& out,
                 std::ostream& err, ProgressLine& progress) {
  Applied applied;
  applied.exit_code = folder.exit_code;
  PrintHeader(out);
  std::map<std::string, bool> translated;  // upper-case game file names
  std::uint64_t done = 0;
  std::ostringstream problems;  // of one file; one stream for all, some 300 of the game's text
  for (const FoundTranslation& found : folder.translations) {
    progress.Update("checking translations", done++, folder.translations.size());
    if (list_untranslated) translated[AsciiUpper(found.game_file)] = true;
    GameFileRead read = game.Read(found.game_file);
    if (!read.bytes) {
      err << "pemo-batch: " << game.Label() << ": " << found.game_file
          << ": cannot read: " << read.error << '\n';
      Worsen(applied.exit_code, kExitUsage);
      continue;
    }
    TranslationJob job;
    job.game_file = found.game_file;
    job.named_file = found.named_file;
    job.game_bytes = std::move(read.bytes);
    job.tmf_bytes = found.bytes;
    job.keep_original = args.keep_original;
    job.force = args.force;
    job.target = args.target;
    job.list_layout = args.list_layout;
    job.labels = {game.Label() + ": " + found.game_file, found.path, found.file_name + ": "};
    if (list_untranslated) job.object_table_source = &game;
    job.term_warnings = term_warnings;
    // The problems of one file go out together, after the progress line is gone.
    problems.str({});
    problems.clear();
    TranslationResult result = found.kind->apply(job, problems);
    progress.Clear();
    err << problems.view();
    PrintRow(out, found.file_name, found.game_file, result.counts);
    applied.total += result.counts;
    for (const std::string& shared : result.shared_strings) {
      applied.shared_strings.push_back(found.file_name + '\t' + shared);
    }
    AddLayoutRows(found.game_file, result.layout_rows, applied);
    if (list_untranslated && !result.table.entry.empty()) {
      applied.tables.push_back(std::move(result.table));
      applied.table_files.push_back(found.file_name);
    }
    if (result.exit_code != kExitOk) {
      Worsen(applied.exit_code, result.exit_code);
    } else if (!result.new_bytes) {
      Worsen(applied.exit_code, kExitFailed);
    } else {
      applied.replacements.push_back({found.game_file, std::move(*result.new_bytes)});
    }
  }
  progress.Clear();
  if (list_untranslated) {
    for (const std::string& name : game.Names()) {
      if (translated.count(AsciiUpper(name)) != 0) continue;
      for (const TranslationKind& kind : TranslationKinds()) {
        if (!kind.translates(name)) continue;
        GameFileRead read = game.Read(name);
        if (!read.bytes) {
          err << "pemo-batch: " << game.Label() << ": " << name << ": cannot read: " << read.error
              << '\n';
          Worsen(applied.exit_code, kExitUsage);
          break;
        }
        const std::optional<int> count = kind.message_count(read.bytes, name);
        if (!count) {
          // Only what a translation is given must be sound; an untranslated file is reported.
          err << "pemo-batch: " << game.Label() << ": " << name << ": cannot be read as a "
              << kind.name << " file\n";
          Worsen(applied.exit_code, kExitFailed);
          break;
        }
        if (args.list_layout && kind.original_layout != nullptr) {
          AddLayoutRows(name, kind.original_layout(read.bytes, name, args.target), applied);
        }
        TranslationCounts counts;
        counts.messages = *count;
        counts.blank = *count;
        PrintRow(out, "-", name, counts);
        applied.total += counts;
        break;
      }
    }
  }
  PrintRow(out, "total",
           Counted(static_cast<long long>(folder.translations.size()), "file", "files"),
           applied.total);
  // A string of the game's other text that stands in several places, or that several objects
  // show, is translated once for all.
  if (list_untranslated && !applied.shared_strings.empty()) {
    out << "\nfile\tstring\tplaces\tobjects\ttext\n";
    for (const std::string& row : applied.shared_strings) out << row << '\n';
  }
  // What the game shows otherwise than meant, for the letter it lays the texts out by.
  if (args.list_layout) {
    out << "\ngame file\tmessage\ttext\tlayout (letter " << LanguageLetter(args.target.language)
        << ")\n";
    for (const std::string& row : applied.layout_rows) out << row << '\n';
  }
  return applied;
}

void ChooseTarget(BuildArgs& args, std::optional<char> source_letter) {
  CodePage font = CodePage::kRegular;
  if (args.language.language) {
    font = CodePageForLanguage(*args.language.language);
  } else if (source_letter) {
    font = FontOfLetter(*source_letter);
  }
  args.target = ChooseLayoutTarget(args.language.language, source_letter, font);
  if (source_letter) {
    if (const std::optional<GameLanguage> source = LanguageFromLetter(*source_letter)) {
      args.original_font = CodePageForLanguage(*source);
    }
  }
}

// What status tells across the translation files: the messages to review, file by file, and
// the originals translated in more than one way, with their places.
int PrintAcrossFiles(const Applied& applied, const BuildArgs& args, const std::string& folder,
                     std::ostream& out, std::ostream& err) {
  const FolderReview review = ReadFolderReview(folder, args.original_font, args.target.font, err);
  if (review.marks.size() > 0) {
    out << '\n' << texts::kToReviewHeader;
    int total = 0;
    for (std::size_t i = 0; i < applied.tables.size(); ++i) {
      const int count = review.marks.CountToReview(applied.tables[i]);
      if (count == 0) continue;
      out << applied.table_files[i] << '\t' << count << '\n';
      total += count;
    }
    out << "total\t" << total << '\n';
  }
  const std::vector<DifferentTranslations> different = FindDifferentTranslations(applied.tables);
  if (!different.empty()) {
    out << '\n' << texts::kDifferentHeader;
    for (const DifferentTranslations& original : different) {
      const std::string original_cell = texts::TextCell(original.original, args.original_font);
      for (const TranslationVariant& variant : original.variants) {
        out << original_cell << '\t' << texts::TextCell(variant.translation, args.target.font)
            << '\t';
        for (std::size_t i = 0; i < variant.places.size(); ++i) {
          out << (i > 0 ? ", " : "") << texts::PlaceText(variant.places[i]);
        }
        out << '\n';
      }
    }
  }
  return review.exit_code;
}

void PrintUsage(const BuildArgs& parsed, std::string_view usage, std::ostream& err) {
  if (!parsed.error.empty()) err << "pemo-batch: " << parsed.error << '\n';
  err << usage;
}

}  // namespace

int BuildCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (const ProjectForm project = TakeProjectForm(ProjectFormOf::kBuild, args, kBuildOptions, err);
      project.taken) {
    return project.exit_code != kExitOk ? project.exit_code : BuildCommand(project.args, out, err);
  }
  BuildArgs parsed = ParseBuildArgs(args, kBuildOptions, kBuildFiles);
  if (!parsed.ok) {
    PrintUsage(parsed,
               "usage: pemo-batch build ARCHIVE TMFDIR OUT [--keep-original] [--force] "
               "[--language L]\n"
               "       pemo-batch build DIR OUT [--keep-original] [--force]\n",
               err);
    return kExitUsage;
  }
  const std::string& archive = parsed.files[0];
  const std::string& target = parsed.files[2];
  OpenedGameFiles game = OpenGameFiles(archive, /*allow_folder=*/false, err);
  if (game.exit_code != kExitOk) return game.exit_code;
  const std::optional<char> source_letter = ArchiveLetterAt(archive);
  ChooseTarget(parsed, source_letter);
  Folder folder = ReadFolder(parsed.files[1], *game.files, err);
  if (folder.exit_code == kExitUsage && folder.translations.empty()) return folder.exit_code;
  const FolderGlossary glossary =
      ReadFolderGlossary(parsed.files[1], parsed.original_font, parsed.target.font, err);
  Worsen(folder.exit_code, glossary.exit_code);
  ProgressLine progress(err);
  Applied applied =
      ApplyAll(*game.files, folder, parsed, glossary.Warnings(), false, out, err, progress);
  if (applied.exit_code != kExitOk) {
    err << "pemo-batch: nothing written: " << ProblemSummary(applied.total)
        << ", or files with problems above\n";
    return applied.exit_code;
  }
  if (applied.replacements.empty()) {
    err << "pemo-batch: " << parsed.files[1] << ": no translation files: nothing written\n";
    return kExitFailed;
  }
  const std::optional<char> letter = LanguageLetterFor(parsed.language);
  const RebuildResult rebuilt = RebuildArchiveFile(
      archive, target, applied.replacements,
      [&](std::uint64_t done, std::uint64_t total) {
        progress.Update("writing " + target, done, total);
      },
      WriteDurability::kSynced, letter);
  progress.Clear();
  if (!rebuilt.ok()) {
    // The translation file an entry was rebuilt from, for a problem of that entry.
    const auto file_of_entry = [&](std::string_view entry) -> std::optional<std::string> {
      for (const FoundTranslation& found : folder.translations) {
        if (AsciiUpper(found.game_file) == AsciiUpper(entry)) return found.path;
      }
      return std::nullopt;
    };
    err << "pemo-batch: " << RebuildProblemFile(rebuilt.problem, archive, target, file_of_entry)
        << ": " << rebuilt.problem.message << '\n';
    return ExitCodeFor(rebuilt.problem);
  }
  NoteKeptLanguage(parsed.language, source_letter.value_or('?'), target, err);
  out << "wrote " << target << ": "
      << Counted(static_cast<long long>(applied.replacements.size()), "file", "files")
      << " replaced, " << Counted(static_cast<long long>(rebuilt.size), "byte", "bytes") << '\n';
  return kExitOk;
}

int StatusCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (const ProjectForm project =
          TakeProjectForm(ProjectFormOf::kStatus, args, kStatusOptions, err);
      project.taken) {
    return project.exit_code != kExitOk ? project.exit_code : StatusCommand(project.args, out, err);
  }
  BuildArgs parsed = ParseBuildArgs(args, kStatusOptions, kStatusFiles);
  if (!parsed.ok) {
    PrintUsage(parsed,
               "usage: pemo-batch status ARCHIVE|DOGDIR TMFDIR [--keep-original] [--language L] "
               "[--layout]\n"
               "       pemo-batch status DIR [--keep-original] [--layout]\n",
               err);
    return kExitUsage;
  }
  OpenedGameFiles game = OpenGameFiles(parsed.files[0], /*allow_folder=*/true, err);
  if (game.exit_code != kExitOk) return game.exit_code;
  ChooseTarget(parsed, ArchiveLetterAt(parsed.files[0]));
  Folder folder = ReadFolder(parsed.files[1], *game.files, err);
  if (folder.exit_code == kExitUsage && folder.translations.empty()) return folder.exit_code;
  const FolderGlossary glossary =
      ReadFolderGlossary(parsed.files[1], parsed.original_font, parsed.target.font, err);
  Worsen(folder.exit_code, glossary.exit_code);
  ProgressLine progress(err);
  Applied applied =
      ApplyAll(*game.files, folder, parsed, glossary.Warnings(), true, out, err, progress);
  Worsen(applied.exit_code, PrintAcrossFiles(applied, parsed, parsed.files[1], out, err));
  return applied.exit_code;
}

}  // namespace pemo::batch
