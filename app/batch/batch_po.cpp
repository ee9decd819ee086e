// pemo-batch po: dialogue files out to gettext PO files for a translation team, and PO files
// back in as the translation files the window, apply and build take; one file, or every
// dialogue file of the game's archive.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <system_error>

#include "archive/game_checks.h"
#include "batch_commands.h"
#include "batch_errors.h"
#include "batch_po_text.h"
#include "command_arguments.h"
#include "dialogue/dog_reader.h"
#include "dog_translation.h"
#include "files/file_io.h"
#include "game_files.h"
#include "game_text_kind.h"
#include "gametext/game_text.h"
#include "language_option.h"
#include "layout/layout_target.h"
#include "output_folder.h"
#include "po/po_catalog.h"
#include "po/po_code_page.h"
#include "po/po_export.h"
#include "po/po_format.h"
#include "po/po_import.h"
#include "project_forms.h"
#include "text/code_pages.h"
#include "text/font_notes.h"
#include "text/game_language.h"
#include "text/script_names.h"
#include "tmf/tmf_format.h"
#include "tmf/tmf_reader.h"
#include "tmf/tmf_text.h"
#include "tmf/tmf_writer.h"

namespace pemo::batch {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPoUsage =
    "usage: pemo-batch po export FILE.DOG OUT.po [--tmf IN.tmf [--keep-unchanged]] [OPTIONS]\n"
    "       pemo-batch po export ARCHIVE OUTDIR [--tmf TMFDIR [--keep-unchanged]] [OPTIONS]\n"
    "       pemo-batch po import FILE.DOG IN.po OUT.tmf [--code-page N | --script NAME]\n"
    "       pemo-batch po import ARCHIVE PODIR TMFDIR [--code-page N | --script NAME]\n"
    "       pemo-batch po export DIR OUTDIR [--keep-unchanged] [--code-page N | --script NAME]\n"
    "       pemo-batch po import DIR PODIR [--code-page N | --script NAME]\n"
    "  OPTIONS: --code-page N | --script NAME, --language LL\n";

struct PoArgs {
  bool ok = false;
  std::string error;  // why the arguments are wrong, when it is more than the usage line
  std::vector<std::string> files;
  std::optional<CodePage> page;
  std::string tmf;
  std::string language;
  bool keep_unchanged = false;  // msgstr of a message still equal to its original stays filled
};

constexpr OptionSpec kExportOptions[] = {{"--code-page", true},
                                         {"--script", true},
                                         {"--tmf", true},
                                         {"--language", true},
                                         {"--keep-unchanged"}};
constexpr OptionSpec kImportOptions[] = {{"--code-page", true}, {"--script", true}};
constexpr std::string_view kExportFiles[] = {"FILE.DOG|ARCHIVE", "OUT.po|OUTDIR"};
constexpr std::string_view kImportFiles[] = {"FILE.DOG|ARCHIVE", "IN.po|PODIR", "OUT.tmf|TMFDIR"};

PoArgs ParsePoArgs(const std::vector<std::string>& args, bool exporting) {
  PoArgs parsed;
  const CommandArguments given = exporting
                                     ? ParseCommandArguments(args, kExportOptions, kExportFiles)
                                     : ParseCommandArguments(args, kImportOptions, kImportFiles);
  if (!given.ok()) {
    parsed.error = given.error;
    return parsed;
  }
  parsed.files = given.files;
  const std::vector<std::string> pages = given.Values("--code-page");
  const std::vector<std::string> scripts = given.Values("--script");
  if (pages.size() + scripts.size() > 1) {
    parsed.error = "give one of --code-page and --script, once";
    return parsed;
  }
  if (!pages.empty()) {
    parsed.page = CodePageFromOption(pages[0]);
    if (!parsed.page) {
      parsed.error = "no game font for code page " + pages[0] +
                     "; give 1252 or 437 (regular), 1253 (Greek), 866 (Russian), 862 "
                     "(Hebrew), or a script number from 0 to 255";
      return parsed;
    }
  }
  if (!scripts.empty()) {
    const std::optional<int> script = ScriptNumberFromName(scripts[0]);
    if (!script) {
      parsed.error = "no script named \"" + scripts[0] + "\" (for example Western, Greek)";
      return parsed;
    }
    parsed.page = CodePageForScript(*script);
  }
  const std::vector<std::string> tmfs = given.Values("--tmf");
  const std::vector<std::string> languages = given.Values("--language");
  if (tmfs.size() > 1 || languages.size() > 1) {
    parsed.error = std::string(tmfs.size() > 1 ? "--tmf" : "--language") + " is given twice";
    return parsed;
  }
  if (!tmfs.empty()) parsed.tmf = tmfs[0];
  if (!languages.empty()) {
    if (!IsPoLanguageCode(languages[0])) {
      parsed.error = "\"" + languages[0] + "\" is not a language code such as el or pt_BR";
      return parsed;
    }
    parsed.language = languages[0];
  }
  parsed.keep_unchanged = given.Has("--keep-unchanged");
  if (parsed.keep_unchanged && parsed.tmf.empty()) {
    parsed.error = "--keep-unchanged goes with --tmf, whose messages it keeps";
    return parsed;
  }
  parsed.ok = true;
  return parsed;
}

int UsageError(const PoArgs& parsed, std::ostream& err) {
  if (!parsed.error.empty()) err << "pemo-batch: " << parsed.error << '\n';
  err << kPoUsage;
  return kExitUsage;
}

// The game's language a PO language code names: "el_GR" is Greek too; nothing for a language
// the game has not (pt_BR).
std::optional<GameLanguage> GameLanguageOfPo(std::string_view language) {
  return LanguageFromCode(language.substr(0, language.find_first_of("_-@.")));
}

// A language the game has is drawn with its font; any other with the regular one.
CodePage FontOfLanguage(std::string_view language) {
  const std::optional<GameLanguage> game = GameLanguageOfPo(language);
  return game ? CodePageForLanguage(*game) : CodePage::kRegular;
}

// The language a PO file is a translation into, as its header's "Language" says (export
// --language writes it).
std::optional<GameLanguage> LanguageOfPoFile(std::string_view po_bytes) {
  const PoReadResult catalog = ReadPoCatalog(po_bytes);
  if (!catalog.ok || !catalog.catalog.header) return std::nullopt;
  const std::optional<std::string> language =
      PoHeaderField(*catalog.catalog.header, kPoLanguageField);
  return language ? GameLanguageOfPo(*language) : std::nullopt;
}

// "for the Greek font (1253)"
std::string FontText(CodePage page) {
  return "for the " + std::string(FontName(page)) + " font (" +
         std::to_string(CodePageNumber(page)) + ")";
}

// Dialogue files begin with the memory bank's magic; anything else is taken for the archive. Only
// a regular file is looked into: opening a pipe would wait for a writer, and reading from it would
// take bytes that the command then lacks.
bool IsDialogueFilePath(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  char magic[4] = {};
  in.read(magic, sizeof magic);
  return in.gcount() == 4 && std::string_view(magic, 4) == "AmBk";
}

// Compares without regard to letter case, so "faye1.dog" matches ".DOG". An empty extension
// matches any name, which ExportArchive relies on to list a whole folder.
bool HasExtension(std::string_view name, std::string_view extension) {
  if (extension.empty()) return true;
  // A name that is nothing but the extension does not count, so Stem cannot return an empty name
  // by cutting ".DOG" down to nothing.
  if (name.size() <= extension.size()) return false;
  const std::string_view tail = name.substr(name.size() - extension.size());
  return std::equal(tail.begin(), tail.end(), extension.begin(), [](char a, char b) {
    // tolower is undefined for negative values other than EOF, and a plain char above 0x7F may be
    // negative, hence the casts.
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

// "FAYE1.DOG" becomes "FAYE1"; a name with another ending comes back unchanged. The 4 is the
// length of ".DOG" and must follow the extension tested here.
std::string Stem(std::string_view name) {
  return std::string(HasExtension(name, ".DOG") ? name.substr(0, name.size() - 4) : name);
}

// A PO file's bytes; one larger than any dialogue file's PO file could be is not read at all.
FileReadResult ReadPoFile(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  // If the size cannot be found, the file is not refused here; ReadFileBytes tries it and gives
  // its own reason for a failure.
  if (!ec && size > kMaxPoFileSize) {
    FileReadResult refused;
    refused.error = {FileFailure::kCannotRead, path,
                     "larger than any PO file of a dialogue file (" +
                         std::to_string(kMaxPoFileSize >> 20) + " MiB at most)"};
    return refused;
  }
  return ReadFileBytes(path);
}

// A dialogue file read to its end; not kExitOk: the reason is on err.
struct Dog {
  int exit_code = kExitOk;
  std::string name;  // as translation files key it
  // Kept beside the parsed table because ImportOne changes that table and then parses these bytes
  // again for its checks.
  SharedBytes bytes;
  LoadResult loaded;
};

// The name is the key that translation and PO files use, while the label only appears in messages.
// For an archive entry they differ: "FAYE1.DOG" against the archive's label, a colon and the name.
Dog LoadDog(SharedBytes bytes, std::string name, const std::string& label, std::ostream& err) {
  Dog dog;
  dog.name = std::move(name);
  dog.bytes = std::move(bytes);
  dog.loaded = LoadDOG(dog.bytes, label);
  dog.exit_code = ReportLoad(dog.loaded, label, err);
  return dog;
}

Dog LoadDogFile(const std::string& path, std::ostream& err) {
  FileReadResult file = ReadFileBytes(path);
  if (!file.ok) {
    err << FileFailureLine(path, "cannot open", file.error);
    Dog dog;
    dog.exit_code = kExitUsage;
    return dog;
  }
  return LoadDog(std::make_shared<const std::string>(std::move(file.bytes)),
                 fs::path(path).filename().string(), path, err);
}

// The rows whose new message the reader fills in before any translation file: the cutscene file
// name and one-character messages, which stand as they are unless translated.
std::vector<bool> FilledByTheReader(const MessageTable& table) {
  std::vector<bool> filled(table.rows.size());
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    filled[i] = !table.rows[i].new_message.empty();
  }
  return filled;
}

// One dialogue file out: the PO bytes written to po_file. tmf_bytes, when given, fills msgstr;
// a message that is still its original (extract wrote every one) leaves it empty, so that PO tools
// count it as untranslated, unless keep_unchanged.
int ExportOne(Dog& dog, const std::string& label, const std::optional<std::string>& tmf_bytes,
              const std::string& tmf_label, bool keep_unchanged, const PoExportOptions& options,
              const OutputFile& po_file, int& entries, bool& written, std::ostream& err) {
  MessageTable& table = dog.loaded.table;
  if (tmf_bytes) {
    const std::vector<bool> filled = FilledByTheReader(table);
    const TmfLoadResult merged = MergeTmf(*tmf_bytes, dog.name, table, options.page);
    if (merged.status != TmfLoadStatus::kMerged) {
      err << "pemo-batch: " << tmf_label << ": " << TranslationFileProblem(merged) << '\n';
      return kExitFailed;
    }
    ReportTmfReading(merged, options.page, tmf_label, "", err);
    for (std::size_t i = 0; i < table.rows.size() && !keep_unchanged; ++i) {
      MessageRow& row = table.rows[i];
      if (!filled[i] && row.new_message == row.original_message) row.new_message.clear();
    }
  }
  const PoExportResult exported = ExportDialoguePo(dog.name, table, options);
  if (!exported.ok) {
    err << "pemo-batch: " << label << ": " << exported.error << '\n';
    return kExitFailed;
  }
  if (!po_file.Write(exported.bytes, err)) return kExitUsage;
  for (const PoExportSkip& skip : exported.skipped) {
    err << label << ": " << skip.real_index << ": holds a zero byte, which a PO file cannot hold; "
        << (skip.original ? "the message is left out" : "its translation is left out") << '\n';
  }
  entries = exported.entries;
  written = true;
  return exported.skipped.empty() ? kExitOk : kExitFailed;
}

// The counts and the page are meant for the summary and hold a full result only when exit_code is
// kExitOk. Problems do not change exit_code; the callers turn a count above zero into a failing
// exit.
struct ImportOutcome {
  int exit_code = kExitOk;  // of a refusal; the reason is on err
  int applied = 0;
  int problems = 0;
  // The font the import settled on, which the summary names; it is taken from the import result
  // and not from the command line.
  CodePage page = CodePage::kRegular;
};

// One PO file in: the translation file written to tmf_path, then every check of apply, the
// layout by the rules of the PO file's language (its header's), else of the archive's letter,
// else of the font. prefix goes before each problem line ("FAYE1.DOG: " when several files are
// imported).
ImportOutcome ImportOne(Dog& dog, const std::string& dog_label, std::string_view po_bytes,
                        const std::string& po_label, const std::optional<CodePage>& page,
                        std::optional<GameLanguage> language, std::optional<char> archive_letter,
                        CodePage original_page, const OutputFile& tmf_file,
                        const std::string& prefix, std::ostream& err) {
  ImportOutcome outcome;
  MessageTable& table = dog.loaded.table;
  const PoImportResult imported = ImportDialoguePo(po_bytes, dog.name, page, table, original_page);
  switch (imported.status) {
    case PoImportStatus::kImported:
      break;
    case PoImportStatus::kNotPoFile:
      err << "pemo-batch: " << po_label << ": not a PO file that gettext reads:\n";
      for (const PoDiagnostic& error : imported.errors) {
        err << po_label << ':';
        if (error.line != 0) err << error.line << ':';
        err << ' ' << error.text << '\n';
      }
      outcome.exit_code = kExitFailed;
      return outcome;
    case PoImportStatus::kNotForDialogue:
      err << "pemo-batch: " << po_label
          << ": not the PO file of a dialogue file: " << imported.message << '\n';
      outcome.exit_code = kExitFailed;
      return outcome;
    case PoImportStatus::kOtherDialogueFile:
      err << "pemo-batch: " << po_label << ": " << imported.message << '\n';
      outcome.exit_code = kExitFailed;
      return outcome;
  }
  outcome.page = imported.page;
  outcome.applied = imported.applied;

  const std::string tmf = BuildTmf(dog.name, table, TmfContent::kNewMessages);
  if (!tmf_file.Write(tmf, err)) {
    outcome.exit_code = kExitUsage;
    return outcome;
  }
  for (const PoReplacedLetters& replaced : imported.replaced) {
    err << prefix << replaced.real_index << ": warning: " << ReplacementsText(replaced.replacements)
        << '\n';
  }
  for (const PoImportIssue& issue : imported.issues) {
    err << prefix;
    if (issue.real_index != 0) {
      err << issue.real_index << ": ";
    } else {
      err << po_label << ": ";
    }
    err << PoIssueText(issue, imported.page, original_page) << '\n';
  }
  // The checks of apply, on the file just written, exactly as apply would run them.
  const DogTranslation checked =
      TranslateDog(LoadDOG(dog.bytes, dog_label), dog.name, tmf, /*keep_original=*/false,
                   imported.page, ChooseLayoutTarget(language, archive_letter, imported.page),
                   {dog_label, tmf_file.path, prefix}, err);
  if (checked.exit_code != kExitOk) {
    outcome.exit_code = checked.exit_code;
    return outcome;
  }
  outcome.problems = static_cast<int>(imported.issues.size()) + checked.outcome.Problems();
  return outcome;
}

// original_page: the font of the source's own text.
PoExportOptions ExportOptions(const PoArgs& parsed, CodePage original_page) {
  PoExportOptions options;
  options.page = parsed.page.value_or(FontOfLanguage(parsed.language));
  options.original_page = original_page;
  options.language = parsed.language;
  return options;
}

int ExportFile(const PoArgs& parsed, std::ostream& out, std::ostream& err) {
  const std::string& dog_path = parsed.files[0];
  const std::string& po_path = parsed.files[1];
  for (const std::string& input : {dog_path, parsed.tmf}) {
    if (!input.empty() && IsSameFile(po_path, input)) {
      err << "pemo-batch: " << po_path << ": is an input of the command; nothing written\n";
      return kExitUsage;
    }
  }
  Dog dog = LoadDogFile(dog_path, err);
  if (dog.exit_code != kExitOk) return dog.exit_code;
  std::optional<std::string> tmf;
  if (!parsed.tmf.empty()) {
    FileReadResult read = ReadFileBytes(parsed.tmf);
    if (!read.ok) {
      err << FileFailureLine(parsed.tmf, "cannot open", read.error);
      return kExitUsage;
    }
    tmf = std::move(read.bytes);
  }
  // A dialogue file alone does not say its language: the regular font's, as most releases'.
  const PoExportOptions options = ExportOptions(parsed, CodePage::kRegular);
  int entries = 0;
  bool written = false;
  const int code = ExportOne(dog, dog_path, tmf, parsed.tmf, parsed.keep_unchanged, options,
                             OutputFile::Named(po_path), entries, written, err);
  if (!written) return code;
  out << "wrote " << po_path << ": " << Counted(entries, "message", "messages") << ", "
      << FontText(options.page) << '\n';
  return code;
}

int ImportFile(const PoArgs& parsed, std::ostream& out, std::ostream& err) {
  const std::string& dog_path = parsed.files[0];
  const std::string& po_path = parsed.files[1];
  const std::string& tmf_path = parsed.files[2];
  for (const std::string& input : {dog_path, po_path}) {
    if (IsSameFile(tmf_path, input)) {
      err << "pemo-batch: " << tmf_path << ": is an input of the command; nothing written\n";
      return kExitUsage;
    }
  }
  Dog dog = LoadDogFile(dog_path, err);
  if (dog.exit_code != kExitOk) return dog.exit_code;
  const FileReadResult po = ReadPoFile(po_path);
  if (!po.ok) {
    err << FileFailureLine(po_path, "cannot open", po.error);
    return kExitUsage;
  }
  const ImportOutcome outcome =
      ImportOne(dog, dog_path, po.bytes, po_path, parsed.page, LanguageOfPoFile(po.bytes),
                std::nullopt, CodePage::kRegular, OutputFile::Named(tmf_path), "", err);
  if (outcome.exit_code != kExitOk) return outcome.exit_code;
  out << "wrote " << tmf_path << ": " << Counted(outcome.applied, "translation", "translations")
      << " from " << po_path << ", " << FontText(outcome.page) << ", "
      << Counted(outcome.problems, "problem", "problems") << '\n';
  return outcome.problems == 0 ? kExitOk : kExitFailed;
}

// The files of a folder whose names end in extension, by name.
std::vector<fs::path> FilesEndingIn(const std::string& folder, std::string_view extension) {
  std::vector<fs::path> found;
  std::error_code ec;
  // With the error code overload, a folder that cannot be opened gives an empty range instead of
  // an exception, and the result is an empty list.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    std::error_code type_ec;
    if (entry.is_regular_file(type_ec) &&
        HasExtension(entry.path().filename().string(), extension)) {
      found.push_back(entry.path());
    }
  }
  // Directory iteration has no defined order. Sorting makes runs repeatable and settles which of
  // two PO files for one entry ImportArchive accepts: the first by path.
  std::sort(found.begin(), found.end());
  return found;
}

int ExportArchive(const PoArgs& parsed, std::ostream& out, std::ostream& err) {
  const OpenedGameFiles opened = OpenGameFiles(parsed.files[0], /*allow_folder=*/false, err);
  if (opened.exit_code != kExitOk) return opened.exit_code;
  const GameFiles& files = *opened.files;

  // The translation files so far, by the dialogue file their first line names.
  TranslationFilesByName translations;
  if (!parsed.tmf.empty()) {
    if (const std::string problem = InputFolderProblem(parsed.tmf); !problem.empty()) {
      err << "pemo-batch: " << parsed.tmf << ": " << problem << '\n';
      return kExitUsage;
    }
    // Any name: the window proposes none with an extension. The first line tells them apart.
    for (const fs::path& path : FilesEndingIn(parsed.tmf, "")) {
      FileReadResult read = ReadFileBytes(path.string());
      if (!read.ok) continue;
      const std::string first_line = TmfFirstLine(read.bytes);
      if (!first_line.starts_with(kTmfHeaderPrefix)) continue;
      translations[first_line.substr(kTmfNamePosition)] = {path.string(), std::move(read.bytes)};
    }
  }

  std::optional<OutputFolder> folder = OutputFolder::Make(parsed.files[1], err);
  if (!folder) return kExitUsage;
  // Every PO file's name is taken before the first is written.
  const std::vector<std::string> names = files.Names();
  const FileStems stems(names);
  int claimed = kExitOk;
  for (const std::string& name : names) {
    if (IsDialogueFileName(name) || GameTextKindOfName(name)) {
      claimed = std::max(claimed, folder->Claim(stems.Of(name) + ".po", name, err));
    }
  }
  if (claimed != kExitOk) {
    err << "pemo-batch: nothing written\n";
    return claimed;
  }

  const PoExportOptions options = ExportOptions(parsed, files.OriginalFont());
  int code = kExitOk;
  int written = 0;
  for (const std::string& name : names) {
    if (!IsDialogueFileName(name)) continue;
    const std::string label = files.Label() + ":" + name;
    const GameFileRead read = files.Read(name);
    if (!read.bytes) {
      err << "pemo-batch: " << label << ": " << read.error << '\n';
      code = std::max(code, kExitFailed);
      continue;
    }
    Dog dog = LoadDog(read.bytes, name, label, err);
    if (dog.exit_code != kExitOk) {
      code = std::max(code, dog.exit_code);
      continue;
    }
    std::optional<std::string> tmf;
    std::string tmf_label;
    if (const auto found = translations.find(name); found != translations.end()) {
      tmf_label = found->second.first;
      tmf = found->second.second;
    }
    int entries = 0;
    bool one_written = false;
    code = std::max(code, ExportOne(dog, label, tmf, tmf_label, parsed.keep_unchanged, options,
                                    OutputFile::In(*folder, stems.Of(name) + ".po"), entries,
                                    one_written, err));
    if (one_written) ++written;
    if (code == kExitUsage) break;  // the folder takes no more
  }
  // The game's other text: one PO file per strings, cutscene and credits entry.
  if (code != kExitUsage) {
    code = std::max(code, ExportGameTextPos(files, *folder, stems, translations,
                                            parsed.keep_unchanged, options, written, err));
  }
  if (!folder->Flush(err)) return kExitUsage;
  out << "wrote " << Counted(written, "PO file", "PO files") << " to " << folder->path() << ", "
      << FontText(options.page) << '\n';
  return code;
}

int ImportArchive(const PoArgs& parsed, std::ostream& out, std::ostream& err) {
  const OpenedGameFiles opened = OpenGameFiles(parsed.files[0], /*allow_folder=*/false, err);
  if (opened.exit_code != kExitOk) return opened.exit_code;
  const GameFiles& files = *opened.files;
  const std::optional<char> archive_letter = ArchiveLetterAt(parsed.files[0]);
  const std::string& po_dir = parsed.files[1];
  const std::string& tmf_dir = parsed.files[2];
  if (const std::string problem = InputFolderProblem(po_dir); !problem.empty()) {
    err << "pemo-batch: " << po_dir << ": " << problem << '\n';
    return kExitUsage;
  }
  if (IsSameFile(po_dir, tmf_dir)) {
    err << "pemo-batch: " << tmf_dir << ": is the folder of the PO files; nothing written\n";
    return kExitUsage;
  }
  std::optional<OutputFolder> folder = OutputFolder::Make(tmf_dir, err);
  if (!folder) return kExitUsage;
  const std::vector<std::string> names = files.Names();
  const FileStems stems(names);
  // A link where a translation file of the game's files would go stops the import first.
  std::vector<std::string> tmf_names;
  for (const std::string& name : names) {
    if (IsDialogueFileName(name) || GameTextKindOfName(name)) {
      tmf_names.push_back(stems.Of(name) + ".tmf");
    }
  }
  if (const int refused = folder->RefuseLinks(tmf_names, err); refused != kExitOk) {
    err << "pemo-batch: nothing written\n";
    return refused;
  }

  int code = kExitOk;
  int written = 0;
  int problems = 0;
  std::map<std::string, std::string> imported_from;  // dialogue file: the PO file it came from
  for (const fs::path& path : FilesEndingIn(po_dir, ".po")) {
    const std::string po_label = path.string();
    const FileReadResult po = ReadPoFile(po_label);
    if (!po.ok) {
      err << FileFailureLine(po_label, "cannot open", po.error);
      code = std::max(code, kExitUsage);
      continue;
    }
    // The header names the dialogue file; the archive finds it whatever its letter case.
    const PoReadResult catalog = ReadPoCatalog(po.bytes);
    std::optional<std::string> named;
    if (catalog.ok && catalog.catalog.header) {
      named = PoHeaderField(*catalog.catalog.header, kPoDialogueFileField);
    }
    const std::optional<std::string> name = named ? files.Find(*named) : std::nullopt;
    if (named && !name) {
      err << "pemo-batch: " << po_label << ": the archive has no " << *named << '\n';
      code = std::max(code, kExitFailed);
      continue;
    }
    // Only what a translation file can be made for: a dialogue file or the game's other text.
    if (name && !IsDialogueFileName(*name) && !GameTextKindOfName(*name)) {
      err << "pemo-batch: " << po_label << ": is for " << *name
          << ", which is neither a dialogue file nor the game's text; not imported\n";
      code = std::max(code, kExitFailed);
      continue;
    }
    const std::string game_file = name.value_or(Stem(path.stem().string()) + ".DOG");
    // Two PO files for one game file would write one translation file over the other.
    if (const auto [first, added] = imported_from.emplace(game_file, po_label); !added) {
      err << "pemo-batch: " << po_label << ": is for " << game_file << " too, as " << first->second
          << " is; not imported\n";
      code = std::max(code, kExitFailed);
      continue;
    }
    const std::string tmf_name = stems.Of(game_file) + ".tmf";
    if (const int claim = folder->Claim(tmf_name, game_file, err); claim != kExitOk) {
      code = std::max(code, claim);
      continue;
    }
    const std::optional<GameLanguage> language = LanguageOfPoFile(po.bytes);
    if (GameTextKindOfName(game_file)) {
      const int text_code =
          ImportGameTextPo(files, game_file, po.bytes, po_label, parsed.page, language,
                           archive_letter, OutputFile::In(*folder, tmf_name), problems, err);
      code = std::max(code, text_code);
      if (text_code == kExitOk) ++written;
      continue;
    }
    const GameFileRead read = files.Read(files.Find(game_file).value_or(game_file));
    const std::string label = files.Label() + ":" + game_file;
    if (!read.bytes) {
      err << "pemo-batch: " << po_label << ": the archive has no dialogue file for it ("
          << read.error << ")\n";
      code = std::max(code, kExitFailed);
      continue;
    }
    Dog dog = LoadDog(read.bytes, game_file, label, err);
    if (dog.exit_code != kExitOk) {
      code = std::max(code, dog.exit_code);
      continue;
    }
    const ImportOutcome outcome =
        ImportOne(dog, label, po.bytes, po_label, parsed.page, language, archive_letter,
                  files.OriginalFont(), OutputFile::In(*folder, tmf_name), game_file + ": ", err);
    if (outcome.exit_code != kExitOk) {
      code = std::max(code, outcome.exit_code);
      continue;
    }
    ++written;
    problems += outcome.problems;
  }
  if (!folder->Flush(err)) return kExitUsage;
  out << "wrote " << Counted(written, "translation file", "translation files") << " to "
      << folder->path() << ", " << Counted(problems, "problem", "problems") << '\n';
  if (problems > 0) code = std::max(code, kExitFailed);
  return code;
}

}  // namespace

int PoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || (args[0] != "export" && args[0] != "import")) {
    if (!args.empty()) err << "pemo-batch: unknown po command '" << args[0] << "'\n";
    err << kPoUsage;
    return kExitUsage;
  }
  const bool exporting = args[0] == "export";
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (const ProjectForm project =
          exporting ? TakeProjectForm(ProjectFormOf::kPoExport, rest, kExportOptions, err)
                    : TakeProjectForm(ProjectFormOf::kPoImport, rest, kImportOptions, err);
      project.taken) {
    if (project.exit_code != kExitOk) return project.exit_code;
    std::vector<std::string> form{args[0]};
    form.insert(form.end(), project.args.begin(), project.args.end());
    return PoCommand(form, out, err);
  }
  const PoArgs parsed = ParsePoArgs(rest, exporting);
  if (!parsed.ok) return UsageError(parsed, err);
  if (IsDialogueFilePath(parsed.files[0]) || HasExtension(parsed.files[0], ".DOG")) {
    return exporting ? ExportFile(parsed, out, err) : ImportFile(parsed, out, err);
  }
  std::error_code ec;
  if (!fs::exists(parsed.files[0], ec)) {
    err << "pemo-batch: " << parsed.files[0] << ": cannot open: no such file\n";
    return kExitUsage;
  }
  return exporting ? ExportArchive(parsed, out, err) : ImportArchive(parsed, out, err);
}

}  // namespace pemo::batch
