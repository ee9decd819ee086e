/*
 * Carries the game's strings, cutscene and credits text to PO files and back by turning each entry
 * into a message table, the form the dialogue PO functions take. Export reads an entry, merges in
 * the translation file found for it and passes the table, with a comment built for each row, to
 * the dialogue exporter. Import fills such a table from a PO file, writes the translated rows as a
 * translation file and then checks every string. Rows and strings are matched by key throughout.
 * Export goes on past an entry it cannot handle, while import deals with one entry and returns at
 * the first refusal.
 */
#include "batch_po_text.h"

#include <filesystem>
#include <ostream>

#include "batch_commands.h"
#include "files/file_io.h"
#include "game_text_kind.h"
#include "gametext/game_text.h"
#include "gametext/object_table.h"
#include "gametext_translation/game_text_checks.h"
#include "gametext_translation/game_text_tmf.h"
#include "layout/layout_target.h"
#include "po/po_import.h"
#include "po/po_text.h"
#include "text/font_notes.h"
#include "tmf/tmf_writer.h"

namespace pemo::batch {
namespace {

namespace fs = std::filesystem;

// The entry's strings as rows of a message table, numbered by their keys, so that the PO files'
// msgctxt is the number the translation file gives the string.
MessageTable TableOf(const GameText& text, const GameTextTranslations& translations) {
  MessageTable table;
  table.rows.reserve(text.strings.size());
  for (const GameString& string : text.strings) {
    MessageRow row;
    // Counts from 1 in the order of the strings, while real_index is the string's own key: if the
    // third string has key 725, its row has index 3, real_number_in_block 3 and real_index 725.
    // Later lookups go by real_index.
    row.index = static_cast<int>(table.rows.size()) + 1;
    row.real_index = string.key;
    row.real_number_in_block = row.index;
    row.original_message = SharedText(text.buffer, string.text);
    // A key without a translation leaves new_message empty, which the rest of the code reads as
    // not translated. Import passes an empty map so that all rows start that way.
    if (const auto it = translations.find(string.key); it != translations.end()) {
      row.new_message = it->second;
    }
    table.rows.push_back(std::move(row));
  }
  table.real_message_count = static_cast<int>(table.rows.size());
  return table;
}

// "Object name, line 725 of QUEEN2.JAS; stands in 3 places, translated once." and the control codes
// to keep; for a name or description several objects show, "; the name of 97 objects".
std::string CommentOf(const GameText& text, const MessageRow& row, CodePage original_page,
                      const std::vector<int>* objects_by_line) {
  const GameString* string = text.Find(row.real_index);
  if (string == nullptr) return "";
  std::string comment(RoleName(string->role));
  // Shifts a lowercase ASCII letter to its capital, 'o' to 'O'. This needs RoleName to give a
  // non-empty name that starts with a to z.
  comment[0] = static_cast<char>(comment[0] - 'a' + 'A');
  comment += text.kind == GameTextKind::kCutscene ? ", sentence " : ", line ";
  comment += std::to_string(string->key) + " of " + text.name;
  if (string->places.size() > 1) {
    comment += "; stands in " + std::to_string(string->places.size()) + " places, translated once";
  }
  // Null unless the entry is a strings file whose object lines were obtained; cutscenes and
  // credits get no count of objects.
  if (objects_by_line != nullptr) {
    const int objects = ObjectsOfString(*string, *objects_by_line);
    if (objects > 1) {
      comment += std::string("; the ") +
                 (string->role == StringRole::kObjectName ? "name" : "description") + " of " +
                 std::to_string(objects) + " objects";
    }
  }
  comment += ".\n";
  std::string codes;
  int count = 0;
  // A control code is an asterisk and the two characters after it. The step of 2 here and the
  // loop's own step pass over all three, so "*12*34" gives "*12 *34" and a count of 2. At the end
  // of the text substr simply gives a shorter code.
  for (std::size_t i = 0; i < string->text.size(); ++i) {
    if (string->text[i] != '*') continue;
    if (!codes.empty()) codes += ' ';
    // A code that cannot be turned into PO text is shown as a bare asterisk but still counted, so
    // the number in the comment stays right.
    codes += MessageToPoText(string->text.substr(i, 3), original_page).value_or("*");
    ++count;
    i += 2;
  }
  if (count > 0) {
    comment += std::to_string(count) + (count == 1 ? " control code: " : " control codes: ") +
               codes + ". Keep " + (count == 1 ? "it" : "all of them, in this order") + ".\n";
  }
  return comment;
}

}  // namespace

// A failed read, parse, merge or export costs only that entry, and the loop goes on; a failed
// write to the folder ends the run at once with kExitUsage, leaving later entries unexported.
int ExportGameTextPos(const GameFiles& files, OutputFolder& folder, const FileStems& stems,
                      const TranslationFilesByName& translations, bool keep_unchanged,
                      const PoExportOptions& options, int& written, std::ostream& err) {
  // Only ever raised, through std::max, so a later entry that goes well cannot hide an earlier
  // failure.
  int code = kExitOk;
  for (const std::string& name : files.Names()) {
    const std::optional<GameTextKind> kind = GameTextKindOfName(name);
    if (!kind) continue;
    const std::string label = files.Label() + ":" + name;
    const GameFileRead read = files.Read(name);
    if (!read.bytes) {
      err << "pemo-batch: " << label << ": " << read.error << '\n';
      code = std::max(code, kExitFailed);
      continue;
    }
    const GameTextReadResult text = ReadGameText(name, read.bytes);
    if (!text.ok()) {
      err << "pemo-batch: " << files.Label() << ": " << text.error.Message() << '\n';
      code = std::max(code, kExitFailed);
      continue;
    }
    GameTextTranslations work;
    // The pair holds the translation file's path, used to name it in errors, and then its bytes.
    // If it cannot be read the entry is skipped, not exported with blank translations.
    if (const auto found = translations.find(name); found != translations.end()) {
      GameTextTmfReadResult tmf = ReadGameTextTmf(found->second.second, *text.text, options.page);
      if (!tmf.ok()) {
        err << "pemo-batch: " << found->second.first << ": " << tmf.message << '\n';
        code = std::max(code, kExitFailed);
        continue;
      }
      work = std::move(tmf.translations);
      if (!keep_unchanged) {
        // Without its pair the string gets an empty msgstr from TableOf. A key that Find does not
        // know is kept here, but it never reaches the PO file, since TableOf walks only the
        // entry's own strings.
        std::erase_if(work, [&](const auto& translation) {
          const GameString* string = text.text->Find(translation.first);
          return string != nullptr && translation.second == string->text;
        });
      }
    }
    std::optional<std::vector<int>> objects;
    if (*kind == GameTextKind::kStrings) objects = ObjectsShownByLine(files, err);
    PoExportOptions text_options = options;
    // The lambda holds references to text and objects, which live for this turn of the loop only.
    // That is enough because text_options is a copy made for this entry and is used before the
    // turn ends.
    text_options.entry_comment = [&](const MessageRow& row) {
      return CommentOf(*text.text, row, options.original_page, objects ? &*objects : nullptr);
    };
    const PoExportResult exported = ExportDialoguePo(name, TableOf(*text.text, work), text_options);
    if (!exported.ok) {
      err << "pemo-batch: " << label << ": " << exported.error << '\n';
      code = std::max(code, kExitFailed);
      continue;
    }
    if (!folder.Write(stems.Of(name) + ".po", exported.bytes, err)) return kExitUsage;
    // The PO file is already written and still counts in written; the strings left out of it only
    // raise the exit code.
    for (const PoExportSkip& skip : exported.skipped) {
      err << label << ": " << TmfNumber(skip.real_index)
          << ": holds a zero byte, which a PO file cannot hold; left out\n";
      code = std::max(code, kExitFailed);
    }
    ++written;
  }
  return code;
}

int ImportGameTextPo(const GameFiles& files, const std::string& name, std::string_view po_bytes,
                     const std::string& po_label, const std::optional<CodePage>& page,
                     std::optional<GameLanguage> language, std::optional<char> archive_letter,
                     const OutputFile& tmf_file, int& problems, std::ostream& err) {
  const GameFileRead read = files.Read(name);
  if (!read.bytes) {
    err << "pemo-batch: " << po_label << ": the archive has no " << name << " for it ("
        << read.error << ")\n";
    return kExitFailed;
  }
  const GameTextReadResult text = ReadGameText(name, read.bytes);
  if (!text.ok()) {
    err << "pemo-batch: " << files.Label() << ": " << text.error.Message() << '\n';
    return kExitFailed;
  }
  // Starts with no translations, so whatever new_message holds after the import came from the PO
  // file.
  MessageTable table = TableOf(*text.text, {});
  const PoImportResult imported =
      ImportDialoguePo(po_bytes, name, page, table, files.OriginalFont());
  if (imported.status != PoImportStatus::kImported) {
    err << "pemo-batch: " << po_label << ": "
        << (imported.message.empty() ? "not a PO file that gettext reads" : imported.message)
        << '\n';
    return kExitFailed;
  }
  GameTextTranslations translations;
  for (const MessageRow& row : table.rows) {
    // Blank rows get no entry in the map, and the check loop below relies on that: a key missing
    // from translations is reported as blank.
    if (!row.new_message.empty()) translations[row.real_index] = row.new_message;
  }
  const std::string tmf =
      BuildGameTextTmf(*text.text, translations, GameTextTmfLines::kTranslatedOnly);
  // Written before the issues are listed and the checks run, so problems found there do not hold
  // the file back. The function still returns kExitOk after them, and the caller learns of them
  // only through problems.
  if (!tmf_file.Write(tmf, err)) return kExitUsage;
  const std::string prefix = name + ": ";
  for (const PoReplacedLetters& replaced : imported.replaced) {
    err << prefix << TmfNumber(replaced.real_index)
        << ": warning: " << ReplacementsText(replaced.replacements) << '\n';
  }
  for (const PoImportIssue& issue : imported.issues) {
    // A real_index of 0 marks an issue that belongs to no single string, so the line carries no
    // number.
    err << prefix << (issue.real_index != 0 ? TmfNumber(issue.real_index) + ": " : "")
        << PoIssueText(issue, imported.page, files.OriginalFont()) << '\n';
    ++problems;
  }
  // The checks of build, string by string in key order: a string left blank is a problem here as
  // it is there.
  const FontWarning warn = [font = imported.page](std::string_view t) {
    return UndrawnBytesWarning(t, font);
  };
  const LayoutTarget layout = ChooseLayoutTarget(language, archive_letter, imported.page);
  for (const GameString& string : text.text->strings) {
    const auto translation = translations.find(string.key);
    if (translation == translations.end()) {
      err << prefix << TmfNumber(string.key) << ": blank\n";
      ++problems;
      continue;
    }
    for (const GameStringIssue& issue :
         CheckGameString(string, translation->second, warn, layout)) {
      err << prefix << TmfNumber(issue.key) << ": " << (issue.warning() ? "warning: " : "")
          << issue.reason << '\n';
      // Warnings are printed but not counted: a string with one warning and one error adds 1 to
      // problems.
      if (!issue.warning()) ++problems;
    }
  }
  return kExitOk;
}

}  // namespace pemo::batch
