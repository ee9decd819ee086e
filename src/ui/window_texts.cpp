/*
 * Builds the wording of message boxes and confirmation questions from typed results and returns
 * it; showing it is left to the caller. No function here keeps state between calls. A translation
 * file has two paths: TranslationFileRefusal explains one that was not merged,
 * TranslationFileNotes reports what a merged one left to tell. The notes function does not look at
 * the load status, so the caller must choose between them.
 */
#include "ui/window_texts.h"

#include <cstdint>

#include "order/smf_reader.h"
#include "text/font_notes.h"

namespace pemo {
namespace {

// A number as its "Real A/A" cell shows it.
std::string CellNumber(int number) { return number == 0 ? std::string() : std::to_string(number); }

std::string OrdinalWarning(const std::string& k) {
  if (k == "1") return "The 1st message is invalid.";
  if (k == "2") return "The 2nd message is invalid.";
  if (k == "3") return "The 3rd message is invalid.";
  return "The " + k + "th message is invalid.";
}

std::string Title() { return std::string(kApplicationTitle); }

std::string_view FailureLead(FileFailure what) {
  switch (what) {
    case FileFailure::kCannotRead:
      return "Could not read ";
    case FileFailure::kCannotWrite:
      return "Could not write ";
    case FileFailure::kBadContent:
      return "Could not use ";
    case FileFailure::kCannotStore:
      return "Could not create ";
  }
  // Reached only by a value outside the four enumerators; it keeps the function from running off
  // its end without a result.
  return "Could not use ";
}

}  // namespace

std::string MessageNumberList(const std::vector<int>& numbers) {
  std::string list;
  for (int number : numbers) {
    // The separator depends on the text collected so far, not on the position. A leading zero,
    // which CellNumber turns into empty text, therefore leaves no comma behind it: 0, 5 gives "5".
    if (!list.empty()) list += ", ";
    list += CellNumber(number);
  }
  return list;
}

std::string InvalidMessagesWarning(const std::vector<int>& numbers) {
  if (numbers.size() == 1) return OrdinalWarning(CellNumber(numbers.front()));
  std::string text =
      "There are " + std::to_string(numbers.size()) + " invalid messages:" + std::string(kNewLine);
  // One number has already returned above, so only an empty list stops here. Without this exit,
  // back() and end() - 1 below would be undefined on an empty vector.
  if (numbers.size() < 2) return text;
  // The last two are joined by " and " only when the last has one or two digits.
  const std::string last = CellNumber(numbers.back());
  // The digits are counted on the text. For 3, 5, 12 the last is "12", so the others are listed as
  // "3, 5" and the result ends in "3, 5 and 12."; for 99, 100 the last has three characters and
  // the plain list is returned, without a full stop.
  if (last.size() > 2) return text + MessageNumberList(numbers);
  const std::vector<int> others(numbers.begin(), numbers.end() - 1);
  return text + MessageNumberList(others) + " and " + last + ".";
}

std::string ReplaceFileQuestion(std::string_view file_name) {
  return "File " + std::string(file_name) + " already exists." + std::string(kNewLine) +
         "Do you want to replace it?";
}

WindowMessage TooManyBackupFilesMessage() {
  return {"There are too many TMF files in the backup directory." + std::string(kNewLine) +
              "Please delete some of them for the automatic backup.",
          Title(), MessageIcon::kNone};
}

WindowMessage NotDialogueFileMessage(const FileError& error) {
  return {"Error in " + error.path, Title(), MessageIcon::kNone};
}

// Tests two statuses by name and treats whatever remains as a file that is too short, so a new
// load status needs its own branch before the last return. In that last case error.line tells
// which of the two required lines was missing: up to 1 means the first, more means the second.
WindowMessage TranslationFileRefusal(const TmfLoadResult& result) {
  if (result.status == TmfLoadStatus::kOtherDialogueFile) {
    return {"This file is for " + result.named_file + ".", Title(), MessageIcon::kNone};
  }
  if (result.status == TmfLoadStatus::kTooLarge) {
    return {result.error.reason + ": the file is damaged and was not loaded.", Title(),
            MessageIcon::kExclamation};
  }
  // Not a translation file: it lacks line 1 or line 2.
  return {result.error.line <= 1
              ? "The file is empty: it is not a Temporary Messages File."
              : "The file ends after its first line: it is not a Temporary Messages File.",
          Title(), MessageIcon::kExclamation};
}

// Collects one text per note in a fixed order: the encoding, messages not taken, letter warnings,
// then line warnings. The order matters because the box shows only the first lines, so later kinds
// are the ones that get cut off. `font` names the game's font in the encoding note and is handed
// to the helpers that describe letters.
std::optional<WindowMessage> TranslationFileNotes(const TmfLoadResult& result,
                                                  std::string_view file_name, CodePage font) {
  std::vector<std::string> lines;
  if (!result.encoding_note.empty()) {
    lines.push_back(std::string(file_name) + " was " + result.encoding_note +
                    ", and its letters turned into those of the game's " +
                    std::string(FontName(font)) + " font.");
  }
  for (const TmfNotTaken& not_taken : result.not_taken) {
    lines.push_back("Message " + std::to_string(not_taken.real_index) + " (line " +
                    std::to_string(not_taken.line) + "): " + TmfNotTakenText(not_taken, font) +
                    ".");
  }
  for (const TmfLetterWarning& warning : result.letter_warnings) {
    const std::string where = "Message " + std::to_string(warning.real_index) + " (line " +
                              std::to_string(warning.line) + "): ";
    // One warning can give several lines under the same prefix: one for all its replaced letters
    // together and one more for each windows-1252 byte.
    if (!warning.replaced.empty())
      lines.push_back(where + ReplacementsText(warning.replaced) + ".");
    // The note ends in its question.
    for (const std::uint8_t byte : warning.cp1252_bytes) {
      lines.push_back(where + Cp1252PunctuationNote(byte, font));
    }
  }
  for (const TmfLineWarning& warning : result.warnings) {
    lines.push_back("Line " + std::to_string(warning.line) + ": " + TmfLineWarningText(warning) +
                    ".");
  }
  if (lines.empty()) return std::nullopt;
  // A box of a few lines stays readable; the rest are counted.
  constexpr std::size_t kShownLines = 12;
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < kShownLines; ++i) {
    if (i > 0) text += kNewLine;
    text += lines[i];
  }
  // The limit applies to the notes, and the count comes as an extra line: 15 notes show 12, then
  // "... and 3 more.", 13 lines in all. Exactly 12 notes add no such line.
  if (lines.size() > kShownLines) {
    text +=
        std::string(kNewLine) + "... and " + std::to_string(lines.size() - kShownLines) + " more.";
  }
  // The list is not empty here, so with these three vectors empty the only line is the encoding
  // note. That alone is information; a note about particular messages or lines makes the box an
  // exclamation.
  const bool only_read =
      result.not_taken.empty() && result.warnings.empty() && result.letter_warnings.empty();
  return WindowMessage{text, Title(),
                       only_read ? MessageIcon::kInformation : MessageIcon::kExclamation};
}

WindowMessage CustomOrderFailure(int error_code, std::string_view dog_file_name) {
  // No blank between the closing quotation mark and "and", as the message has always read.
  return {
      "There is a problem with file \"" + SmfFileName(dog_file_name) + "\"and it won't be loaded.",
      "Error code " + std::to_string(error_code), MessageIcon::kNone};
}

WindowMessage FileErrorMessage(const FileError& error) {
  // The lead comes from the kind of failure, the rest from the error itself, for example "Could
  // not read a.tmf:" and on the next line the reason.
  std::string text = std::string(FailureLead(error.what)) + error.path + ":" +
                     std::string(kNewLine) + error.reason;
  if (error.line > 0) {
    // A line number takes precedence, so an error with both a line and an offset shows only the
    // line. The bounds differ because lines count from 1, with 0 for unknown, while byte 0 is a
    // real position and only a negative offset means unknown.
    text += " (line " + std::to_string(error.line) + ")";
  } else if (error.offset >= 0) {
    text += " (at byte " + std::to_string(error.offset) + ")";
  }
  return {text, Title(), MessageIcon::kCritical};
}

WindowMessage MessagesTooLongMessage(const std::vector<std::string>& messages) {
  std::string list;
  for (const std::string& message : messages) {
    // Joined with the same separator as MessageNumberList, but from texts, because an entry may be
    // a row label and not a number.
    if (!list.empty()) list += ", ";
    list += message;
  }
  return {"These messages are longer than 255 bytes, which a dialogue file cannot hold: " + list +
              "." + std::string(kNewLine) + "No file was written.",
          Title(), MessageIcon::kCritical};
}

WindowMessage FontDialogFailure(int error_code) {
  return {"Common Dialog Error " + std::to_string(error_code), Title(), MessageIcon::kCritical};
}

}  // namespace pemo
