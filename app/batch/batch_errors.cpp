/*
 * Turns failed reads, failed writes and the outcome of a translation-file merge into the words a
 * command prints. Most functions here return their text and leave the stream and the exit code to
 * the caller. ReportTmfReading instead writes straight to err, in a fixed order: how the file was
 * read, then messages not taken, then letter warnings, then line warnings.
 */
#include "batch_errors.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "tmf/tmf_writer.h"

namespace pemo {

std::string TranslationFileProblem(const TmfLoadResult& merged) {
  switch (merged.status) {
    case TmfLoadStatus::kOtherDialogueFile:
      // Tested before named_file goes into a message, as such a name can hold the whole file.
      if (RunsPastLoneLineFeed(merged.named_file)) return LoneLineFeedProblem();
      return "This file is for " + merged.named_file + ".";
    case TmfLoadStatus::kTooLarge:
      return merged.error.reason + ": the file is damaged and was not loaded.";
    // kMerged would get the failure text below as well, so check the status before calling.
    case TmfLoadStatus::kMerged:
    case TmfLoadStatus::kCannotOpen:
    case TmfLoadStatus::kEndsBeforeSecondLine:
      break;
  }
  return "not a translation file: " + merged.error.reason;
}

void ReportTmfReading(const TmfLoadResult& merged, CodePage font, std::string_view tmf_label,
                      std::string_view prefix, std::ostream& err) {
  if (!merged.encoding_note.empty()) {
    if (prefix.empty()) {
      err << "pemo-batch: " << tmf_label << ": ";
    } else {
      err << prefix;
    }
    err << merged.encoding_note << ", its letters turned into those of the game's "
        << FontName(font) << " font\n";
  }
  for (const TmfNotTaken& not_taken : merged.not_taken) {
    err << prefix << TmfNumber(not_taken.real_index) << ": line " << not_taken.line << ": "
        << TmfNotTakenText(not_taken, font) << '\n';
  }
  for (const TmfLetterWarning& warning : merged.letter_warnings) {
    for (const std::string& text : TmfLetterWarningTexts(warning, font)) {
      err << prefix << TmfNumber(warning.real_index) << ": line " << warning.line
          << ": warning: " << text << '\n';
    }
  }
  for (const TmfLineWarning& warning : merged.warnings) {
    err << prefix << "line " << warning.line << ": warning: " << TmfLineWarningText(warning)
        << '\n';
  }
}

bool RunsPastLoneLineFeed(std::string_view named_file) {
  return named_file.find('\n') != std::string_view::npos;
}

std::string LoneLineFeedProblem() {
  return "its lines end in LF alone, but a translation file ends every line in CR LF; convert its "
         "line ends (unix2dos, or the editor's line-end setting) and try again";
}

std::string Counted(long long count, std::string_view one, std::string_view many) {
  return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

std::string FileFailureLine(const std::string& path, std::string_view doing,
                            const FileError& error) {
  std::string line = "pemo-batch: " + path + ": " + std::string(doing);
  // With path "a", doing "cannot write", error.path "b" and reason "full" the line reads
  // "pemo-batch: a: cannot write b: full".
  if (!error.path.empty() && error.path != path) line += ' ' + error.path;
  line += ": " + error.reason;
  if (error.line > 0) {
    line += " (line " + std::to_string(error.line) + ")";
  } else if (error.offset >= 0) {
    line += " (at byte " + std::to_string(error.offset) + ")";
  }
  return line + '\n';
}

std::string InputFolderProblem(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  // Comes before the ec test because a missing path can set ec too, and would then be told as
  // unreadable.
  if (status.type() == fs::file_type::not_found) return "does not exist";
  if (ec) return "cannot be read: " + ec.message();
  if (status.type() != fs::file_type::directory) return "is not a folder";
  return {};
}

}  // namespace pemo
