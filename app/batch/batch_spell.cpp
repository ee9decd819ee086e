// pemo-batch spell: every translated message of a translation file checked with the dictionary
// of its language, as the window underlines it, and each misspelt word printed with the words it
// may have been meant to be.
#include "batch_spell.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <unordered_map>
#include <utility>

#include "batch_commands.h"
#include "batch_errors.h"
#include "command_arguments.h"
#include "dialogue/dog_reader.h"
#include "dog_translation.h"
#include "files/file_io.h"
#include "language_option.h"
#include "spelling/spell_checker.h"
#include "spelling/suggest_all.h"
#include "tmf/tmf_reader.h"

namespace pemo::batch {
namespace {

constexpr std::string_view kUsage =
    "usage: pemo-batch spell FILE.DOG IN.tmf [--language L] [--word-list FILE]\n";

// What the command line asked for. ok starts false, so each early return from ParseSpellArgs is a
// refusal without having to say so; files can be relied on only when ok is true.
struct SpellArgs {
  std::string error;  // why the arguments are wrong, when it is more than the usage
  bool ok = false;
  std::vector<std::string> files;
  GameLanguage language = GameLanguage::kEnglish;
  // Kept apart from language because English is also the default: it lets SpellCommand tell a
  // chosen English from an assumed one.
  bool language_given = false;
  std::string word_list;
};

SpellArgs ParseSpellArgs(const std::vector<std::string>& args) {
  constexpr OptionSpec kOptions[] = {{"--language", true}, {"--word-list", true}};
  constexpr std::string_view kFiles[] = {"FILE.DOG", "IN.tmf"};
  SpellArgs parsed;
  const CommandArguments given = ParseCommandArguments(args, kOptions, kFiles);
  if (!given.ok()) {
    parsed.error = given.error;
    return parsed;
  }
  const LanguageOption language = LanguageOptionOf(given);
  if (!language.ok()) {
    parsed.error = language.error;
    return parsed;
  }
  if (language.language) {
    parsed.language = *language.language;
    parsed.language_given = true;
  }
  const std::vector<std::string> word_lists = given.Values("--word-list");
  // Refuses the option given twice and the option given an empty name. An empty word_list can
  // therefore stand for "no list" in SpellCommand.
  if (word_lists.size() > 1 || (word_lists.size() == 1 && word_lists[0].empty())) {
    parsed.error = "--word-list needs one file";
    return parsed;
  }
  if (!word_lists.empty()) parsed.word_list = word_lists[0];
  parsed.files = given.files;
  // An empty file name leaves ok false with error still empty, so the user sees the usage alone.
  parsed.ok = std::none_of(parsed.files.begin(), parsed.files.end(),
                           [](const std::string& file) { return file.empty(); });
  return parsed;
}

// One message's misspelt words, each once, in the order they are read.
struct MessageFindings {
  std::string number;
  std::vector<std::string> words;
};

// Gives the message's own number when it has one, else its place in the table: real_index 0 with
// index 7 becomes "row 7".
std::string MessageNumber(const MessageRow& row) {
  return row.real_index != 0 ? std::to_string(row.real_index) : "row " + std::to_string(row.index);
}

// What one pass over the table found. messages holds only those with a misspelt word, so its size
// says nothing about how many were checked.
struct Findings {
  int checked = 0;  // the translated messages
  std::vector<MessageFindings> messages;
};

Findings FindMisspellings(const MessageTable& table, SpellChecker& checker) {
  Findings findings;
  for (const MessageRow& row : table.rows) {
    // Block 3 holds the name of a cutscene file, which the player never reads.
    if (row.new_message.empty() || row.block == TextBlock::kCutscene) continue;
    ++findings.checked;
    MessageFindings message{MessageNumber(row), {}};
    // A word repeated within one message is kept once, at its first place. The comparison is
    // exact, so two spellings that differ only in case are two words. Each message starts its own
    // list, so the same word in another message is listed again there.
    for (Misspelling& found : checker.Check(row.new_message)) {
      if (std::find(message.words.begin(), message.words.end(), found.word) ==
          message.words.end()) {
        message.words.push_back(std::move(found.word));
      }
    }
    if (!message.words.empty()) findings.messages.push_back(std::move(message));
  }
  return findings;
}

// Works in two passes: the first gathers the distinct words so that SuggestAll gets them in one
// call, the second prints message by message in table order and fetches each word's suggestions by
// its position.
void PrintFindings(const std::vector<MessageFindings>& findings, const std::string& entry,
                   const SpellChecker& checker, std::ostream& err) {
  // Each distinct word is looked up once, all of them at the same time.
  std::vector<std::string> distinct;
  std::unordered_map<std::string, std::size_t> index;
  for (const MessageFindings& message : findings) {
    for (const std::string& word : message.words) {
      // emplace is given the size before the word is added, which is the position the word is
      // about to take, and it fails for a word already seen. For a, b, a the positions are a 0 and
      // b 1, and distinct holds two words. SuggestAll must answer in that same order.
      if (index.emplace(word, distinct.size()).second) distinct.push_back(word);
    }
  }
  const std::vector<std::vector<std::string>> suggestions = SuggestAll(checker, distinct);
  for (const MessageFindings& message : findings) {
    for (const std::string& word : message.words) {
      err << entry << ':' << message.number << ": " << word;
      const std::vector<std::string>& offered = suggestions[index.at(word)];
      // Prints "word (first, second)"; a word with no suggestions gets no parentheses.
      for (std::size_t i = 0; i < offered.size(); ++i) err << (i == 0 ? " (" : ", ") << offered[i];
      if (!offered.empty()) err << ')';
      err << '\n';
    }
  }
}

// The dialogue file with the translation file merged in, or the exit code of why not (on err).
int LoadTranslation(const SpellArgs& args, LoadResult& loaded, std::string& entry,
                    std::ostream& err) {
  // Both paths are there only because ParseSpellArgs has accepted the arguments.
  const std::string& dog_path = args.files[0];
  const std::string& tmf_path = args.files[1];
  FileReadResult dog = ReadFileBytes(dog_path);
  if (!dog.ok) {
    err << "pemo-batch: " << dog_path << ": cannot open: " << dog.error.reason << '\n';
    return kExitUsage;
  }
  // The bytes are moved into a shared string handed to LoadDOG, so dog.bytes must not be read
  // after this line.
  loaded = LoadDOG(std::make_shared<const std::string>(std::move(dog.bytes)), dog_path);
  if (const int code = ReportLoad(loaded, dog_path, err); code != kExitOk) return code;
  const FileReadResult tmf = ReadFileBytes(tmf_path);
  if (!tmf.ok) {
    err << "pemo-batch: " << tmf_path << ": cannot open: " << tmf.error.reason << '\n';
    return kExitUsage;
  }
  // Only the file name, without its folders: "work/C70D.DOG" becomes "C70D.DOG". It is handed to
  // MergeTmf as the entry's name and also begins each finding's line.
  entry = std::filesystem::path(dog_path).filename().string();
  const TmfLoadResult merged = MergeTmf(tmf.bytes, entry, loaded.table);
  if (merged.status != TmfLoadStatus::kMerged) {
    err << "pemo-batch: " << tmf_path << ": " << TranslationFileProblem(merged) << '\n';
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace

// Loads the translation first, then the dictionary, then the word list, and returns at the first
// failure, so no message is checked unless all that was asked for is in place.
int SpellCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const SpellArgs parsed = ParseSpellArgs(args);
  if (!parsed.ok) {
    if (!parsed.error.empty()) err << "pemo-batch: " << parsed.error << '\n';
    err << kUsage;
    return kExitUsage;
  }
  LoadResult loaded;
  std::string entry;
  if (const int code = LoadTranslation(parsed, loaded, entry, err); code != kExitOk) return code;

  const DictionaryLoad dictionary = LoadDictionary(parsed.language);
  if (dictionary.problem == DictionaryProblem::kMissing) {
    err << "pemo-batch: " << dictionary.error.reason << '\n';
    return kExitUsage;
  }
  if (!dictionary.ok()) {
    err << "pemo-batch: " << dictionary.error.path
        << ": not a dictionary nuspell can read: " << dictionary.error.reason << '\n';
    return kExitUsage;
  }
  // The code page comes from the same language as the dictionary, since the messages are bytes in
  // the page of that language.
  SpellChecker checker(dictionary.dictionary, CodePageForLanguage(parsed.language));
  if (!parsed.word_list.empty()) {
    // A list named on the command line must be there: a mistyped name would check without it.
    if (const FileReadResult list = ReadFileBytes(parsed.word_list); !list.ok) {
      err << "pemo-batch: " << parsed.word_list << ": cannot open: " << list.error.reason << '\n';
      return kExitUsage;
    }
    if (const std::optional<FileError> error = checker.UseWordList(parsed.word_list)) {
      err << "pemo-batch: " << parsed.word_list << ": " << error->reason;
      if (error->line > 0) err << " (line " << error->line << ")";
      err << '\n';
      // A list that was read but has bad content gives kExitFailed; other failures give
      // kExitUsage. The line number is printed only when it is above 0.
      return error->what == FileFailure::kBadContent ? kExitFailed : kExitUsage;
    }
  }
  // Only a note: the check goes on and the exit code does not change.
  if (!parsed.language_given) {
    err << "pemo-batch: note: spelling checked as English; --language L gives the translation's "
           "language (en fr de it es el ru he)\n";
  }

  const Findings findings = FindMisspellings(loaded.table, checker);
  PrintFindings(findings.messages, entry, checker, err);
  // Adds up the words message by message, so one misspelling found in three messages counts as 3,
  // matching the lines printed on err.
  std::size_t words = 0;
  for (const MessageFindings& message : findings.messages) words += message.words.size();
  out << entry << ": " << findings.checked << " translated "
      << (findings.checked == 1 ? "message, " : "messages, ") << words << " misspelt "
      << (words == 1 ? "word" : "words") << '\n';
  return words == 0 ? kExitOk : kExitFailed;
}

}  // namespace pemo::batch
