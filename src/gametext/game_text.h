// The game's text outside its dialogue files: the strings file QUEEN2.JAS, the cutscene files
// (*.CUT) and the credits files (*.CRD). A reader takes an entry's bytes and returns the strings a
// player reads, each under a stable key, with everything else kept as it was; the writer puts
// translations back and rebuilds what their lengths move.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pemo {

enum class GameTextKind {
  kStrings,   // QUEEN2.JAS: one string a line
  kCutscene,  // *.CUT: a memory bank with a block of length-prefixed sentences
  kCredits,   // *.CRD: lines of text and commands
};

// What a string is to the game; every role here is one the player reads.
enum class StringRole {
  kDescription,       // what "look at" says about an object
  kObjectName,        // an object's name on the command line
  kVerb,              // a verb of the command panel, or "on" / "to" joining two objects
  kReply,             // one of the protagonist's stock replies
  kJournalButton,     // a reply the journal shows on a button (split at its first space)
  kCutsceneSentence,  // a subtitle of a cutscene
  kCreditsLine,       // a line the credits show
};

std::string_view RoleName(StringRole role);

// The place numbers of a string, in ascending order. Most strings stand in one place, which is
// kept without an allocation: a file of a thousand strings would otherwise make a thousand.
class PlaceList {
 public:
  using value_type = int;
  using const_iterator = const int*;
  using iterator = const_iterator;

  PlaceList() = default;
  PlaceList(std::initializer_list<int> places) {
    for (const int place : places) push_back(place);
  }

  void push_back(int place) {
    if (size_ == 0) {
      first_ = place;
    } else {
      if (size_ == 1) {
        all_.reserve(4);  // one allocation for the few places most shared strings have
        all_.push_back(first_);
      }
      all_.push_back(place);
    }
    ++size_;
  }
  const int* begin() const { return size_ <= 1 ? &first_ : all_.data(); }
  const int* end() const { return begin() + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  int front() const { return *begin(); }
  int operator[](std::size_t i) const { return begin()[i]; }

  friend bool operator==(const PlaceList& a, const PlaceList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const PlaceList& a, const std::vector<int>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  int first_ = 0;
  std::uint32_t size_ = 0;  // beside first_, in the room of one pointer
  std::vector<int> all_;    // every place, once there are two
};

// A string the translator may change. Identical strings of one role in one file are one string,
// translated once: `places` lists every line (strings and credits files, from 1) or sentence
// (cutscenes, from 1) that holds it, and the key is the first of them.
struct GameString {
  int key = 0;
  StringRole role = StringRole::kDescription;
  std::string_view text;  // views GameText::bytes
  PlaceList places;
};

// A buffer of bytes as read, shared by every copy of what was read from them. It holds one
// entry, or several read at once, each of which views its own part.
using SharedEntryBytes = std::shared_ptr<const std::string>;

// Translated texts by key; a string without one keeps its original.
using GameTextTranslations = std::map<int, std::string>;

enum class GameTextErrorKind {
  kNone,
  kCannotRead,        // the entry's bytes could not be had (from its archive, say)
  kNotGameText,       // the name is none of the kinds above
  kNotMemoryBank,     // a cutscene file without the bank magic "AmBk"
  kEndsInsideHeader,  // a cutscene file too short for its header
  kLengthWord,        // a cutscene file whose size is not its bank length word's + 12
  kBlockOffsets,      // sentence and bank-names offsets out of order or past the end
  kSentenceRunsPast,  // a sentence runs past the start of the bank names
  kSentenceBlockGap,  // the sentences end before the bank names begin
  kLineCount,         // a strings file whose line count is not the layout's
  kUnknownKey,        // a translation for a key the file has no string for
  kTooLong,           // a translation longer than a length byte holds
  kLineBreak,         // a translation holding CR or LF, which would add lines
  kOffsetRange,       // the rebuilt file no longer fits its 16-bit offset or length word
  kObjectTableShort,  // QUEEN.JAS ends before its counts or its object records do
  kObjectLine,        // an object names a line past its section
  kObjectCounts,      // QUEEN.JAS's counts are not those of the strings file's layout
};

// What went wrong, naming the file and the place.
struct GameTextError {
  GameTextErrorKind kind = GameTextErrorKind::kNone;
  std::string file;    // the entry's name
  std::string place;   // "line 12", "offset 34 (sentence 3)", "string 507"
  std::string reason;  // for people

  // "C70D.CUT: offset 34 (sentence 3): runs past the bank names at offset 40"
  std::string Message() const;
};

// One piece of the file that holds a string, kept for rebuilding. Both view GameText::bytes.
struct TextUnit {
  std::string_view text;
  // Strings and credits files: the line's ending as read ("\r\n", "\r" or "\n"). Cutscenes: the
  // padding byte after the text, when there is one, so that an unchanged file keeps its bytes.
  std::string_view end;
};

struct GameText {
  GameTextKind kind = GameTextKind::kStrings;
  std::string name;                 // the entry's name, as given to the reader
  std::vector<GameString> strings;  // what the translator may change, by ascending key

  // The entry as read: the strings, the units, the head and the tail view it, so that reading
  // copies no text. It lies in buffer, which every copy of what was read keeps alive; an
  // archive's entries read at once share one buffer instead of a copy each.
  std::string_view bytes;
  SharedEntryBytes buffer;

  // Everything else, kept as read for the writer.
  std::string_view head;        // the bytes before the first unit
  std::vector<TextUnit> units;  // lines, or the entry string followed by the sentences
  std::string_view tail;        // the bytes after the last unit
  int first_place = 1;          // the place number of units[0]: 1 for lines, 0 for cutscenes

  const GameString* Find(int key) const;
  // The number of places the file holds strings in (lines, or sentences without the entry
  // string), offered or not.
  int PlaceCount() const;
};

struct GameTextReadResult {
  std::optional<GameText> text;
  GameTextError error;
  bool ok() const { return text.has_value(); }
};

struct GameTextBuildResult {
  std::string bytes;
  GameTextError error;
  bool ok() const { return error.kind == GameTextErrorKind::kNone; }
};

namespace gametext_internal {
// The kind as its number, or -1 for none. Every entry of an archive is asked for its kind, and a
// call that returns an optional returns it through memory, which the reader then waits for: the
// optional is made inline, where it is asked for.
int KindNumberOfName(std::string_view entry_name);
}  // namespace gametext_internal

// The kind an archive entry's name stands for (letter case ignored): QUEEN2.JAS, *.CUT, *.CRD.
inline std::optional<GameTextKind> GameTextKindOfName(std::string_view entry_name) {
  const int kind = gametext_internal::KindNumberOfName(entry_name);
  if (kind < 0) return std::nullopt;
  return static_cast<GameTextKind>(kind);
}

// Reads an entry of any of the kinds, chosen by its name; the strings file with the game's
// layout (strings_file.h).
GameTextReadResult ReadGameText(std::string_view entry_name, SharedEntryBytes bytes);
// The same for the entry's bytes that lie in buffer.
GameTextReadResult ReadGameText(std::string_view entry_name, SharedEntryBytes buffer,
                                std::string_view bytes);
// The same over a copy of bytes.
GameTextReadResult ReadGameText(std::string_view entry_name, std::string_view bytes);

// Bytes to read from: a shared copy.
SharedEntryBytes ShareEntryBytes(std::string_view bytes);

// The entry's bytes with every translated string in all its places. Without translations the
// bytes are those that were read. Refused: a key with no string, a translation longer than 255
// bytes (unless it is the original), a line break in a line of a strings or credits file, and a
// cutscene whose offsets would no longer fit.
GameTextBuildResult BuildGameText(const GameText& text, const GameTextTranslations& translations);

}  // namespace pemo
