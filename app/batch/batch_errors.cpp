/*
 * Turns the outcome of loading a translation file into the sentence a user reads, with a separate
 * text for files whose line ends were converted.
 */
#include "batch_errors.h"

namespace pemo {

std::string TranslationFileProblem(const TmfLoadResult& merged) {
  switch (merged.status) {
    case TmfLoadStatus::kOtherDialogueFile:
      // Tested first, since the name would otherwise print everything up to the first CR.
      if (RunsPastLoneLineFeed(merged.named_file)) return LoneLineFeedProblem();
      return "This file is for " + merged.named_file + ".";
    case TmfLoadStatus::kTooLarge:
      return merged.error.reason + ": the file is damaged and was not loaded.";
    case TmfLoadStatus::kMerged:
    // Listed without a default, so compilers can warn when a status is added.
    case TmfLoadStatus::kCannotOpen:
    case TmfLoadStatus::kEndsBeforeSecondLine:
      break;
  }
  return "not a translation file: " + merged.error.reason;
}

bool RunsPastLoneLineFeed(std::string_view named_file) {
  return named_file.find('\n') != std::string_view::npos;
}

std::string LoneLineFeedProblem() {
  return "its lines end in LF alone, but a translation file ends every line in CR LF; convert its "
         "line ends (unix2dos, or the editor's line-end setting) and try again";
}

}  // namespace pemo
