/*
 * Splits the strings file into lines and picks out those a translator is offered. A line's meaning
 * comes from its position alone, so the line count must match the layout before the sections are
 * walked. The walk gives each line a role or none, from its section, its number there and its
 * text, and the grouper merges equal texts of one role into one string. Lines without a role stay
 * among the units, so line numbers still hold.
 */
#include "gametext/strings_file.h"

#include <string>
#include <utility>

#include "gametext/text_units.h"

namespace pemo {
namespace {

// Only text is folded, and only its ASCII letters, so suffix must be given in upper case:
// "c70d.cut" matches ".CUT", but nothing in lower case would match ".cut".
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  const std::string_view end = text.substr(text.size() - suffix.size());
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    char c = end[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != suffix[i]) return false;
  }
  return true;
}

std::optional<StringRole> RoleOfLine(StringsSection section, int number_in_section,
                                     std::string_view text) {
  if (!IsTranslatedSection(section) || !gametext_internal::HasReadableLine(text)) {
    return std::nullopt;
  }
  switch (section) {
    case StringsSection::kDescriptions:
      if (NamesFileToRun(text)) return std::nullopt;
      return StringRole::kDescription;
    case StringsSection::kObjectNames:
      return StringRole::kObjectName;
    case StringsSection::kVerbs:
      return StringRole::kVerb;
    case StringsSection::kReplies:
      if (number_in_section >= kFirstJournalReply && number_in_section <= kLastJournalReply) {
        return StringRole::kJournalButton;
      }
      return StringRole::kReply;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool NamesFileToRun(std::string_view description) {
  return EndsWithIgnoringCase(description, ".CUT") || EndsWithIgnoringCase(description, ".DOG");
}

int StringsLayout::Total() const {
  int total = 0;
  for (const int count : lines) total += count;
  return total;
}

StringsLayout GameStringsLayout() { return {{724, 325, 126, 12, 40, 62, 74, 64}}; }

bool IsTranslatedSection(StringsSection section) {
  switch (section) {
    case StringsSection::kDescriptions:
    case StringsSection::kObjectNames:
    case StringsSection::kVerbs:
    case StringsSection::kReplies:
      return true;
    case StringsSection::kRoomNames:
    case StringsSection::kAnimations:
    case StringsSection::kActorNames:
    case StringsSection::kActorFiles:
      return false;
  }
  return false;
}

StringsSection SectionOfLine(const StringsLayout& layout, int line) {
  int first = 1;
  for (int section = 0; section < kStringsSectionCount; ++section) {
    first += layout.lines[section];
    if (line < first) return static_cast<StringsSection>(section);
  }
  return StringsSection::kActorFiles;
}

GameTextReadResult ReadStringsFile(std::string_view entry_name, std::string_view bytes,
                                   const StringsLayout& layout) {
  SharedEntryBytes buffer = ShareEntryBytes(bytes);
  // The view is taken before the call because the move may empty buffer before another argument is
  // evaluated. It stays valid, as moving the pointer does not move the bytes.
  const std::string_view whole = *buffer;
  return ReadStringsFile(entry_name, std::move(buffer), whole, layout);
}

GameTextReadResult ReadStringsFile(std::string_view entry_name, SharedEntryBytes buffer,
                                   std::string_view bytes, const StringsLayout& layout) {
  GameTextReadResult result;
  GameText text;
  text.kind = GameTextKind::kStrings;
  text.name = std::string(entry_name);
  // Makes a place equal to a line number: unit 724 has place 725, the index ObjectsByLine uses.
  text.first_place = 1;
  text.bytes = bytes;
  text.buffer = std::move(buffer);
  text.units = gametext_internal::SplitLines(bytes, text.tail);

  const int expected = layout.Total();
  const int lines = static_cast<int>(text.units.size());
  if (lines != expected) {
    // The place is where the file stops matching: its end, or the first line too many.
    std::string place = lines < expected ? "end of file after line " + std::to_string(lines)
                                         : "line " + std::to_string(expected + 1);
    result.error = gametext_internal::MakeError(
        GameTextErrorKind::kLineCount, entry_name, std::move(place),
        std::to_string(lines) + " lines where the game's layout has " + std::to_string(expected));
    return result;
  }

  // The grouper keeps a reference to text, so text may be moved into the result only after the
  // last Add.
  gametext_internal::StringGrouper grouper(text, text.units.size());
  // Runs on across the sections while number restarts at 1 in each; the count test above keeps it
  // within the units.
  std::size_t unit = 0;
  for (int section = 0; section < kStringsSectionCount; ++section) {
    for (int number = 1; number <= layout.lines[section]; ++number, ++unit) {
      const std::optional<StringRole> role =
          RoleOfLine(static_cast<StringsSection>(section), number, text.units[unit].text);
      if (role) grouper.Add(unit, *role);
    }
  }
  text.strings = grouper.Take();
  result.text = std::move(text);
  return result;
}

}  // namespace pemo
