#include "batch_errors.h"

#include <ostream>

#include "tmf/tmf_writer.h"

namespace pemo {

std::string TranslationFileProblem(const TmfLoadResult& merged) {
  switch (merged.status) {
    case TmfLoadStatus::kOtherDialogueFile:
      if (RunsPastLoneLineFeed(merged.named_file)) return LoneLineFeedProblem();
      return "This file is for " + merged.named_file + ".";
    case TmfLoadStatus::kTooLarge:
      return merged.error.reason + ": the file is damaged and was not loaded.";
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

}  // namespace pemo
