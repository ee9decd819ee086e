/*
 * Parses a PO file into a catalog, checks from its header that it belongs to the given dialogue
 * file, and turns the entries it accepts into new messages of the table. The header checks come
 * first and can refuse the whole file; after them a bad entry costs only itself and becomes an
 * issue. An entry's msgctxt finds the row, its msgid is compared with that row's original, and its
 * msgstr is converted to bytes. Accepted bytes wait in a list until the last entry is read, so a
 * refused file leaves the table as it was.
 */
#include "po/po_import.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <utility>

#include "files/file_names.h"
#include "po/po_code_page.h"
#include "po/po_format.h"
#include "po/po_text.h"
#include "text/font_notes.h"
#include "text/game_language.h"
#include "tmf/tmf_reader.h"
#include "tmf/tmf_writer.h"

namespace pemo {
namespace {

constexpr std::size_t kExcerptLength = 40;

// Unlike std::tolower this does not depend on the locale, and bytes above 0x7F pass through
// unchanged, so UTF-8 text stays intact.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = AsciiLower(c);
  return lower;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The charset a Content-Type names, or nothing when it names none.
std::optional<std::string> CharsetOf(std::string_view content_type) {
  // Lowering keeps the length, so a position found in the lowered copy also holds in content_type,
  // from which the value is cut in its own letter case: "text/plain; Charset=UTF-8" gives "UTF-8".
  const std::string lower = Lower(content_type);
  const std::size_t at = lower.find("charset=");
  if (at == std::string::npos) return std::nullopt;
  std::string_view value = std::string_view(content_type).substr(at + 8);
  value = value.substr(0, value.find(';'));
  return std::string(Trim(value));
}

bool IsUtf8Charset(std::string_view charset) {
  const std::string lower = Lower(charset);
  return lower == "utf-8" || lower == "utf8" || lower == "ascii" || lower == "us-ascii";
}

// Text from the file, cut short and made safe to print: control characters and bytes that are
// not UTF-8 as escapes.
std::string Excerpt(std::string_view text) {
  std::string out;
  std::size_t shown = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (shown == kExcerptLength) return out + "...";
    const auto byte = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length: 110xxxxx is 2, 1110xxxx is 3, and what is left is tried as
    // 4. A stray continuation byte such as 0x80 lands in that last case, where decoding refuses
    // it.
    std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : 4;
    const std::optional<std::u32string> one =
        i + length <= text.size() ? DecodeUtf8(text.substr(i, length)) : std::nullopt;
    if (!one || one->size() != 1 || (*one)[0] < 0x20 || (*one)[0] == 0x7F) {
      char escape[8];
      if (byte == '\n') {
        out += "\\n";
      } else {
        std::snprintf(escape, sizeof escape, "\\x%02X", byte);
        out += escape;
      }
      // Only the bad byte is passed over, so a good character right after it still shows as
      // itself: the bytes C3 41 give \xC3 and then A.
      length = 1;
    } else {
      out.append(text.substr(i, length));
    }
    i += length;
    ++shown;
  }
  return out;
}

// A msgctxt as a message number: decimal digits only, as the export writes them.
std::optional<int> MessageNumberOf(std::string_view context) {
  // Six digits reach 999999 at most, which an int holds.
  if (context.empty() || context.size() > 6) return std::nullopt;
  int number = 0;
  const auto [end, error] =
      std::from_chars(context.data(), context.data() + context.size(), number);
  // The end test refuses trailing characters, as in "12a", and the range test refuses "0" and
  // "-5", which from_chars itself would take. Leading zeros pass, so "007" is message 7.
  if (error != std::errc() || end != context.data() + context.size() || number <= 0) {
    return std::nullopt;
  }
  for (const char c : context) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return number;
}

// The most bytes the message's line of a translation file has room for after its number: the
// file the import writes must be one the reader takes back.
std::size_t LongestMessage(int real_index) {
  // The line of an empty message, less its line end, is what the number and the text around it
  // take up. If that line had 12 bytes with a 2-byte end and the limit were 1000, 1000 - (12 - 2)
  // would leave 990.
  return kMaxTmfLineLength - (TmfMessageLineSize(real_index, {}) - kTmfLineEnd.size());
}

bool FitsTmfLine(int real_index, std::string_view message) {
  return TmfMessageLineSize(real_index, message) - kTmfLineEnd.size() <= kMaxTmfLineLength;
}

// A UTF-8 character is at most this many bytes, and each becomes one byte of the message at
// least: a text this many times longer than the room is too long before it is converted.
constexpr std::size_t kMaxUtf8Length = 4;

PoImportResult Refuse(PoImportStatus status, std::string message) {
  PoImportResult result;
  result.status = status;
  result.message = std::move(message);
  return result;
}

}  // namespace

PoImportResult ImportDialoguePo(std::string_view po_bytes, std::string_view dog_file_name,
                                std::optional<CodePage> page_override, MessageTable& table,
                                CodePage original_page) {
  PoReadResult read = ReadPoCatalog(po_bytes);
  if (!read.ok) {
    PoImportResult result;
    result.status = PoImportStatus::kNotPoFile;
    result.errors = std::move(read.errors);
    return result;
  }
  if (!read.catalog.header) {
    return Refuse(PoImportStatus::kNotForDialogue,
                  "it has no header, so it does not say which dialogue file it is for");
  }
  const std::string& header = *read.catalog.header;
  // A header that names no charset is let through; a translation that is not UTF-8 is then an
  // issue of its own entry.
  if (const std::optional<std::string> type = PoHeaderField(header, "Content-Type")) {
    if (const std::optional<std::string> charset = CharsetOf(*type);
        charset && !IsUtf8Charset(*charset)) {
      return Refuse(PoImportStatus::kNotForDialogue,
                    "its charset is " + Excerpt(*charset) + "; save it as UTF-8");
    }
  }
  const std::optional<std::string> named = PoHeaderField(header, kPoDialogueFileField);
  if (!named) {
    return Refuse(PoImportStatus::kNotForDialogue,
                  "its header has no " + std::string(kPoDialogueFileField) +
                      " field naming the dialogue file it was made for");
  }
  if (!SameIgnoringAsciiCase(*named, dog_file_name)) {
    return Refuse(PoImportStatus::kOtherDialogueFile, "This file is for " + Excerpt(*named) + ".");
  }

  PoImportResult result;
  // With an override the header's code page is not looked at, so a file that names an unknown one
  // can still be imported. With neither, page keeps its default, kRegular.
  if (page_override) {
    result.page = *page_override;
  } else if (const std::optional<std::string> number = PoHeaderField(header, kPoCodePageField)) {
    const std::optional<CodePage> page = CodePageFromOption(Trim(*number));
    if (!page) {
      return Refuse(PoImportStatus::kNotForDialogue,
                    "its " + std::string(kPoCodePageField) + " \"" + Excerpt(*number) +
                        "\" is no code page this program knows; name one with --code-page");
    }
    result.page = *page;
  }

  // The row pointers stay valid because nothing adds or removes rows while this list is in use.
  std::vector<std::pair<MessageRow*, std::string>> updates;
  for (const PoEntry& entry : read.catalog.entries) {
    if (entry.obsolete) {
      ++result.obsolete;
      continue;
    }
    // The problem starts out as kFuzzy, so each branch that leads to a push_back has to set it.
    PoImportIssue issue;
    if (!entry.context) {
      issue.problem = PoEntryProblem::kNoContext;
      issue.context = Excerpt(entry.id);
      result.issues.push_back(std::move(issue));
      continue;
    }
    const std::optional<int> number = MessageNumberOf(*entry.context);
    MessageRow* row = number ? table.FindByRealIndex(*number) : nullptr;
    if (row == nullptr) {
      issue.problem = PoEntryProblem::kUnknownMessage;
      issue.context = Excerpt(*entry.context);
      result.issues.push_back(std::move(issue));
      continue;
    }
    issue.real_index = row->real_index;
    // An original that holds a zero byte has no PO text, so no entry can match it.
    const auto is_original = [&](CodePage page) {
      const std::optional<std::string> original = MessageToPoText(row->original_message, page);
      return original && *original == entry.id;
    };
    // The msgid is tested first, so an entry made for another text is told of even when it is
    // fuzzy or untranslated. The second comparison is left out when both pages are the same, as it
    // would only repeat the first.
    if (!is_original(original_page) &&
        (result.page == original_page || !is_original(result.page))) {
      issue.problem = PoEntryProblem::kOriginalDiffers;
    } else if (entry.has_plural) {
      issue.problem = PoEntryProblem::kPlural;
    } else if (entry.fuzzy) {
      issue.problem = PoEntryProblem::kFuzzy;
    } else if (entry.translation.empty()) {
      ++result.untranslated;
      // The division rounds down, so this stops only what cannot fit: with room for 990 bytes, a
      // text of 3963 bytes gives 990 and goes on to the exact test, while 3964 gives 991 and is
      // refused here.
      continue;
    } else if (entry.translation.size() / kMaxUtf8Length > LongestMessage(row->real_index)) {
      // Refused before it is converted, which takes memory in proportion to it.
      issue.problem = PoEntryProblem::kTooLong;
      issue.longest = LongestMessage(row->real_index);
    } else {
      MessageFromPoText message =
          PoTextToMessage(entry.translation, result.page, row->original_message);
      if (message.problem != PoTextProblem::kNone) {
        issue.problem = message.problem == PoTextProblem::kNotUtf8 ? PoEntryProblem::kNotUtf8
                                                                   : PoEntryProblem::kNotInCodePage;
        issue.rejected = std::move(message.rejected);
      } else if (!FitsTmfLine(row->real_index, message.bytes)) {
        // Measured on the converted bytes, in which each "\n" has become two.
        issue.problem = PoEntryProblem::kTooLong;
        issue.longest = LongestMessage(row->real_index);
      } else {
        if (!message.replacements.empty()) {
          result.replaced.push_back({row->real_index, std::move(message.replacements)});
        }
        updates.emplace_back(row, std::move(message.bytes));
        continue;
      }
    }
    result.issues.push_back(std::move(issue));
  }
  // The file holds every new message, as a translation file saved from the window does: what
  // it leaves untranslated is blank, whatever the dialogue file's loading put there.
  for (MessageRow& row : table.rows) row.new_message.clear();
  // Has to follow the clearing, which would wipe these texts again.
  for (auto& [row, bytes] : updates) row->new_message = std::move(bytes);
  result.applied = static_cast<int>(updates.size());
  return result;
}

// Without a default case, compilers can warn when a new problem has no text here; the return after
// the switch serves values outside the enumeration.
std::string PoIssueText(const PoImportIssue& issue, CodePage page, CodePage original_page) {
  switch (issue.problem) {
    case PoEntryProblem::kNoContext:
      return "an entry without msgctxt (msgid \"" + issue.context +
             "\") names no message; not applied";
    case PoEntryProblem::kUnknownMessage:
      return "msgctxt \"" + issue.context + "\" names no message; not applied";
    case PoEntryProblem::kOriginalDiffers:
      return "the msgid is not this message's original as the game's " +
             std::string(FontName(original_page)) +
             " font draws it (a PO file of another version of the file, or made for another "
             "font); not applied";
    case PoEntryProblem::kPlural:
      return "has plural forms, which no message has; not applied";
    case PoEntryProblem::kFuzzy:
      return "fuzzy; not applied";
    case PoEntryProblem::kNotUtf8:
      return "the translation is not UTF-8; not applied";
    case PoEntryProblem::kTooLong:
      return "the translation is longer than any message can be (" + std::to_string(issue.longest) +
             " bytes); not applied";
    case PoEntryProblem::kNotInCodePage:
      return CannotDrawText(issue.rejected, page) + "; not applied";
  }
  return "not applied";
}

}  // namespace pemo
