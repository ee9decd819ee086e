// pemo-batch extract, apply and check: a dialogue file's originals out to a translation file,
// and a translation file checked and written into a new dialogue file, without the window.
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <utility>

#include "batch_commands.h"
#include "batch_errors.h"
#include "command_arguments.h"
#include "dialogue/dog_reader.h"
#include "dialogue/dog_writer.h"
#include "dog_translation.h"
#include "files/file_io.h"
#include "folder_glossary.h"
#include "layout/layout_target.h"
#include "layout/message_checks.h"
#include "memory/suggestions.h"
#include "project/dialogue_check.h"
#include "text/game_language.h"
#include "text/totals.h"
#include "tmf/tmf_reader.h"
#include "tmf/tmf_writer.h"

namespace pemo::batch {
namespace {

// A row with real_index 0 has no message number, so its place in the table names it instead:
// real_index 12 gives "12", while real_index 0 with index 14 gives "row 14".
std::string MessageNumber(const MessageRow& row) {
  return row.real_index != 0 ? std::to_string(row.real_index) : "row " + std::to_string(row.index);
}

// A dialogue file read from disk, as apply and check take it.
struct LoadedDog {
  int exit_code = kExitOk;  // not kExitOk: the reason is already on err
  std::string name;         // the file's name without its directory, as translation files key it
  SharedBytes bytes;
};

// On a failed read bytes stays null and exit_code is set, so callers test exit_code before they
// hand bytes to LoadDOG. The name is filled in before the read and is there either way.
LoadedDog ReadDogFile(const std::string& path, std::ostream& err) {
  LoadedDog loaded;
  loaded.name = std::filesystem::path(path).filename().string();
  FileReadResult file = ReadFileBytes(path);
  if (!file.ok) {
    err << FileFailureLine(path, "cannot open", file.error);
    loaded.exit_code = kExitUsage;
    return loaded;
  }
  // The contents are moved, so a large file is not held twice, and are const from here on.
  loaded.bytes = std::make_shared<const std::string>(std::move(file.bytes));
  return loaded;
}

struct TranslateArgs {
  // Stays false until the last step of ParseTranslateArgs, so each early return there counts as a
  // refusal.
  bool ok = false;
  std::string error;  // why the arguments are wrong
  std::vector<std::string> files;
  bool keep_original = false;
  // Only apply offers --force; for check this stays false, because kCheckOptions does not list it
  // and the parser refuses it as unknown.
  bool force = false;
  // The game font the messages will be drawn with: an archive of letter E, F, G, I or S draws
  // the regular one.
  CodePage font = CodePage::kRegular;
  // The language letter whose rules the messages are laid out by: --language's, else the one
  // the font alone stands for, else E.
  LayoutTarget layout;
};

// Names only: what an option means is decided in ParseTranslateArgs, which looks each one up by
// the same spelling.
constexpr OptionSpec kApplyOptions[] = {
    {"--keep-original"}, {"--force"}, {"--language", true}, {"--code-page", true}};
constexpr OptionSpec kCheckOptions[] = {
    {"--keep-original"}, {"--language", true}, {"--code-page", true}};
// The order here fixes what files[0], files[1] and files[2] mean in LoadAndCheck and ApplyCommand.
// The first two must stay the same as in kCheckFiles, since both commands go through LoadAndCheck.
constexpr std::string_view kApplyFiles[] = {"FILE.DOG", "IN.tmf", "OUT.DOG"};
constexpr std::string_view kCheckFiles[] = {"FILE.DOG", "IN.tmf"};

// Serves apply and check alike: the two tables passed in decide which options and how many files
// are accepted. The first thing that does not fit ends the parsing with error set and ok still
// false.
TranslateArgs ParseTranslateArgs(const std::vector<std::string>& args,
                                 std::span<const OptionSpec> options,
                                 std::span<const std::string_view> files) {
  TranslateArgs parsed;
  const CommandArguments given = ParseCommandArguments(args, options, files);
  if (!given.ok()) {
    parsed.error = given.error;
    return parsed;
  }
  parsed.files = given.files;
  parsed.keep_original = given.Has("--keep-original");
  parsed.force = given.Has("--force");
  const std::vector<std::string> languages = given.Values("--language");
  const std::vector<std::string> pages = given.Values("--code-page");
  // The two lists are counted together, so "--language fr --language de" is refused just as one of
  // each is. The code below relies on this when it reads only element 0.
  if (languages.size() + pages.size() > 1) {
    parsed.error = "give one of --language and --code-page, once";
    return parsed;
  }
  std::optional<GameLanguage> language;
  if (!languages.empty()) {
    language = LanguageFromCode(languages[0]);
    if (!language) {
      parsed.error = "unknown language '" + languages[0] + "' (en fr de it es el ru he)";
      return parsed;
    }
    parsed.font = CodePageForLanguage(*language);
  }
  // At most one of the two lists has an entry by now, so this cannot replace a font that
  // --language chose.
  if (!pages.empty()) {
    const std::optional<CodePage> font = CodePageFromOption(pages[0]);
    if (!font) {
      parsed.error = "unknown code page '" + pages[0] +
                     "' (a script number 0 to 255, or 437, 1252, 1253, 866, 862)";
      return parsed;
    }
    parsed.font = *font;
  }
  // Comes after both options because it needs the final font. With neither option given, language
  // is empty and font is still kRegular.
  parsed.layout = ChooseLayoutTarget(language, std::nullopt, parsed.font);
  parsed.ok = true;
  return parsed;
}

// The reason comes first and the usage text after it, so the line naming the bad argument is not
// lost below the usage.
void PrintArgumentError(const TranslateArgs& parsed, std::string_view usage, std::ostream& err) {
  if (!parsed.error.empty()) err << "pemo-batch: " << parsed.error << '\n';
  err << usage;
}

// Loads the dialogue file, merges the translation file into it and checks every message. The
// exit code of a failure, or kExitOk with the table ready.
int LoadAndCheck(const TranslateArgs& args, DogTranslation& translation, std::ostream& err) {
  // The dialogue file is read and parsed before the translation file is opened, so when both are
  // bad only the dialogue file is reported.
  const LoadedDog dog = ReadDogFile(args.files[0], err);
  if (dog.exit_code != kExitOk) return dog.exit_code;
  LoadResult loaded = LoadDOG(dog.bytes, args.files[0]);
  if (const int code = ReportLoad(loaded, args.files[0], err); code != kExitOk) return code;
  const std::string& tmf_path = args.files[1];
  const FileReadResult tmf = ReadFileBytes(tmf_path);
  if (!tmf.ok) {
    err << FileFailureLine(tmf_path, "cannot open", tmf.error);
    return kExitUsage;
  }
  // The glossary of the project the translation file is in: beside it.
  const std::string folder = std::filesystem::path(tmf_path).parent_path().string();
  // A translation file given by bare name, such as "IN.tmf", has an empty parent path; "." then
  // stands for the current directory. A glossary that cannot be used does not stop here, so the
  // messages are still checked and their problems listed.
  const FolderGlossary glossary =
      ReadFolderGlossary(folder.empty() ? "." : folder, kOriginalPage, args.font, err);
  // loaded is given away here; the table and header are found in translation.loaded afterwards.
  // The last label is the message prefix, empty because one file's messages need no file name in
  // front of their numbers.
  translation = TranslateDog(std::move(loaded), dog.name, tmf.bytes, args.keep_original, args.font,
                             args.layout, {args.files[0], tmf_path, ""}, err, glossary.Warnings());
  // The glossary's code counts only when the translation has no failure of its own. It still makes
  // the result a failure, so apply stops before writing even if every message was valid.
  if (translation.exit_code == kExitOk && glossary.exit_code != kExitOk) {
    translation.exit_code = glossary.exit_code;
  }
  return translation.exit_code;
}

}  // namespace

// Turns a load status into an exit code and prints the reason under the name the caller passes as
// label. It must come before any use of the table, since a file that stopped early may have rows
// in its table too.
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

// Takes the loaded file by value and returns it inside the result with the translation merged in,
// so the caller goes on with that one table. Invalid messages do not set exit_code: they are
// printed and counted in outcome, and the caller decides whether they matter. Only a translation
// file that could not be merged is a failure here.
DogTranslation TranslateDog(LoadResult loaded_dog, const std::string& dog_name,
                            std::string_view tmf_bytes, bool keep_original, CodePage font,
                            const LayoutTarget& layout, const TranslationLabels& labels,
                            std::ostream& err, const TermWarnings& term_warnings) {
  DogTranslation translation;
  translation.loaded = std::move(loaded_dog);
  // A reference into the result, not a copy, so what the check does to the table reaches the
  // caller.
  MessageTable& table = translation.loaded.table;
  const DialogueTranslationCheck checked = CheckDialogueTranslation(
      table, dog_name, tmf_bytes, keep_original, font, layout, term_warnings);
  if (!checked.merged()) {
    err << "pemo-batch: " << labels.tmf << ": " << TranslationFileProblem(checked.merge) << '\n';
    translation.exit_code = kExitFailed;
    // The file's messages, none of them taken, as a refused file of the game's other text counts.
    translation.outcome.messages = table.real_message_count;
    ++translation.outcome.CountOf(Unstorable::kFileRefused);
    return translation;
  }
  ReportTmfReading(checked.merge, font, labels.tmf, labels.message_prefix, err);
  // One "NNN: reason" line per problem, in table order, and a "NNN: warning: ..." line for each
  // message whose control codes differ from the original's in value or order, and for each
  // holding bytes the game's font draws nothing for (warnings only: the message stays valid).
  for (const MessageFinding& finding : checked.check.findings) {
    // finding.row is a position in table.rows, not a message number, so MessageNumber translates
    // it. With an empty prefix, message 12 gives "12: reason" or "12: warning: reason".
    err << labels.message_prefix << MessageNumber(table.rows[finding.row]) << ": "
        << (finding.severity == FindingSeverity::kWarning ? "warning: " : "") << finding.text
        << '\n';
  }
  translation.outcome = checked.check.counts;
  return translation;
}

// One tab-separated line per layout issue: message number, which text was checked, and the reason.
// A message without issues adds nothing, so an empty result means none were found.
std::vector<std::string> LayoutRows(const MessageTable& table, const LayoutTarget& layout) {
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const MessageRow& row = table.rows[i];
    // Rows without a message number are left out, so MessageNumber gives the plain number below
    // and never the "row" form.
    if (row.real_index == 0) continue;
    // An empty new text or one equal to the original counts as untranslated. Such a message goes
    // through OriginalLayoutIssues and is marked "original", so a fault the game's own text has is
    // not put down to the translation.
    const bool translated = !row.new_message.empty() && row.new_message != row.original_message;
    const std::vector<LayoutIssue> issues =
        translated ? CheckMessageLayout(table, i, layout) : OriginalLayoutIssues(table, i, layout);
    for (const LayoutIssue& issue : issues) {
      rows.push_back(MessageNumber(row) + '\t' + (translated ? "translation" : "original") + '\t' +
                     (issue.warning() ? "warning: " : "") + issue.reason);
    }
  }
  return rows;
}

// Blank and invalid are named even at 0, the other reasons only when they occur: 2 blank messages
// and nothing else give "2 blank, 0 invalid".
std::string ProblemSummary(const TranslationCounts& counts) {
  // Both forms are kept because the plural is not always an added s; where the words do not change
  // with the count, they are the same.
  struct Noun {
    Unstorable why;
    std::string_view one;
    std::string_view many;
  };
  // The order here is the order in the summary. A reason without an entry here would be counted
  // but not named, so a new Unstorable value needs a row too.
  static constexpr Noun kNouns[] = {
      {Unstorable::kTooLong, "too long", "too long"},
      {Unstorable::kLineBreak, "with a line break", "with a line break"},
      {Unstorable::kCreditsCommand, "credits command", "credits commands"},
      {Unstorable::kNamesFile, "description that names a file", "descriptions that name a file"},
      {Unstorable::kNoTextSentence, "cutscene sentence taken as no text",
       "cutscene sentences taken as no text"},
      {Unstorable::kLineForNoString, "line for no string", "lines for no string"},
      {Unstorable::kFileRefused, "file refused", "files refused"},
      {Unstorable::kCannotDraw, "with letters the font cannot draw",
       "with letters the font cannot draw"},
  };
  std::string summary =
      std::to_string(counts.blank) + " blank, " + std::to_string(counts.invalid) + " invalid";
  for (const Noun& noun : kNouns) {
    // The enum's value is the index into the array, so unstorable must have a slot for each value
    // listed above.
    const int count = counts.unstorable[static_cast<std::size_t>(noun.why)];
    if (count > 0) summary += ", " + Counted(count, noun.one, noun.many);
  }
  return summary;
}

// Nothing touches the target until the source has been read and parsed completely, so a bad source
// leaves an existing translation file as it was, even with --force.
int ExtractCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  static constexpr OptionSpec kOptions[] = {{"--force"}};
  static constexpr std::string_view kFiles[] = {"FILE.DOG", "OUT.tmf"};
  const CommandArguments given = ParseCommandArguments(args, kOptions, kFiles);
  if (!given.ok()) {
    err << "pemo-batch: " << given.error
        << "\nusage: pemo-batch extract FILE.DOG OUT.tmf [--force]\n";
    return kExitUsage;
  }
  const std::string& source = given.files[0];
  const std::string& target = given.files[1];
  // Checked before anything is read, and --force does not lift it: the target would replace the
  // dialogue file with its own extract.
  if (IsSameFile(target, source)) {
    err << "pemo-batch: " << target << ": is an input of the command; nothing written\n";
    return kExitUsage;
  }
  const LoadedDog dog = ReadDogFile(source, err);
  if (dog.exit_code != kExitOk) return dog.exit_code;
  const LoadResult loaded = LoadDOG(dog.bytes, source);
  if (const int code = ReportLoad(loaded, source, err); code != kExitOk) return code;
  const std::string tmf = BuildTmf(dog.name, loaded.table, TmfContent::kOriginalMessages);
  // A translation file there already is a translator's work: only --force replaces it.
  if (given.Has("--force")) {
    if (auto error = WriteFileAtomically(target, tmf)) {
      err << FileFailureLine(target, "cannot write", *error);
      return kExitUsage;
    }
  } else {
    // The test for an existing file is part of the creation itself. Looking first and writing
    // afterwards would leave a moment in which another program's new file could be overwritten.
    const CreateFileResult created = CreateFileAtomically(target, tmf);
    if (created.outcome == CreateOutcome::kNameTaken) {
      err << "pemo-batch: " << target
          << ": is there already; nothing written (--force replaces it with the originals)\n";
      return kExitFailed;
    }
    if (created.outcome == CreateOutcome::kFailed) {
      err << FileFailureLine(target, "cannot write", created.error);
      return kExitUsage;
    }
  }
  // Printed only once the write has succeeded; the failures above return first and write to err
  // alone.
  out << "wrote " << target << ": "
      << Counted(loaded.table.real_message_count, "message", "messages") << '\n';
  return kExitOk;
}

// Parses, loads and checks, decides whether the outcome may be written, then writes. Each step
// returns on failure, so CreateDogFile is reached only with a merged table that passed Writable.
int ApplyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const TranslateArgs parsed = ParseTranslateArgs(args, kApplyOptions, kApplyFiles);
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
  // --force is weighed here only. It cannot get past a failed load, a refused translation file or
  // a bad glossary, because LoadAndCheck has already returned for those.
  if (!outcome.Writable(parsed.force)) {
    err << "pemo-batch: nothing written: " << ProblemSummary(outcome) << '\n';
    return kExitFailed;
  }
  const std::string& target = parsed.files[2];
  const CreateDogResult written =
      CreateDogFile(parsed.files[0], target, loaded.header, loaded.table.rows);
  if (!written.ok()) {
    // A file that could not be read or written is named with the reason, once.
    if (written.error_kind == CreateDogError::kCannotReadSource) {
      err << FileFailureLine(target, "cannot read", written.error);
    } else if (written.error_kind == CreateDogError::kCannotWriteTarget) {
      err << FileFailureLine(target, "cannot write", written.error);
    } else {
      err << "pemo-batch: " << target << ": " << written.error.reason << '\n';
    }
    // A file that cannot be read or written gives the same code as a wrong argument; any other
    // reason, which lies in the contents, gives kExitFailed.
    return written.error_kind == CreateDogError::kCannotReadSource ||
                   written.error_kind == CreateDogError::kCannotWriteTarget
               ? kExitUsage
               : kExitFailed;
  }
  // The size is computed from the merged table and the header, not measured on the file just
  // written.
  const NewFileTotals totals = ComputeNewFileTotals(loaded.table, loaded.header);
  out << "wrote " << target << ": "
      << Counted(loaded.table.real_message_count, "message", "messages") << ", "
      << Counted(static_cast<long long>(totals.new_file_size), "byte", "bytes") << '\n';
  return kExitOk;
}

// Uses the same LoadAndCheck as apply, so both report the same findings for the same arguments.
// The findings go to err and the totals to out.
int CheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const TranslateArgs parsed = ParseTranslateArgs(args, kCheckOptions, kCheckFiles);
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
  out << Counted(translation.loaded.table.real_message_count, "message", "messages") << ", "
      << Counted(problems, "problem", "problems") << '\n';
  // The totals are printed in both cases; scripts can tell the result by the exit code, which is
  // kExitOk only at 0 problems.
  return problems == 0 ? kExitOk : kExitFailed;
}

}  // namespace pemo::batch
