/*
 * Picks the reader for an archive entry by its name and puts translations back into what was read.
 * The shorter ReadGameText overloads lead into the one with a buffer and a view, which passes both
 * on to the reader of that kind. BuildGameText starts from the original text of each unit, lays
 * the translations over their places and leaves the joining to the builder for lines or for
 * cutscenes. The first translation it refuses ends the build with an error and no bytes.
 */
#include "gametext/game_text.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "gametext/credits_file.h"
#include "gametext/cutscene_file.h"
#include "gametext/strings_file.h"
#include "gametext/text_units.h"

namespace pemo {
namespace {

using gametext_internal::MakeError;

// A length byte holds the length of every string the game reads.
constexpr std::size_t kMaxStringLength = 255;

// Letters outside ASCII stay as they are, and the locale plays no part.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// ASCII letters compared without their case, as the game's names are.
bool EqualsIgnoringCase(std::string_view text, std::string_view upper) {
  // Only text is folded, so upper must already be in upper case; a small letter in it would never
  // match.
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (Upper(text[i]) != upper[i]) return false;
  }
  return true;
}

}  // namespace

std::string_view RoleName(StringRole role) {
  switch (role) {
    case StringRole::kDescription:
      return "description";
    case StringRole::kObjectName:
      return "object name";
    case StringRole::kVerb:
      return "verb";
    case StringRole::kReply:
      return "reply";
    case StringRole::kJournalButton:
      return "journal button";
    case StringRole::kCutsceneSentence:
      return "cutscene sentence";
    case StringRole::kCreditsLine:
      return "credits line";
  }
  // Reached only by a value outside the enumeration. With no default case above, a compiler can
  // warn when a new role is left out.
  return "string";
}

std::string GameTextError::Message() const {
  std::string message = file;
  if (!place.empty()) message += ": " + place;
  message += ": " + reason;
  return message;
}

const GameString* GameText::Find(int key) const {
  // The binary search needs strings in ascending key order. It stops at the first key not below
  // the one sought, hence the test for equality. The pointer returned goes into strings and lasts
  // only as long as that vector is left alone.
  const auto it = std::lower_bound(strings.begin(), strings.end(), key,
                                   [](const GameString& s, int k) { return s.key < k; });
  return it != strings.end() && it->key == key ? &*it : nullptr;
}

int GameText::PlaceCount() const {
  // The first unit of a cutscene is the entry string, which is not a place for sentences.
  return static_cast<int>(units.size()) - (kind == GameTextKind::kCutscene ? 1 : 0);
}

int gametext_internal::KindNumberOfName(std::string_view entry_name) {
  const std::string_view name = entry_name;
  if (EqualsIgnoringCase(name, kStringsFileName)) return static_cast<int>(GameTextKind::kStrings);
  // A bare ".CUT" has no name before its extension and counts as none. The test also keeps the
  // index below from running under the start of a shorter name.
  if (name.size() <= 4) return -1;
  // The extension in upper case once, for both kinds it tells: every entry of an archive comes
  // through here.
  char extension[4];
  for (std::size_t i = 0; i < 4; ++i) extension[i] = Upper(name[name.size() - 4 + i]);
  const std::string_view upper(extension, 4);
  if (upper == ".CUT") return static_cast<int>(GameTextKind::kCutscene);
  if (upper == ".CRD") return static_cast<int>(GameTextKind::kCredits);
  return -1;
}

SharedEntryBytes ShareEntryBytes(std::string_view bytes) {
  return std::make_shared<const std::string>(bytes);
}

GameTextReadResult ReadGameText(std::string_view entry_name, std::string_view bytes) {
  return ReadGameText(entry_name, ShareEntryBytes(bytes));
}

GameTextReadResult ReadGameText(std::string_view entry_name, SharedEntryBytes bytes) {
  // The view is taken before the move because the order in which arguments are evaluated is not
  // fixed: with *bytes in the call itself, the pointer could already be empty. The view stays
  // valid, since moving the pointer does not move the string.
  const std::string_view whole = *bytes;
  return ReadGameText(entry_name, std::move(bytes), whole);
}

GameTextReadResult ReadGameText(std::string_view entry_name, SharedEntryBytes buffer,
                                std::string_view bytes) {
  const std::optional<GameTextKind> kind = GameTextKindOfName(entry_name);
  if (!kind) {
    GameTextReadResult result;
    result.error = MakeError(GameTextErrorKind::kNotGameText, entry_name, "",
                             "not a strings, cutscene or credits file");
    return result;
  }
  switch (*kind) {
    case GameTextKind::kStrings:
      return ReadStringsFile(entry_name, std::move(buffer), bytes);
    case GameTextKind::kCutscene:
      return ReadCutsceneFile(entry_name, std::move(buffer), bytes);
    case GameTextKind::kCredits:
      return ReadCreditsFile(entry_name, std::move(buffer), bytes);
  }
  return {};
}

GameTextBuildResult BuildGameText(const GameText& text, const GameTextTranslations& translations) {
  // These are views into text and translations, so both must stay unchanged until the builder has
  // copied them. A unit without a translation is written with its original text.
  std::vector<std::string_view> unit_texts(text.units.size());
  for (std::size_t i = 0; i < text.units.size(); ++i) unit_texts[i] = text.units[i].text;
  // Sentences carry their own length, so a line break in one moves nothing; only the line-based
  // kinds refuse it.
  const bool lines = text.kind != GameTextKind::kCutscene;
  // The translations and the strings both go by ascending key: one walk of each pairs them.
  auto next = text.strings.begin();
  for (const auto& [key, translation] : translations) {
    // Named only when something is wrong: every translated string comes through here.
    const auto place = [key = key] { return "string " + std::to_string(key); };
    while (next != text.strings.end() && next->key < key) ++next;
    // With strings 3, 7 and 9, key 7 skips 3 and matches; key 8 then moves on to 9 and is refused.
    // The later places of a repeated string are refused too, as only its first place is a key.
    const GameString* string = next != text.strings.end() && next->key == key ? &*next : nullptr;
    if (string == nullptr) {
      return {{},
              MakeError(GameTextErrorKind::kUnknownKey, text.name, place(),
                        "the file has no string of this number to translate")};
    }
    // A string the file already held is kept whatever its length: the game read it so.
    if (translation.size() > kMaxStringLength && translation != string->text) {
      return {{},
              MakeError(GameTextErrorKind::kTooLong, text.name, place(),
                        std::to_string(translation.size()) + " bytes, more than the " +
                            std::to_string(kMaxStringLength) + " a string can hold")};
    }
    // Two searches for one byte each: find_first_of looks each byte up in the set instead.
    if (lines && (translation.find('\r') != std::string::npos ||
                  translation.find('\n') != std::string::npos)) {
      return {{},
              MakeError(GameTextErrorKind::kLineBreak, text.name, place(),
                        "holds a line break, which would move every later line")};
    }
    // Places {12, 40} in a file of lines, where first_place is 1, fill units 11 and 39; in a
    // cutscene the place is the index itself.
    for (const int place_number : string->places) {
      unit_texts[static_cast<std::size_t>(place_number - text.first_place)] = translation;
    }
  }
  return lines ? gametext_internal::BuildLineUnits(text, unit_texts)
               : gametext_internal::BuildCutsceneUnits(text, unit_texts);
}

}  // namespace pemo

namespace pemo::gametext_internal {

// Each line gets back the ending it was read with, so a file that mixes endings keeps them. The
// size is added up first so that the bytes are allocated once.
GameTextBuildResult BuildLineUnits(const GameText& text,
                                   const std::vector<std::string_view>& unit_texts) {
  GameTextBuildResult result;
  std::size_t size = text.head.size() + text.tail.size();
  for (std::size_t i = 0; i < text.units.size(); ++i) {
    size += unit_texts[i].size() + text.units[i].end.size();
  }
  result.bytes.reserve(size);
  result.bytes += text.head;
  for (std::size_t i = 0; i < text.units.size(); ++i) {
    result.bytes += unit_texts[i];
    result.bytes += text.units[i].end;
  }
  result.bytes += text.tail;
  return result;
}

}  // namespace pemo::gametext_internal
