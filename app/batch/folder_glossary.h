// What a folder of translation files may hold beside them for the checks: the project's glossary,
// whose terms build, status, check and apply warn of, and the messages to review, which status
// counts. Both are read from the folder itself, so that a project and the folder form of a
// command over the project's folder say the same.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "gametext_translation/game_text_checks.h"
#include "project/glossary_check.h"
#include "project/review_marks.h"
#include "text/code_pages.h"

namespace pemo::batch {

struct FolderGlossary {
  int exit_code = 0;  // kExitFailed when the glossary cannot be read: said on err
  std::shared_ptr<const GlossaryCheck> glossary;  // never null
  // The glossary's warnings for the checks; none without a glossary.
  TermWarnings Warnings() const;
};

// The glossary of the folder, its originals drawn with original_font and its translations with
// translation_font; empty when the folder has none.
FolderGlossary ReadFolderGlossary(const std::string& folder, CodePage original_font,
                                  CodePage translation_font, std::ostream& err);

struct FolderReview {
  int exit_code = 0;  // kExitFailed when the review file cannot be read: said on err
  ReviewMarks marks;
};

FolderReview ReadFolderReview(const std::string& folder, CodePage original_font,
                              CodePage translation_font, std::ostream& err);

}  // namespace pemo::batch
