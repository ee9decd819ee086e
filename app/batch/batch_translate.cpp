// pemo-batch extract, apply and check: a dialogue file's originals out to a translation file,
// and a translation file checked and written into a new dialogue file, without the window.
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>

#include "batch_commands.h"
#include "dialogue/dog_reader.h"
#include "dialogue/dog_writer.h"
#include "files/file_io.h"
#include "text/font_notes.h"
#include "text/game_language.h"
#include "text/totals.h"
#include "text/validation.h"
#include "tmf/tmf_reader.h"
#include "tmf/tmf_writer.h"

namespace pemo::batch {
namespace {

struct LoadedDog {
  int exit_code = kExitOk;  // not kExitOk: the reason is already on err
  std::string name;         // the file's name without its directory, as translation files key it
  LoadResult result;
};

LoadedDog LoadDogFile(const std::string& path, std::ostream& err) {
  LoadedDog loaded;
  loaded.name = std::filesystem::path(path).filename().string();
  FileReadResult file = ReadFileBytes(path);
  if (!file.ok) {
    err << "pemo-batch: " << path << ": cannot open: " << file.error << '\n';
    loaded.exit_code = kExitUsage;
    return loaded;
  }
  loaded.result = LoadDOG(std::make_shared<const std::string>(std::move(file.bytes)), path);
  if (loaded.result.status == LoadStatus::kNotDialogueFile) {
    err << "pemo-batch: " << path << ": not a dialogue file\n";
    loaded.exit_code = kExitFailed;
  } else if (loaded.result.status == LoadStatus::kStoppedEarly) {
    // Work on part of a file would write a file that lost the rest of it.
    err << "pemo-batch: " << path << ": reading stopped at offset " << loaded.result.stop_offset
        << ": " << loaded.result.stop_reason << '\n';
    loaded.exit_code = kExitFailed;
  }
  return loaded;
}

std::string MessageNumber(const MessageRow& row) {
  return row.real_index != 0 ? std::to_string(row.real_index) : "row " + std::to_string(row.index);
}

struct CheckOutcome {
  int blank = 0;
  int invalid = 0;
  int unstorable = 0;
};

// Prints one "NNN: reason" line per problem, in table order, and a "NNN: warning: ..." line
// for each message holding bytes the game's font draws nothing for (a warning only: the message
// stays valid).
CheckOutcome CheckMessages(const MessageTable& table, CodePage font, std::ostream& err) {
  CheckOutcome outcome;
  for (const MessageRow& row : table.rows) {
    if (IsBlankMessage(row)) {
      err << MessageNumber(row) << ": blank\n";
      ++outcome.blank;
      continue;
    }
    const MessageValidation validation = ValidateMessage(row);
    if (!validation.valid()) {
      err << MessageNumber(row) << ": " << ProblemText(validation.problem) << '\n';
      if (CannotBeStored(validation.problem)) {
        ++outcome.unstorable;
      } else {
        ++outcome.invalid;
      }
    }
    const std::string warning = UndrawnBytesWarning(row.new_message, font);
    if (!warning.empty()) err << MessageNumber(row) << ": warning: " << warning << '\n';
  }
  return outcome;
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
int LoadAndCheck(const TranslateArgs& args, LoadedDog& dog, CheckOutcome& outcome,
                 std::ostream& err) {
  dog = LoadDogFile(args.files[0], err);
  if (dog.exit_code != kExitOk) return dog.exit_code;
  const std::string& tmf_path = args.files[1];
  const FileReadResult tmf = ReadFileBytes(tmf_path);
  if (!tmf.ok) {
    err << "pemo-batch: " << tmf_path << ": cannot open: " << tmf.error << '\n';
    return kExitUsage;
  }
  MessageTable& table = dog.result.table;
  const TmfLoadResult merged = MergeTmf(tmf.bytes, dog.name, table);
  if (merged.status != TmfLoadStatus::kMerged) {
    err << "pemo-batch: " << tmf_path << ": "
        << (merged.message.empty() ? "not a translation file" : merged.message) << '\n';
    return kExitFailed;
  }
  if (args.keep_original) {
    for (MessageRow& row : table.rows) {
      if (IsBlankMessage(row)) row.new_message = row.original_message;
    }
  }
  outcome = CheckMessages(table, args.font, err);
  return kExitOk;
}

}  // namespace

int ExtractCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2 || args[0].empty() || args[1].empty()) {
    err << "usage: pemo-batch extract FILE.DOG OUT.tmf\n";
    return kExitUsage;
  }
  const LoadedDog dog = LoadDogFile(args[0], err);
  if (dog.exit_code != kExitOk) return dog.exit_code;
  if (auto error =
          WriteTmfFile(args[1], dog.name, dog.result.table, TmfContent::kOriginalMessages)) {
    err << "pemo-batch: " << args[1] << ": cannot write: " << *error << '\n';
    return kExitUsage;
  }
  out << "wrote " << args[1] << ": " << dog.result.table.real_message_count << " messages\n";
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
  LoadedDog dog;
  CheckOutcome outcome;
  if (const int code = LoadAndCheck(parsed, dog, outcome, err); code != kExitOk) return code;
  if (outcome.blank > 0 || outcome.unstorable > 0 || (outcome.invalid > 0 && !parsed.force)) {
    err << "pemo-batch: nothing written: " << outcome.blank << " blank, " << outcome.invalid
        << " invalid, " << outcome.unstorable << " too long\n";
    return kExitFailed;
  }
  const std::string& target = parsed.files[2];
  const CreateDogResult written =
      CreateDogFile(parsed.files[0], target, dog.result.header, dog.result.table.rows);
  if (!written.ok()) {
    err << "pemo-batch: " << target << ": " << written.error << '\n';
    return written.error_kind == CreateDogError::kCannotReadSource ||
                   written.error_kind == CreateDogError::kCannotWriteTarget
               ? kExitUsage
               : kExitFailed;
  }
  const NewFileTotals totals = ComputeNewFileTotals(dog.result.table, dog.result.header);
  out << "wrote " << target << ": " << dog.result.table.real_message_count << " messages, "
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
  LoadedDog dog;
  CheckOutcome outcome;
  if (const int code = LoadAndCheck(parsed, dog, outcome, err); code != kExitOk) return code;
  const int problems = outcome.blank + outcome.invalid + outcome.unstorable;
  out << dog.result.table.real_message_count << " messages, " << problems << " problems\n";
  return problems == 0 ? kExitOk : kExitFailed;
}

}  // namespace pemo::batch
