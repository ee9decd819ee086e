/*
 * Keeps marks on messages in a map keyed by upper-cased entry name and message number, and carries
 * them to and from a tab-separated file. Each mark stores the original and the translation as
 * UTF-8, decoded through the font of its side, and counts only while both still equal the
 * message's present texts. Reading checks the file line by line before filling the map, and one
 * bad line refuses the whole file. Writing formats the map's marks and replaces the file
 * atomically; changes to the map reach the disk only through WriteTo.
 */
#include "project/review_marks.h"

#include <filesystem>
#include <system_error>

#include "files/file_io.h"
#include "files/file_names.h"
#include "project/tsv_file.h"
#include "text/text_encoding.h"
#include "text/utf8.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

// More digits than any message number of the game's files has.
constexpr std::size_t kMaxNumberDigits = 9;

// Takes digits only, so a sign or a space is refused. Nine digits give at most 999999999, which
// fits a 32-bit int, so stoi cannot throw here. "007" gives 7, while "0" gives nothing.
std::optional<int> MessageNumber(std::string_view field) {
  if (field.empty() || field.size() > kMaxNumberDigits ||
      field.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  const int number = std::stoi(std::string(field));
  if (number <= 0) return std::nullopt;
  return number;
}

}  // namespace

// Marks are stored and compared in this form, so both sides of a comparison must be decoded with
// the same page.
std::string ReviewText(std::string_view bytes, CodePage page) {
  return EncodeUtf8(DecodeBytes(bytes, page));
}

ReviewReadResult ReadReviewFile(std::string_view bytes, const std::string& path) {
  ReviewReadResult result;
  TsvReadResult read =
      ReadTsvLines(bytes, path, kMaxReviewFileSize, kReviewColumns, "file of messages to review");
  if (read.error) {
    result.error = std::move(read.error);
    return result;
  }
  // The line each mark was first seen on, for the message about a duplicate. The name is
  // upper-cased as in KeyOf, so "FAYE2.DOG" 12 and "faye2.dog" 12 are the same mark.
  std::map<std::pair<std::string, int>, int> lines_of_marks;
  for (const TsvLine& line : read.lines) {
    // Drops the marks read so far, so that a caller never gets part of a file along with an error.
    const auto fail = [&](std::string reason) {
      result.marks.clear();
      result.error = TsvError(path, line.number, std::move(reason));
      return std::move(result);
    };
    // The count is checked before the fields are taken by index below.
    if (line.fields.size() != std::size(kReviewColumns)) {
      return fail(std::to_string(line.fields.size()) +
                  (line.fields.size() == 1 ? " field" : " fields") +
                  "; a line holds an entry, a message number, the original and the translation, "
                  "separated by tabs");
    }
    ReviewMark mark;
    std::optional<std::string> entry = UnescapeTsvText(line.fields[0]);
    const std::optional<int> number = MessageNumber(line.fields[1]);
    if (!number) {
      return fail("\"" + std::string(line.fields[1]) + "\" is no message number");
    }
    mark.message = *number;
    std::optional<std::string> original = UnescapeTsvText(line.fields[2]);
    std::optional<std::string> translation = UnescapeTsvText(line.fields[3]);
    // All three texts are checked here, before any of them is dereferenced.
    if (!entry || !original || !translation) {
      return fail(
          "a backslash that starts none of \\\\, \\t, \\r, \\n and \\xHH (a control "
          "character)");
    }
    mark.entry = std::move(*entry);
    if (mark.entry.empty()) return fail("names no entry");
    mark.original = std::move(*original);
    mark.translation = std::move(*translation);
    const auto [at, added] =
        lines_of_marks.emplace(std::pair(AsciiUpper(mark.entry), mark.message), line.number);
    if (!added) {
      return fail("message " + std::to_string(mark.message) + " of " + mark.entry +
                  " is marked on line " + std::to_string(at->second) + " already");
    }
    result.marks.push_back(std::move(mark));
  }
  return result;
}

// The column line comes first, and is written even when there are no marks.
std::string FormatReviewFile(const std::vector<ReviewMark>& marks) {
  std::string bytes = TsvLineOf(kReviewColumns);
  for (const ReviewMark& mark : marks) {
    const std::string number = std::to_string(mark.message);
    const std::string original = EscapeTsvText(mark.original);
    const std::string translation = EscapeTsvText(mark.translation);
    const std::string entry = EscapeTsvText(mark.entry);
    const std::string_view fields[] = {entry, number, original, translation};
    bytes += TsvLineOf(fields);
  }
  return bytes;
}

std::string ReviewFilePath(const std::string& folder) {
  return (fs::path(folder) / kReviewFileName).string();
}

ReviewMarks::ReadResult ReviewMarks::ReadFrom(const std::string& folder, CodePage original_font,
                                              CodePage translation_font) {
  ReadResult result;
  // The fonts are set before anything can fail, so the marks returned with an error are empty but
  // still have their fonts.
  result.marks = ReviewMarks(original_font, translation_font);
  const std::string path = ReviewFilePath(folder);
  OwnFileBytes file = ReadOwnFile(path, kMaxReviewFileSize, "file of messages to review");
  if (file.error) {
    result.error = std::move(file.error);
    return result;
  }
  // A missing file is no error: the project simply has no marks yet.
  if (!file.exists) return result;
  ReviewReadResult read = ReadReviewFile(file.bytes, path);
  if (read.error) {
    result.error = std::move(read.error);
    return result;
  }
  // ReadReviewFile has refused duplicates under the same key, so emplace drops no mark here.
  for (ReviewMark& mark : read.marks) {
    Key key = KeyOf(mark.entry, mark.message);
    result.marks.marks_.emplace(std::move(key), std::move(mark));
  }
  return result;
}

std::optional<FileError> ReviewMarks::WriteTo(const std::string& folder) const {
  const std::string path = ReviewFilePath(folder);
  // With ec the check does not throw: a missing file gives false, and so refuses a link.
  std::error_code ec;
  // A link that leads to a file was made by the translator; any other is refused.
  const TargetLink link =
      fs::is_regular_file(path, ec) ? TargetLink::kWriteThrough : TargetLink::kRefuse;
  return WriteFileAtomically(path, FormatReviewFile(Marks()), WriteDurability::kSynced, link);
}

ReviewMarks::Key ReviewMarks::KeyOf(std::string_view entry, int message) {
  return {AsciiUpper(entry), message};
}

// A mark holds only while both texts are as they were when it was set; a change to either one
// makes it count no longer, even while it is still in the map.
bool ReviewMarks::Holds(const ReviewMark& mark, std::string_view original,
                        std::string_view translation) const {
  return ReviewText(translation, translation_font_) == mark.translation &&
         ReviewText(original, original_font_) == mark.original;
}

bool ReviewMarks::IsToReview(std::string_view entry, int message, std::string_view original,
                             std::string_view translation) const {
  const auto found = marks_.find(KeyOf(entry, message));
  return found != marks_.end() && Holds(found->second, original, translation);
}

// Replaces an earlier mark of the same message. The entry's name is kept as given for the file;
// only the key is upper-cased.
void ReviewMarks::Mark(std::string_view entry, int message, std::string_view original,
                       std::string_view translation) {
  marks_[KeyOf(entry, message)] = {std::string(entry), message,
                                   ReviewText(original, original_font_),
                                   ReviewText(translation, translation_font_)};
}

// Returns whether there was a mark to end, so a caller can tell whether anything changed.
bool ReviewMarks::End(std::string_view entry, int message) {
  return marks_.erase(KeyOf(entry, message)) != 0;
}

// Erases the marks whose message in the table now has another original or translation, and returns
// how many. Marks of messages the table does not list stay.
int ReviewMarks::EndChanged(const TranslationTable& table) {
  int ended = 0;
  const std::string entry = AsciiUpper(table.entry);
  for (const TranslatedMessage& message : table.messages) {
    const auto found = marks_.find({entry, message.number});
    if (found == marks_.end() || Holds(found->second, message.original, message.translation)) {
      continue;
    }
    marks_.erase(found);
    ++ended;
  }
  return ended;
}

// Counts the marks that still hold and changes nothing; a mark whose message has changed is passed
// over, not erased.
int ReviewMarks::CountToReview(const TranslationTable& table) const {
  if (marks_.empty()) return 0;
  int count = 0;
  const std::string entry = AsciiUpper(table.entry);
  for (const TranslatedMessage& message : table.messages) {
    const auto found = marks_.find({entry, message.number});
    if (found != marks_.end() && Holds(found->second, message.original, message.translation)) {
      ++count;
    }
  }
  return count;
}

std::vector<ReviewMark> ReviewMarks::Marks() const {
  std::vector<ReviewMark> marks;
  marks.reserve(marks_.size());
  for (const auto& [key, mark] : marks_) marks.push_back(mark);
  return marks;
}

}  // namespace pemo
