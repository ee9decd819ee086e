/*
 * Reads the glossary and the review marks of one folder. A failed read becomes a line on err and
 * kExitFailed in the result, so callers look at exit_code before they rely on the rest.
 */
#include "folder_glossary.h"

#include <ostream>

#include "batch_commands.h"
#include "memory_texts.h"

namespace pemo::batch {

TermWarnings FolderGlossary::Warnings() const {
  if (glossary->Empty()) return {};
  // The lambda captures its own shared_ptr, so the check stays alive after the FolderGlossary it
  // came from is gone.
  return [glossary = glossary](std::string_view original, std::string_view translation) {
    return glossary->Warnings(original, translation);
  };
}

FolderGlossary ReadFolderGlossary(const std::string& folder, CodePage original_font,
                                  CodePage translation_font, std::ostream& err) {
  FolderGlossary result;
  // Set before reading, so that the early return on a failed read still leaves a pointer that
  // Warnings can follow.
  result.glossary = std::make_shared<const GlossaryCheck>();
  GlossaryReadResult read = ReadGlossaryIn(folder);
  if (read.error) {
    err << texts::GlossaryUnreadLine(*read.error);
    result.exit_code = kExitFailed;
    return result;
  }
  result.glossary =
      std::make_shared<const GlossaryCheck>(std::move(read.terms), original_font, translation_font);
  return result;
}

FolderReview ReadFolderReview(const std::string& folder, CodePage original_font,
                              CodePage translation_font, std::ostream& err) {
  FolderReview result;
  ReviewMarks::ReadResult read = ReviewMarks::ReadFrom(folder, original_font, translation_font);
  if (read.error) {
    err << texts::ReviewUnreadLine(*read.error);
    result.exit_code = kExitFailed;
    return result;
  }
  result.marks = std::move(read.marks);
  return result;
}

}  // namespace pemo::batch
