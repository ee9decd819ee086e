// Writes the messages of one dialogue file as a gettext PO file for translators: originals as
// msgid, the work so far as msgstr, the block, the speaker and the control codes as comments.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/message_table.h"
#include "text/code_pages.h"

namespace pemo {

struct PoExportOptions {
  CodePage page = CodePage::kRegular;  // the game font whose letters the translations are
  // The font whose letters the originals are: the source's own (the regular font of the
  // English release), whatever font the translation is for.
  CodePage original_page = CodePage::kRegular;
  std::string language;       // the header's Language; left out when empty
  std::string creation_date;  // POT-Creation-Date, "YYYY-MM-DD HH:MM+ZZZZ"
  // The "#." comment of each entry, PoEntryComment when empty: the game's other text has no
  // blocks or speakers and says what each string is instead.
  std::function<std::string(const MessageRow& row)> entry_comment;
};

// A message whose text cannot stand in a PO file (it holds a zero byte).
struct PoExportSkip {
  int real_index = 0;
  bool original = true;  // the original, so the entry is left out; else only its translation
};

struct PoExportResult {
  bool ok = false;
  std::string error;  // why no file could be made
  std::string bytes;
  int entries = 0;
  int translated = 0;  // entries with a msgstr
  std::vector<PoExportSkip> skipped;
};

// One entry for each row with a non-empty original, in table order: msgid is the original as its
// own font draws it, msgstr the row's new message (empty while it is blank) in the translation's.
// dog_file_name is the name the TMF files carry.
PoExportResult ExportDialoguePo(std::string_view dog_file_name, const MessageTable& table,
                                const PoExportOptions& options);

// The "#." comment of a row: its block and speaker, and its control codes with the reminder
// to keep them in order. character_name is the file's character, empty when unknown.
std::string PoEntryComment(const MessageRow& row, std::string_view character_name, CodePage page);

// Whether a language code can stand in the header: letters, digits, "_", "-", "@" and ".".
bool IsPoLanguageCode(std::string_view language);

}  // namespace pemo
