// Reads a translator's PO file back into the message table of its dialogue file: every
// translated entry becomes the new message of the message its msgctxt names.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/message_table.h"
#include "po/po_catalog.h"
#include "text/code_pages.h"
#include "text/letter_replacement.h"

namespace pemo {

enum class PoImportStatus {
  kImported,           // the table holds the file's translations
  kNotPoFile,          // gettext could not read it; `errors` says why
  kNotForDialogue,     // a PO file, but not one of a dialogue file (`message` says why)
  kOtherDialogueFile,  // made for another dialogue file; `message` is the window's refusal
};

// Why one entry was not applied. The message it names stays blank.
enum class PoEntryProblem {
  kNoContext,        // no msgctxt, so no message to go to
  kUnknownMessage,   // the msgctxt names no message of the file
  kOriginalDiffers,  // its msgid is not the message's original: made from another version
  kPlural,           // plural forms, which no message has
  kFuzzy,            // marked fuzzy: gettext's tools do not use it either
  kNotUtf8,          // the translation is not UTF-8
  kNotInCodePage,    // the translation holds characters the font cannot draw
  kTooLong,          // longer than a translation file's line can hold, so no message can be it
};

struct PoImportIssue {
  PoEntryProblem problem = PoEntryProblem::kFuzzy;
  int real_index = 0;       // the message, when the entry names one
  std::string context;      // the msgctxt as written (kUnknownMessage), or the start of the msgid
  std::u32string rejected;  // kNotInCodePage: the characters the font cannot draw, in order
  std::size_t longest = 0;  // kTooLong: the most bytes the message's line has room for
};

struct PoReplacedLetters {
  int real_index = 0;
  std::vector<LetterReplacement> replacements;
};

struct PoImportResult {
  PoImportStatus status = PoImportStatus::kImported;
  std::string message;                 // the reason for kNotForDialogue and kOtherDialogueFile
  std::vector<PoDiagnostic> errors;    // kNotPoFile
  CodePage page = CodePage::kRegular;  // the font the translations went through
  std::vector<PoImportIssue> issues;   // in the order of the entries
  // Messages whose letters were written otherwise than the PO file gives them, as typing them in
  // the window does (normalised, close forms): applied, and told.
  std::vector<PoReplacedLetters> replaced;
  int applied = 0;       // messages that took a translation
  int untranslated = 0;  // entries with an empty msgstr
  int obsolete = 0;      // "#~" entries, never applied
};

// Imports po_bytes into table when the file's header names dog_file_name (in any letter case, as
// a translation file's first line may). The code page is page_override when given, else the
// one the header names, else Western. Every new message is the translation of its entry;
// a message without a translated entry, or whose entry has an issue, is blank, as the file's
// untranslated entries are. Nothing in the table changes unless kImported. Each msgid is
// compared with the original as original_page draws it, as the export writes it, or, as files
// exported before wrote it, as the translations' font does.
PoImportResult ImportDialoguePo(std::string_view po_bytes, std::string_view dog_file_name,
                                std::optional<CodePage> page_override, MessageTable& table,
                                CodePage original_page);

// One issue as a line of text without the message number, such as
// "the game's Greek font cannot draw “ž” (U+017E ...); not applied". page is the translations'
// font, original_page the originals'.
std::string PoIssueText(const PoImportIssue& issue, CodePage page, CodePage original_page);

}  // namespace pemo
