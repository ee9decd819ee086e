// The messages of a project that are "to review": filled by the program (from a repeat of their
// original, or from the translation memory) and not yet looked at by the translator. Kept in the
// project's folder in a file of their own, pemo-review.tsv, since the translation files' format
// has no place for them:
//
//   entry<TAB>message<TAB>original<TAB>translation
//   FAYE2.DOG<TAB>3<TAB>*03Thanks for nothing.<TAB>*03Merci pour rien.
//
// Each mark holds the original and the translation the message was filled with, so that it
// holds only while the message still holds them: an edit of the message ends it, wherever it was
// made, and so does the translator confirming it. Texts are UTF-8 as the fonts draw their bytes,
// a backslash, a tab, CR and LF written \\, \t, \r and \n, other control characters \xHH.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/file_error.h"
#include "memory/translation_table.h"
#include "text/code_pages.h"

namespace pemo {

inline constexpr std::string_view kReviewFileName = "pemo-review.tsv";
inline constexpr std::string_view kReviewColumns[] = {"entry", "message", "original",
                                                      "translation"};
// Larger than the marks of every message of the game: refused unread.
inline constexpr std::size_t kMaxReviewFileSize = 32 * 1024 * 1024;

struct ReviewMark {
  std::string entry;        // as the archive names it: "FAYE2.DOG"
  int message = 0;          // its number in the entry (a dialogue message's, a string's key)
  std::string original;     // UTF-8, the text of the original's bytes
  std::string translation;  // UTF-8, the text of the translation it was filled with

  friend bool operator==(const ReviewMark&, const ReviewMark&) = default;
};

struct ReviewReadResult {
  std::vector<ReviewMark> marks;   // in the file's order
  std::optional<FileError> error;  // then no marks
};

// The marks of the file's bytes; `path` names the file in an error. A line of another number of
// fields, without an entry, with a message number that is none, a broken escape, or a message
// marked before is an error naming its line.
ReviewReadResult ReadReviewFile(std::string_view bytes, const std::string& path);

// The file's bytes for the marks, which ReadReviewFile reads back as they are.
std::string FormatReviewFile(const std::vector<ReviewMark>& marks);

// The review file's path in a folder.
std::string ReviewFilePath(const std::string& folder);

// The marks of one project, read from its folder and written back to it, compared with messages
// of bytes in the fonts they are drawn with.
class ReviewMarks {
 public:
  ReviewMarks() = default;
  ReviewMarks(CodePage original_font, CodePage translation_font)
      : original_font_(original_font), translation_font_(translation_font) {}

  struct ReadResult;
  // The marks of the project in `folder`: none when it has no review file yet.
  static ReadResult ReadFrom(const std::string& folder, CodePage original_font,
                             CodePage translation_font);
  // Writes every mark to the folder's review file, safely; a review file that is a link to a
  // file is written through (the translator made it), a new one never through a link.
  std::optional<FileError> WriteTo(const std::string& folder) const;

  // Whether the message is to review: it is marked, and its original and translation (bytes)
  // are still those it was filled with.
  bool IsToReview(std::string_view entry, int message, std::string_view original,
                  std::string_view translation) const;
  // Marks the message as filled with this translation, in place of any mark it had.
  void Mark(std::string_view entry, int message, std::string_view original,
            std::string_view translation);
  // Ends the message's mark (the translator confirmed it, or changed it); false when it had none.
  bool End(std::string_view entry, int message);
  // Ends the mark of each message of the table that no longer holds what it was filled with;
  // the number of marks ended.
  int EndChanged(const TranslationTable& table);
  // The messages of the table that are to review.
  int CountToReview(const TranslationTable& table) const;

  std::size_t size() const { return marks_.size(); }
  // Every mark, by entry (its name in capitals) and message.
  std::vector<ReviewMark> Marks() const;

 private:
  using Key = std::pair<std::string, int>;  // the entry in capitals, the message
  static Key KeyOf(std::string_view entry, int message);
  bool Holds(const ReviewMark& mark, std::string_view original, std::string_view translation) const;

  std::map<Key, ReviewMark> marks_;
  CodePage original_font_ = CodePage::kRegular;
  CodePage translation_font_ = CodePage::kRegular;
};

struct ReviewMarks::ReadResult {
  ReviewMarks marks;
  std::optional<FileError> error;  // then no marks: a file that cannot be read is never replaced
};

// The text a mark keeps of a message's bytes drawn with the font of `page`.
std::string ReviewText(std::string_view bytes, CodePage page);

}  // namespace pemo
