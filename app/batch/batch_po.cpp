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

#include "batch_commands.h"
#include "batch_errors.h"
#include "batch_po_text.h"
#include "dialogue/dog_reader.h"
#include "dog_translation.h"
#include "files/file_io.h"
#include "game_files.h"
#include "gametext/game_text.h"
#include "po/po_catalog.h"
#include "po/po_code_page.h"
#include "po/po_export.h"
#include "po/po_format.h"
#include "po/po_import.h"
#include "text/code_pages.h"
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
    "usage: pemo-batch po export FILE.DOG OUT.po [--tmf IN.tmf] [OPTIONS]\n"
    "       pemo-batch po export ARCHIVE OUTDIR [--tmf TMFDIR] [OPTIONS]\n"
    "       pemo-batch po import FILE.DOG IN.po OUT.tmf [--code-page N | --script NAME]\n"
    "       pemo-batch po import ARCHIVE PODIR TMFDIR [--code-page N | --script NAME]\n"
    "  OPTIONS: --code-page N | --script NAME, --language LL\n";

struct PoArgs {
  bool ok = false;
  std::string error;  // why the arguments are wrong, when it is more than the usage line
  std::vector<std::string> files;
  std::optional<CodePage> page;
  std::string tmf;
  std::string language;
};

// Options take their value as the next argument. allow_export adds --tmf and --language.
PoArgs ParsePoArgs(const std::vector<std::string>& args, std::size_t file_count,
                   bool allow_export) {
  PoArgs parsed;
  bool page_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takes_value = arg == "--code-page" || arg == "--script" ||
                             (allow_export && (arg == "--tmf" || arg == "--language"));
    if (takes_value) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        parsed.error = arg + " needs a value";
        return parsed;
      }
      const std::string& value = args[++i];
      if (arg == "--code-page" || arg == "--script") {
        if (page_given) {
          parsed.error = "give one of --code-page and --script, once";
          return parsed;
        }
        page_given = true;
        if (arg == "--code-page") {
          parsed.page = CodePageFromOption(value);
          if (!parsed.page) {
            parsed.error = "no game font for code page " + value +
                           "; give 1252 or 437 (regular), 1253 (Greek), 866 (Russian), 862 "
                           "(Hebrew), or a script number from 0 to 255";
            return parsed;
          }
        } else {
          const std::optional<int> script = ScriptNumberFromName(value);
          if (!script) {
            parsed.error = "no script named \"" + value + "\" (for example Western, Greek)";
            return parsed;
          }
          parsed.page = CodePageForScript(*script);
        }
      } else if (arg == "--tmf") {
        parsed.tmf = value;
      } else {
        if (!IsPoLanguageCode(value)) {
          parsed.error = "\"" + value + "\" is not a language code such as el or pt_BR";
          return parsed;
        }
        parsed.language = value;
      }
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      parsed.error = "unknown option " + arg;
      return parsed;
    } else {
      parsed.files.push_back(arg);
    }
  }
  parsed.ok = parsed.files.size() == file_count;
  for (const std::string& file : parsed.files) parsed.ok = parsed.ok && !file.empty();
  return parsed;
}

int UsageError(const PoArgs& parsed, std::ostream& err) {
  if (!parsed.error.empty()) err << "pemo-batch: " << parsed.error << '\n';
  err << kPoUsage;
  return kExitUsage;
}

// A language the game has is drawn with its font; any other with the regular one. "el_GR" is
// Greek too.
CodePage FontOfLanguage(std::string_view language) {
  const std::string_view code = language.substr(0, language.find_first_of("_-@."));
  const std::optional<GameLanguage> game = LanguageFromCode(code);
  return game ? CodePageForLanguage(*game) : CodePage::kRegular;
}

// "for the Greek font (1253)"
std::string FontText(CodePage page) {
  return "for the " + std::string(FontName(page)) + " font (" +
         std::to_string(CodePageNumber(page)) + ")";
}

// Writing the output over one of the inputs would lose it.
bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

// Dialogue files begin with the memory bank's magic; anything else is taken for the archive.
bool IsDialogueFilePath(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char magic[4] = {};
  in.read(magic, sizeof magic);
  return in.gcount() == 4 && std::string_view(magic, 4) == "AmBk";
}

bool HasExtension(std::string_view name, std::string_view extension) {
  if (extension.empty()) return true;
  if (name.size() <= extension.size()) return false;
  const std::string_view tail = name.substr(name.size() - extension.size());
  return std::equal(tail.begin(), tail.end(), extension.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

std::string Stem(std::string_view name) {
  return std::string(HasExtension(name, ".DOG") ? name.substr(0, name.size() - 4) : name);
}

// A PO file's bytes; one larger than any dialogue file's PO file could be is not read at all.
FileReadResult ReadPoFile(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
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
  SharedBytes bytes;
  LoadResult loaded;
};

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
    err << "pemo-batch: " << path << ": cannot open: " << file.error << '\n';
    Dog dog;
    dog.exit_code = kExitUsage;
    return dog;
  }
  return LoadDog(std::make_shared<const std::string>(std::move(file.bytes)),
                 fs::path(path).filename().string(), path, err);
}

// One dialogue file out: the PO bytes written to po_path. tmf_bytes, when given, fills msgstr.
int ExportOne(Dog& dog, const std::string& label, const std::optional<std::string>& tmf_bytes,
              const std::string& tmf_label, const PoExportOptions& options,
              const std::string& po_path, int& entries, bool& written, std::ostream& err) {
  MessageTable& table = dog.loaded.table;
  if (tmf_bytes) {
    const TmfLoadResult merged = MergeTmf(*tmf_bytes, dog.name, table, options.page);
    if (merged.status != TmfLoadStatus::kMerged) {
      err << "pemo-batch: " << tmf_label << ": " << TranslationFileProblem(merged) << '\n';
      return kExitFailed;
    }
    ReportTmfReading(merged, options.page, tmf_label, "", err);
  }
  const PoExportResult exported = ExportDialoguePo(dog.name, table, options);
  if (!exported.ok) {
    err << "pemo-batch: " << label << ": " << exported.error << '\n';
    return kExitFailed;
  }
  if (auto error = WriteFileAtomically(po_path, exported.bytes)) {
    err << "pemo-batch: " << po_path << ": cannot write: " << *error << '\n';
    return kExitUsage;
  }
  for (const PoExportSkip& skip : exported.skipped) {
    err << label << ": " << skip.real_index << ": holds a zero byte, which a PO file cannot hold; "
        << (skip.original ? "the message is left out" : "its translation is left out") << '\n';
  }
  entries = exported.entries;
  written = true;
  return exported.skipped.empty() ? kExitOk : kExitFailed;
}

struct ImportOutcome {
  int exit_code = kExitOk;  // of a refusal; the reason is on err
  int applied = 0;
  int problems = 0;
  CodePage page = CodePage::kRegular;
};

// One PO file in: the translation file written to tmf_path, then every check of apply. prefix
// goes before each problem line ("FAYE1.DOG: " when several files are imported).
ImportOutcome ImportOne(Dog& dog, const std::string& dog_label, std::string_view po_bytes,
                        const std::string& po_label, const std::optional<CodePage>& page,
                        const std::string& tmf_path, const std::string& prefix, std::ostream& err) {
  ImportOutcome outcome;
  MessageTable& table = dog.loaded.table;
  const PoImportResult imported = ImportDialoguePo(po_bytes, dog.name, page, table);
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
  if (auto error = WriteFileAtomically(tmf_path, tmf)) {
    err << "pemo-batch: " << tmf_path << ": cannot write: " << *error << '\n';
    outcome.exit_code = kExitUsage;
    return outcome;
  }
  for (const int real_index : imported.punctuation_replaced) {
    err << prefix << real_index
        << ": warning: typographic punctuation became what the game draws for it\n";
  }
  for (const PoImportIssue& issue : imported.issues) {
    err << prefix;
    if (issue.real_index != 0) {
      err << issue.real_index << ": ";
    } else {
      err << po_label << ": ";
    }
    err << PoIssueText(issue, imported.page) << '\n';
  }
  // The checks of apply, on the file just written, exactly as apply would run them.
  const DogTranslation checked =
      TranslateDog(LoadDOG(dog.bytes, dog_label), dog.name, tmf, /*keep_original=*/false,
                   imported.page, {dog_label, tmf_path, prefix}, err);
  if (checked.exit_code != kExitOk) {
    outcome.exit_code = checked.exit_code;
    return outcome;
  }
  outcome.problems = static_cast<int>(imported.issues.size()) + checked.outcome.Problems();
  return outcome;
}

PoExportOptions ExportOptions(const PoArgs& parsed) {
  PoExportOptions options;
  options.page = parsed.page.value_or(FontOfLanguage(parsed.language));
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
      err << "pemo-batch: " << parsed.tmf << ": cannot open: " << read.error << '\n';
      return kExitUsage;
    }
    tmf = std::move(read.bytes);
  }
  const PoExportOptions options = ExportOptions(parsed);
  int entries = 0;
  bool written = false;
  const int code =
      ExportOne(dog, dog_path, tmf, parsed.tmf, options, po_path, entries, written, err);
  if (!written) return code;
  out << "wrote " << po_path << ": " << entries << " messages, " << FontText(options.page) << '\n';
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
    err << "pemo-batch: " << po_path << ": cannot open: " << po.error << '\n';
    return kExitUsage;
  }
  const ImportOutcome outcome =
      ImportOne(dog, dog_path, po.bytes, po_path, parsed.page, tmf_path, "", err);
  if (outcome.exit_code != kExitOk) return outcome.exit_code;
  out << "wrote " << tmf_path << ": " << outcome.applied << " translations from " << po_path << ", "
      << FontText(outcome.page) << ", " << outcome.problems << " problems\n";
  return outcome.problems == 0 ? kExitOk : kExitFailed;
}

// The dialogue files of the archive, in its order.
std::vector<std::string> DialogueFileNames(const GameFiles& files) {
  std::vector<std::string> names;
  for (std::string& name : files.Names()) {
    if (HasExtension(name, ".DOG")) names.push_back(std::move(name));
  }
  return names;
}

bool MakeDirectory(const std::string& path, std::ostream& err) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec || !fs::is_directory(path, ec)) {
    err << "pemo-batch: " << path << ": cannot make the folder: " << ec.message() << '\n';
    return false;
  }
  return true;
}

// The files of a folder whose names end in extension, by name.
std::vector<fs::path> FilesEndingIn(const std::string& folder, std::string_view extension) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    std::error_code type_ec;
    if (entry.is_regular_file(type_ec) &&
        HasExtension(entry.path().filename().string(), extension)) {
      found.push_back(entry.path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

int ExportArchive(const PoArgs& parsed, std::ostream& out, std::ostream& err) {
  const OpenedGameFiles opened = OpenGameFiles(parsed.files[0], /*allow_folder=*/false, err);
  if (opened.exit_code != kExitOk) return opened.exit_code;
  const GameFiles& files = *opened.files;
  const std::string& out_dir = parsed.files[1];
  if (!MakeDirectory(out_dir, err)) return kExitUsage;

  // The translation files so far, by the dialogue file their first line names.
  std::map<std::string, std::pair<std::string, std::string>> translations;  // name: path, bytes
  if (!parsed.tmf.empty()) {
    std::error_code ec;
    if (!fs::is_directory(parsed.tmf, ec)) {
      err << "pemo-batch: " << parsed.tmf << ": not a folder of translation files\n";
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

  const PoExportOptions options = ExportOptions(parsed);
  int code = kExitOk;
  int written = 0;
  for (const std::string& name : DialogueFileNames(files)) {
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
    const std::string po_path = (fs::path(out_dir) / (Stem(name) + ".po")).string();
    code = std::max(
        code, ExportOne(dog, label, tmf, tmf_label, options, po_path, entries, one_written, err));
    if (one_written) ++written;
  }
  // The game's other text: one PO file per strings, cutscene and credits entry.
  code = std::max(code, ExportGameTextPos(files, out_dir, translations, options, written, err));
  out << "wrote " << written << " PO files to " << out_dir << ", " << FontText(options.page)
      << '\n';
  return code;
}

int ImportArchive(const PoArgs& parsed, std::ostream& out, std::ostream& err) {
  const OpenedGameFiles opened = OpenGameFiles(parsed.files[0], /*allow_folder=*/false, err);
  if (opened.exit_code != kExitOk) return opened.exit_code;
  const GameFiles& files = *opened.files;
  const std::string& po_dir = parsed.files[1];
  const std::string& tmf_dir = parsed.files[2];
  std::error_code ec;
  if (!fs::is_directory(po_dir, ec)) {
    err << "pemo-batch: " << po_dir << ": not a folder of PO files\n";
    return kExitUsage;
  }
  if (IsSameFile(po_dir, tmf_dir)) {
    err << "pemo-batch: " << tmf_dir << ": is the folder of the PO files; nothing written\n";
    return kExitUsage;
  }
  if (!MakeDirectory(tmf_dir, err)) return kExitUsage;

  int code = kExitOk;
  int written = 0;
  int problems = 0;
  std::map<std::string, std::string> imported_from;  // dialogue file: the PO file it came from
  for (const fs::path& path : FilesEndingIn(po_dir, ".po")) {
    const std::string po_label = path.string();
    const FileReadResult po = ReadPoFile(po_label);
    if (!po.ok) {
      err << "pemo-batch: " << po_label << ": cannot open: " << po.error << '\n';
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
    if (name && GameTextKindOfName(*name)) {
      if (const auto [first, added] = imported_from.emplace(*name, po_label); !added) {
        err << "pemo-batch: " << po_label << ": is for " << *name << " too, as " << first->second
            << " is; not imported\n";
        code = std::max(code, kExitFailed);
        continue;
      }
      const int text_code =
          ImportGameTextPo(files, *name, po.bytes, po_label, parsed.page, tmf_dir, problems, err);
      code = std::max(code, text_code);
      if (text_code == kExitOk) ++written;
      continue;
    }
    const std::string dog_name = name.value_or(Stem(path.stem().string()) + ".DOG");
    // Two PO files for one dialogue file would write one translation file over the other.
    if (const auto [first, added] = imported_from.emplace(dog_name, po_label); !added) {
      err << "pemo-batch: " << po_label << ": is for " << dog_name << " too, as " << first->second
          << " is; not imported\n";
      code = std::max(code, kExitFailed);
      continue;
    }
    const GameFileRead read = files.Read(files.Find(dog_name).value_or(dog_name));
    const std::string label = files.Label() + ":" + dog_name;
    if (!read.bytes) {
      err << "pemo-batch: " << po_label << ": the archive has no dialogue file for it ("
          << read.error << ")\n";
      code = std::max(code, kExitFailed);
      continue;
    }
    Dog dog = LoadDog(read.bytes, dog_name, label, err);
    if (dog.exit_code != kExitOk) {
      code = std::max(code, dog.exit_code);
      continue;
    }
    const std::string tmf_path = (fs::path(tmf_dir) / (Stem(dog_name) + ".tmf")).string();
    const ImportOutcome outcome =
        ImportOne(dog, label, po.bytes, po_label, parsed.page, tmf_path, dog_name + ": ", err);
    if (outcome.exit_code != kExitOk) {
      code = std::max(code, outcome.exit_code);
      continue;
    }
    ++written;
    problems += outcome.problems;
  }
  out << "wrote " << written << " translation files to " << tmf_dir << ", " << problems
      << " problems\n";
  if (problems > 0) code = std::max(code, kExitFailed);
  return code;
}

}  // namespace

int PoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || (args[0] != "export" && args[0] != "import")) {
    err << kPoUsage;
    return kExitUsage;
  }
  const bool exporting = args[0] == "export";
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  const PoArgs parsed = ParsePoArgs(rest, exporting ? 2 : 3, exporting);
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
