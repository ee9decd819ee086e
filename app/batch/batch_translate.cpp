// pemo-batch extract, apply and check: a dialogue file's originals out to a translation file,
// and a translation file checked and written into a new dialogue file, without the window.
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <utility>

#include "batch_commands.h"
#include "batch_errors.h"
#include "dialogue/dog_reader.h"
#include "dialogue/dog_writer.h"
#include "dog_translation.h"
#include "files/file_io.h"
#include "text/font_notes.h"
#include "text/game_language.h"
#include "text/totals.h"
#include "text/validation.h"
#include "tmf/tmf_reader.h"
#include "tmf/tmf_writer.h"

namespace pemo::batch {
namespace {

std::string MessageNumber(const MessageRow& row) {
  return row.real_index != 0 ? std::to_string(row.real_index) : "row " + std::to_string(row.index);
}

// Prints one "NNN: reason" line per problem, in table order, and a "NNN: warning: ..." line
// for each message holding bytes the game's font draws nothing for (a warning only: the message
// stays valid).
// Rows in `reported` are left out: their problem is told already.
void CheckMessages(const MessageTable& table, CodePage font, const std::string& prefix,
                   const std::set<int>& reported, TranslationCounts& outcome, std::ostream& err) {
  for (const MessageRow& row : table.rows) {
    if (reported.count(row.real_index) != 0) continue;
    if (IsBlankMessage(row)) {
      err << prefix << MessageNumber(row) << ": blank\n";
      ++outcome.blank;
      continue;
    }
    const MessageValidation validation = ValidateMessage(row);
    if (!validation.valid()) {
      err << prefix << MessageNumber(row) << ": " << ProblemText(validation.problem) << '\n';
      if (CannotBeStored(validation.problem)) {
        ++outcome.unstorable;
      } else {
        ++outcome.invalid;
      }
    }
    const std::string warning = UndrawnBytesWarning(row.new_message, font);
    if (!warning.empty()) err << prefix << MessageNumber(row) << ": warning: " << warning << '\n';
  }
}

// A dialogue file read from disk, as apply and check take it.
struct LoadedDog {
  int exit_code = kExitOk;  // not kExitOk: the reason is already on err
  std::string name;         // the file's name without its directory, as translation files key it
  SharedBytes bytes;
};

LoadedDog ReadDogFile(const std::string& path, std::ostream& err) {
  LoadedDog loaded;
  loaded.name = std::filesystem::path(path).filename().string();
  FileReadResult file = ReadFileBytes(path);
  if (!file.ok) {
    err << "pemo-batch: " << path << ": cannot open: " << file.error.reason << '\n';
    loaded.exit_code = kExitUsage;
    return loaded;
  }
  loaded.bytes = std::make_shared<const std::string>(std::move(file.bytes));
  return loaded;
}

struct TranslateArgs {
  bool ok = false;
  std::string error;  // why the arguments are wrong, when they are and it is more than usage
  std::vector<std::string> files;
  bool keep_original = false;
  bool force = false;
  // The game font the messages will be drawn with: an archive of letter E, F, G, I or S draws
  // the regular one.
  CodePage font = CodePage::kRegular;
};

TranslateArgs ParseTranslateArgs(const std::vector<std::string>& args, std::size_t file_count,
                                 bool allow_force) {
  TranslateArgs parsed;
  bool font_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--keep-original") {
      parsed.keep_original = true;
    } else if (arg == "--force" && allow_force) {
      parsed.force = true;
    } else if (arg == "--language" || arg == "--code-page") {
      if (font_given) {
        parsed.error = "give one of --language and --code-page, once";
        return parsed;
      }
      if (i + 1 >= args.size()) {
        parsed.error = arg + " needs a value";
        return parsed;
      }
      const std::string& value = args[++i];
      std::optional<CodePage> font;
      if (arg == "--language") {
        if (const auto language = LanguageFromCode(value)) font = CodePageForLanguage(*language);
      } else {
        font = CodePageFromOption(value);
      }
      if (!font) {
        parsed.error = arg == "--language"
                           ? "unknown language '" + value + "' (en fr de it es el ru he)"
                           : "unknown code page '" + value +
                                 "' (a script number 0 to 255, or 437, 1252, 1253, 866, 862)";
        return parsed;
      }
      parsed.font = *font;
      font_given = true;
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      return parsed;
    } else {
      parsed.files.push_back(arg);
    }
  }
  parsed.ok = parsed.files.size() == file_count;
  for (const std::string& file : parsed.files) parsed.ok = parsed.ok && !file.empty();
  return parsed;
}

void PrintArgumentError(const TranslateArgs& parsed, std::string_view usage, std::ostream& err) {
  if (!parsed.error.empty()) err << "pemo-batch: " << parsed.error << '\n';
  err << usage;
}

// Loads the dialogue file, merges the translation file into it and checks every message. The
// exit code of a failure, or kExitOk with the table ready.
int LoadAndCheck(const TranslateArgs& args, DogTranslation& translation, std::ostream& err) {
  const LoadedDog dog = ReadDogFile(args.files[0], err);
  if (dog.exit_code != kExitOk) return dog.exit_code;
  LoadResult loaded = LoadDOG(dog.bytes, args.files[0]);
  if (const int code = ReportLoad(loaded, args.files[0], err); code != kExitOk) return code;
  const std::string& tmf_path = args.files[1];
  const FileReadResult tmf = ReadFileBytes(tmf_path);
  if (!tmf.ok) {
    err << "pemo-batch: " << tmf_path << ": cannot open: " << tmf.error.reason << '\n';
    return kExitUsage;
  }
  translation = TranslateDog(std::move(loaded), dog.name, tmf.bytes, args.keep_original, args.font,
                             {args.files[0], tmf_path, ""}, err);
  return translation.exit_code;
}

}  // namespace

int ReportLoad(const LoadResult& loaded, const std::string& label, std::ostream& err) {
  if (loaded.status == LoadStatus::kNotDialogueFile) {
    err << "pemo-batch: " << label << ": not a dialogue file\n";
    return kExitFailed;
  }
  if (loaded.status == LoadStatus::kStoppedEarly) {
    // Work on part of a file would write a file that lost the rest of it.
    err << "pemo-batch: " << label << ": reading stopped at offset " << loaded.error.offset << ": "
        << loaded.error.reason << '\n';
    return kExitFailed;
  }
  return kExitOk;
}

DogTranslation TranslateDog(LoadResult loaded_dog, const std::string& dog_name,
                            std::string_view tmf_bytes, bool keep_original, CodePage font,
                            const TranslationLabels& labels, std::ostream& err) {
  DogTranslation translation;
  LoadResult& loaded = translation.loaded;
  loaded = std::move(loaded_dog);
  MessageTable& table = loaded.table;
  const TmfLoadResult merged = MergeTmf(tmf_bytes, dog_name, table, font);
  if (merged.status != TmfLoadStatus::kMerged) {
    err << "pemo-batch: " << labels.tmf << ": " << TranslationFileProblem(merged) << '\n';
    translation.exit_code = kExitFailed;
    return translation;
  }
  ReportTmfReading(merged, font, labels.tmf, labels.message_prefix, err);
  TranslationCounts& outcome = translation.outcome;
  outcome.messages = table.real_message_count;
  // A translation the font cannot hold is never replaced by the original, and never written.
  std::set<int> not_taken;
  for (const TmfNotTaken& line : merged.not_taken) not_taken.insert(line.real_index);
  outcome.unstorable += static_cast<int>(not_taken.size());
  for (MessageRow& row : table.rows) {
    if (not_taken.count(row.real_index) != 0) continue;
    if (row.OriginalLength() > 0 && row.NewLength() > 0) ++outcome.translated;
    if (keep_original && IsBlankMessage(row)) row.new_message = row.original_message;
  }
  CheckMessages(table, font, labels.message_prefix, not_taken, outcome, err);
  return translation;
}

int ExtractCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2 || args[0].empty() || args[1].empty()) {
    err << "usage: pemo-batch extract FILE.DOG OUT.tmf\n";
    return kExitUsage;
  }
  const LoadedDog dog = ReadDogFile(args[0], err);
  if (dog.exit_code != kExitOk) return dog.exit_code;
  const LoadResult loaded = LoadDOG(dog.bytes, args[0]);
  if (const int code = ReportLoad(loaded, args[0], err); code != kExitOk) return code;
  if (auto error = WriteTmfFile(args[1], dog.name, loaded.table, TmfContent::kOriginalMessages)) {
    err << "pemo-batch: " << args[1] << ": cannot write: " << error->reason << '\n';
    return kExitUsage;
  }
  out << "wrote " << args[1] << ": " << loaded.table.real_message_count << " messages\n";
  return kExitOk;
}

int ApplyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const TranslateArgs parsed = ParseTranslateArgs(args, 3, /*allow_force=*/true);
  if (!parsed.ok) {
    PrintArgumentError(parsed,
                       "usage: pemo-batch apply FILE.DOG IN.tmf OUT.DOG [--keep-original] "
                       "[--force] [--language L | --code-page N]\n",
                       err);
    return kExitUsage;
  }
  DogTranslation translation;
  if (const int code = LoadAndCheck(parsed, translation, err); code != kExitOk) return code;
  const TranslationCounts& outcome = translation.outcome;
  const LoadResult& loaded = translation.loaded;
  if (!outcome.Writable(parsed.force)) {
    err << "pemo-batch: nothing written: " << outcome.blank << " blank, " << outcome.invalid
        << " invalid, " << outcome.unstorable << " too long\n";
    return kExitFailed;
  }
  const std::string& target = parsed.files[2];
  const CreateDogResult written =
      CreateDogFile(parsed.files[0], target, loaded.header, loaded.table.rows);
  if (!written.ok()) {
    // A file that could not be read or written is named with the reason.
    err << "pemo-batch: " << target << ": ";
    if (written.error_kind == CreateDogError::kCannotReadSource) {
      err << "cannot read " << written.error.path << ": ";
    } else if (written.error_kind == CreateDogError::kCannotWriteTarget) {
      err << "cannot write " << written.error.path << ": ";
    }
    err << written.error.reason << '\n';
    return written.error_kind == CreateDogError::kCannotReadSource ||
                   written.error_kind == CreateDogError::kCannotWriteTarget
               ? kExitUsage
               : kExitFailed;
  }
  const NewFileTotals totals = ComputeNewFileTotals(loaded.table, loaded.header);
  out << "wrote " << target << ": " << loaded.table.real_message_count << " messages, "
      << totals.new_file_size << " bytes\n";
  return kExitOk;
}

int CheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const TranslateArgs parsed = ParseTranslateArgs(args, 2, /*allow_force=*/false);
  if (!parsed.ok) {
    PrintArgumentError(parsed,
                       "usage: pemo-batch check FILE.DOG IN.tmf [--keep-original] "
                       "[--language L | --code-page N]\n",
                       err);
    return kExitUsage;
  }
  DogTranslation translation;
  if (const int code = LoadAndCheck(parsed, translation, err); code != kExitOk) return code;
  const int problems = translation.outcome.Problems();
  out << translation.loaded.table.real_message_count << " messages, " << problems << " problems\n";
  return problems == 0 ? kExitOk : kExitFailed;
}

}  // namespace pemo::batch
