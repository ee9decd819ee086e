#include "batch_errors.h"

namespace pemo {

std::string TranslationFileProblem(const TmfLoadResult& merged) {
  switch (merged.status) {
    case TmfLoadStatus::kOtherDialogueFile:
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

}  // namespace pemo
