/*
 * Splits a credits file into lines and offers the readable ones before the end mark for
 * translation. Commands, unreadable lines and whatever follows the end mark stay among the units,
 * so the writer can put them back.
 */
#include "gametext/credits_file.h"

#include <utility>

#include "gametext/text_units.h"

namespace pemo {
namespace {

std::string_view TrimmedEnd(std::string_view line) {
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  return line;
}

}  // namespace

bool EndsCredits(std::string_view line) {
  // Only spaces at the end are ignored: "EN  " ends the credits, " EN" does not.
  const std::string_view trimmed = TrimmedEnd(line);
  return trimmed == "EN" || trimmed == ".EN";
}

bool IsCreditsCommand(std::string_view line) { return !line.empty() && line[0] == '.'; }

GameTextReadResult ReadCreditsFile(std::string_view entry_name, std::string_view bytes) {
  SharedEntryBytes buffer = ShareEntryBytes(bytes);
  const std::string_view whole = *buffer;
  return ReadCreditsFile(entry_name, std::move(buffer), whole);
}

GameTextReadResult ReadCreditsFile(std::string_view entry_name, SharedEntryBytes buffer,
                                   std::string_view bytes) {
  GameTextReadResult result;
  GameText text;
  text.kind = GameTextKind::kCredits;
  text.name = std::string(entry_name);
  text.first_place = 1;
  text.bytes = bytes;
  text.buffer = std::move(buffer);
  text.units = gametext_internal::SplitLines(bytes, text.tail);

  gametext_internal::StringGrouper grouper(text, text.units.size());
  for (std::size_t unit = 0; unit < text.units.size(); ++unit) {
    const std::string_view line = text.units[unit].text;
    // This test must come before the command test: ".EN" also starts with a point and would be
    // skipped as an ordinary command, and the lines after it would be offered.
    if (EndsCredits(line)) break;
    if (IsCreditsCommand(line) || !gametext_internal::HasReadableLine(line)) continue;
    grouper.Add(unit, StringRole::kCreditsLine);
  }
  text.strings = grouper.Take();
  result.text = std::move(text);
  return result;
}

}  // namespace pemo
