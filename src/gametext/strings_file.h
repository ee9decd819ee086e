// QUEEN2.JAS, the game's strings file: one string a line, found by the game by its line number
// alone, in sections whose sizes the game keeps elsewhere. Which sections a player reads decides
// which lines are offered.
#pragma once

#include <array>
#include <string_view>

#include "gametext/game_text.h"

namespace pemo {

inline constexpr std::string_view kStringsFileName = "QUEEN2.JAS";

// The sections in the order the file holds them.
enum class StringsSection : int {
  kDescriptions,
  kObjectNames,
  kRoomNames,
  kVerbs,
  kReplies,
  kAnimations,
  kActorNames,
  kActorFiles,
};
inline constexpr int kStringsSectionCount = 8;

// The replies that the journal shows on its buttons (Close, Give Up, Make Entry, Read Entry,
// Yes, No), numbered from 1 within the replies.
inline constexpr int kFirstJournalReply = 30;
inline constexpr int kLastJournalReply = 35;

struct StringsLayout {
  std::array<int, kStringsSectionCount> lines{};  // lines of each section, in file order

  int Count(StringsSection section) const { return lines[static_cast<int>(section)]; }
  int Total() const;
};

// The layout of the game's release: 1,427 lines.
StringsLayout GameStringsLayout();

// True for the sections whose lines a player reads. Room names, animation strings, actor names
// and actor file names are compared or loaded by the game and never offered.
bool IsTranslatedSection(StringsSection section);

// True for a description that ends in a cutscene's or a conversation's file name (.CUT, .DOG in
// any letter case): the game runs it instead of showing it.
bool NamesFileToRun(std::string_view description);

// The section a line (from 1) stands in, for a line within the layout.
StringsSection SectionOfLine(const StringsLayout& layout, int line);

// Lines end in CR LF, CR or LF; a last line without an ending is no line (the game drops it) and
// is kept as it stands. The file must have exactly the layout's number of lines. Offered: the
// descriptions that do not name a cutscene or conversation (ending in .CUT or .DOG), the object
// names, the verbs and the replies, each when it has something to read.
// The entry's bytes lie in buffer, which what was read keeps alive.
GameTextReadResult ReadStringsFile(std::string_view entry_name, SharedEntryBytes buffer,
                                   std::string_view bytes,
                                   const StringsLayout& layout = GameStringsLayout());
GameTextReadResult ReadStringsFile(std::string_view entry_name, std::string_view bytes,
                                   const StringsLayout& layout = GameStringsLayout());

}  // namespace pemo
