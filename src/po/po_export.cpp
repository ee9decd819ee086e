/*
 * Builds the PO file of one dialogue file in memory. ExportDialoguePo checks the file name and the
 * language first, because both go into header lines as they are. It then makes one catalog entry
 * from each row that has a number and a convertible original, and hands the catalog to
 * WritePoCatalog for the bytes. A text that cannot be converted is noted in the result's skipped
 * list and does not stop the export, while a failed write does.
 */
#include "po/po_export.h"

#include <ctime>
#include <optional>
#include <utility>

#include "dialogue/speakers.h"
#include "po/po_catalog.h"
#include "po/po_code_page.h"
#include "po/po_format.h"
#include "po/po_text.h"
#include "text/control_codes.h"

namespace pemo {
namespace {

std::string NowForHeader() {
  // The time is taken in UTC because the format writes the offset +0000 as fixed text. The result
  // is 21 characters for a four-digit year, so it fits the buffer with its final zero.
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M+0000", &utc);
  return text;
}

// A file name stands in the header and in every reference, so it must be one line of UTF-8.
bool CanNameInPo(std::string_view name) {
  const std::optional<std::u32string> characters = DecodeUtf8(name);
  if (!characters || characters->empty()) return false;
  for (const char32_t c : *characters) {
    // A line feed in the name would end its header line and begin another field, so control
    // characters are refused, DEL among them.
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

// Each field is one line ended by a line feed, so the values put in must hold none. Both dates get
// the same value, and Language is left out when no language is given.
std::string Header(std::string_view dog_file_name, const PoExportOptions& options,
                   const std::string& date) {
  std::string header;
  header +=
      "Project-Id-Version: " + std::string(kPoProject) + " " + std::string(dog_file_name) + "\n";
  header += "POT-Creation-Date: " + date + "\n";
  header += "PO-Revision-Date: " + date + "\n";
  header += "Last-Translator: \n";
  header += "Language-Team: \n";
  if (!options.language.empty()) header += "Language: " + options.language + "\n";
  header += "MIME-Version: 1.0\n";
  header += "Content-Type: text/plain; charset=UTF-8\n";
  header += "Content-Transfer-Encoding: 8bit\n";
  header += "X-Generator: pemo-batch\n";
  header += std::string(kPoDialogueFileField) + ": " + std::string(dog_file_name) + "\n";
  header +=
      std::string(kPoCodePageField) + ": " + std::to_string(CodePageNumber(options.page)) + "\n";
  return header;
}

// The codes of a message in their order, each as its three characters (fewer at the very end).
std::vector<std::string_view> ControlCodesOf(std::string_view text) {
  std::vector<std::string_view> codes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // substr stops at the end of the text: "Hi *A1 you*B" gives "*A1" and "*B". The views point
    // into the message, which must outlive them.
    if (text[i] == '*') codes.push_back(text.substr(i, 3));
  }
  return codes;
}

// The speaker depends on the block and on the message's number within it, not on its number in the
// file. Without a character name, a general phrase takes its place in the label.
std::string SpeakerText(const MessageRow& row, std::string_view character_name) {
  const std::string character =
      character_name.empty() ? std::string("the other character") : std::string(character_name);
  const std::optional<SpeakerDisplay> speaker =
      SpeakerFor(BlockNumber(row.block), row.real_number_in_block, character);
  if (!speaker) return "";
  return speaker->label;
}

std::string_view BlockText(TextBlock block) {
  switch (block) {
    case TextBlock::kProtagonist:
      return "the protagonist's lines";
    case TextBlock::kOther:
      return "the other character's lines";
    case TextBlock::kCutscene:
      return "the cutscene file name";
    case TextBlock::kFurther:
      return "further lines";
  }
  // Reached only by a value outside the enumerators; the switch has no default, so a compiler can
  // warn when a new block is not handled.
  return "";
}

}  // namespace

// The allowed characters exclude blanks and line breaks, so an accepted code stays within its
// header line: "pt_BR" passes, "pt BR" fails at the blank. Empty is refused here, though the
// export takes an empty language as none given.
bool IsPoLanguageCode(std::string_view language) {
  if (language.empty() || language.size() > 32) return false;
  for (const char c : language) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '_' && c != '-' && c != '@' && c != '.') return false;
  }
  return true;
}

// Gives one line on where the message stands and, if it has control codes, a second that lists
// them. The codes come from the original, so page must be the original's code page. Each line ends
// in a line break, as PoEntry expects of extracted comments.
std::string PoEntryComment(const MessageRow& row, std::string_view character_name, CodePage page) {
  std::string comment = "Block " + std::to_string(BlockNumber(row.block)) + " (" +
                        std::string(BlockText(row.block)) + "), message " +
                        std::to_string(row.real_number_in_block) + " of the block";
  if (row.block != TextBlock::kCutscene) {
    comment += ", spoken by " + SpeakerText(row, character_name);
  }
  comment += ".";
  const std::string_view original = row.original_message;
  const std::vector<std::string_view> codes = ControlCodesOf(original);
  if (!codes.empty()) {
    std::string listed;
    for (const std::string_view code : codes) {
      if (!listed.empty()) listed += ' ';
      // A code's characters are message bytes too; one that holds a zero byte is named as "*".
      listed += MessageToPoText(code, page).value_or("*");
    }
    comment += "\n";
    if (codes.size() == 1) {
      comment += "1 control code: " + listed + ". Keep it where it belongs in the text.";
    } else {
      comment += std::to_string(codes.size()) + " control codes: " + listed +
                 ". Keep all of them, in this order.";
    }
  }
  return comment + "\n";
}

PoExportResult ExportDialoguePo(std::string_view dog_file_name, const MessageTable& table,
                                const PoExportOptions& options) {
  PoExportResult result;
  if (!CanNameInPo(dog_file_name)) {
    result.error =
        "the dialogue file's name cannot stand in a PO file (it must be UTF-8 "
        "without control characters)";
    return result;
  }
  if (!options.language.empty() && !IsPoLanguageCode(options.language)) {
    result.error = "\"" + options.language + "\" is not a language code such as el or pt_BR";
    return result;
  }
  const std::string character_name = IdentifyCharacterByName(dog_file_name).character_name;
  PoCatalog catalog;
  catalog.header = Header(dog_file_name, options,
                          options.creation_date.empty() ? NowForHeader() : options.creation_date);
  for (const MessageRow& row : table.rows) {
    // Rows without a number or an original have nothing to translate and are passed over without
    // being listed as skipped.
    if (row.real_index == 0 || row.original_message.empty()) continue;
    std::optional<std::string> id = MessageToPoText(row.original_message, options.original_page);
    if (!id) {
      // True marks an unusable original: the msgid is missing, so the row gets no entry at all.
      result.skipped.push_back({row.real_index, true});
      continue;
    }
    PoEntry entry;
    entry.context = std::to_string(row.real_index);
    entry.id = std::move(*id);
    // Only emptiness is tested, so a new message equal to its original is exported and counted as
    // translated, unlike in IsTranslated.
    if (!row.new_message.empty()) {
      if (std::optional<std::string> translation = MessageToPoText(row.new_message, options.page)) {
        entry.translation = std::move(*translation);
        ++result.translated;
      } else {
        // False marks an unusable translation: the entry is still written, with an empty msgstr,
        // and does not count as translated.
        result.skipped.push_back({row.real_index, false});
      }
    }
    // A caller's entry_comment replaces the standard comment. Its text must be UTF-8 without a
    // zero byte, or WritePoCatalog refuses the whole catalog.
    entry.extracted_comments = options.entry_comment
                                   ? options.entry_comment(row)
                                   : PoEntryComment(row, character_name, options.original_page);
    entry.references.push_back(
        {std::string(dog_file_name), static_cast<std::size_t>(row.real_index)});
    catalog.entries.push_back(std::move(entry));
  }
  PoWriteResult written = WritePoCatalog(catalog);
  if (!written.ok) {
    result.error = written.error;
    return result;
  }
  // Counts entries written, untranslated ones included: ten rows with originals, one of them
  // unusable, give 9.
  result.entries = static_cast<int>(catalog.entries.size());
  result.bytes = std::move(written.bytes);
  result.ok = true;
  return result;
}

}  // namespace pemo
