/*
 * Splits a cutscene bank into a head, a run of length-prefixed sentences and a tail, all views
 * into one shared buffer, and joins them again around new texts. The reader checks the header, the
 * length word and the block offsets before it walks the sentences, since each step trusts the
 * bounds proved by the one before. The builder takes what the reader produced, measures the new
 * block, refuses values that would not fit their fields, and only then writes. Both derive padding
 * from a string's absolute file offset, so the measured size and the written bytes agree.
 */
#include "gametext/cutscene_file.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "gametext/text_units.h"

namespace pemo {
namespace {

using gametext_internal::MakeError;

constexpr std::string_view kBankMagic = "AmBk";
// The bits of the bank length word that count bytes, those after the word; the four above them
// are flags.
constexpr std::uint32_t kLengthMask = 0x0FFFFFFF;
// The word at offset 8 counts the bytes after itself, from offset 12: a file of 300 bytes holds
// 288 there.
constexpr std::size_t kCountedFrom = kCutsceneLengthWord + 4;

// Big-endian: the bytes 01 2C give 300. The caller makes sure that both bytes exist.
std::uint32_t Word16(std::string_view bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[offset]) << 8 |
                                    static_cast<std::uint8_t>(bytes[offset + 1]));
}

std::string Offset(std::size_t offset) { return "offset " + std::to_string(offset); }

std::string SentencePlace(std::size_t offset, std::size_t index) {
  return Offset(offset) +
         (index == 0 ? " (the entry string)" : " (sentence " + std::to_string(index) + ")");
}

}  // namespace

bool IsCutsceneText(std::string_view sentence) {
  if (sentence == "*" || (!sentence.empty() && sentence[0] == '#')) return false;
  return gametext_internal::HasReadableText(sentence);
}

GameTextReadResult ReadCutsceneFile(std::string_view entry_name, std::string_view bytes) {
  SharedEntryBytes buffer = ShareEntryBytes(bytes);
  // The view is taken before the call, because buffer may already be moved from when the other
  // arguments are evaluated. The move hands on ownership and leaves the string in place, so the
  // view stays valid.
  const std::string_view whole = *buffer;
  return ReadCutsceneFile(entry_name, std::move(buffer), whole);
}

GameTextReadResult ReadCutsceneFile(std::string_view entry_name, SharedEntryBytes buffer,
                                    std::string_view bytes) {
  GameTextReadResult result;
  constexpr std::size_t kData = kCutsceneBankHeaderSize;
  // 20 + 12 = 32 bytes. Every fixed field read below lies within them, so this test has to come
  // first.
  if (bytes.size() < kData + kCutsceneObjectsStart) {
    result.error = MakeError(GameTextErrorKind::kEndsInsideHeader, entry_name, Offset(bytes.size()),
                             "the file ends inside its header of " +
                                 std::to_string(kData + kCutsceneObjectsStart) + " bytes");
    return result;
  }
  if (bytes.substr(0, kBankMagic.size()) != kBankMagic) {
    result.error = MakeError(GameTextErrorKind::kNotMemoryBank, entry_name, Offset(0),
                             "not a memory bank (no \"AmBk\")");
    return result;
  }
  // The game's cutscenes all hold exactly what their length word counts: a file cut short or
  // grown is damaged, whatever its blocks say.
  const std::uint64_t size = kCountedFrom + ((Word16(bytes, kCutsceneLengthWord) << 16 |
                                              Word16(bytes, kCutsceneLengthWord + 2)) &
                                             kLengthMask);
  if (size != bytes.size()) {
    result.error =
        MakeError(GameTextErrorKind::kLengthWord, entry_name, Offset(kCutsceneLengthWord),
                  "the bank length word makes the file " + std::to_string(size) +
                      " bytes long, but it has " + std::to_string(bytes.size()));
    return result;
  }
  // The field counts from the end of the bank header: 12 means file offset 32, the earliest one
  // allowed.
  const std::size_t sentences = kData + Word16(bytes, kData + kCutsceneSentencesField);
  const std::size_t bank_names = kData + Word16(bytes, kData + kCutsceneBankNamesField);
  if (sentences < kData + kCutsceneObjectsStart) {
    result.error = MakeError(
        GameTextErrorKind::kBlockOffsets, entry_name, Offset(kData + kCutsceneSentencesField),
        "the sentence block would start at " + Offset(sentences) + ", inside the header");
    return result;
  }
  // From here on sentences <= bank_names <= the file's size, which the subtraction and the substr
  // calls below rely on. Bank names starting right at the end of the file are accepted and leave
  // an empty tail.
  if (bank_names < sentences || bank_names > bytes.size()) {
    result.error = MakeError(
        GameTextErrorKind::kBlockOffsets, entry_name, Offset(kData + kCutsceneBankNamesField),
        "the bank names would start at " + Offset(bank_names) + ", " +
            (bank_names < sentences ? "before the sentences at " + Offset(sentences)
                                    : "past the end of the file at " + Offset(bytes.size())));
    return result;
  }

  // The sign does not affect the count: 3 and -3 both give four strings, the entry string and
  // three sentences. The negation happens in int, so -32768 does not overflow.
  const auto count = static_cast<std::int16_t>(Word16(bytes, kData + kCutsceneObjectCountField));
  const std::size_t strings = static_cast<std::size_t>(count < 0 ? -count : count) + 1;

  GameText text;
  text.kind = GameTextKind::kCutscene;
  text.name = std::string(entry_name);
  text.first_place = 0;
  text.head = bytes.substr(0, sentences);
  // Sized once and filled by index, where a push checks for room every time. Each string takes a
  // byte at least, so a count beyond the block's size is refused before that many are filled.
  text.units.resize(std::min(strings, bank_names - sentences));
  std::size_t at = sentences;
  for (std::size_t index = 0; index < strings; ++index) {
    const std::size_t start = at;
    // At the block's end the length is taken as 0 without reading, since bank_names may be the end
    // of the file.
    const std::size_t length = at < bank_names ? static_cast<std::uint8_t>(bytes[at]) : 0;
    // A string at 32 with 4 bytes ends at 37, which is odd, so one padding byte follows and the
    // next starts at 38. With 3 bytes it ends at 36 and the next starts there.
    std::size_t end = at + 1 + length;
    // A non-empty string is followed by a padding byte when it ends on an odd offset.
    const bool padded = length > 0 && end % 2 == 1;
    if (at >= bank_names || end + (padded ? 1 : 0) > bank_names) {
      result.error =
          MakeError(GameTextErrorKind::kSentenceRunsPast, entry_name, SentencePlace(start, index),
                    "runs past the bank names at " + Offset(bank_names));
      return result;
    }
    // The index is in range: each earlier string took at least one byte, so a string beyond the
    // resized count has failed the test above.
    TextUnit& unit = text.units[index];
    unit.text = bytes.substr(at + 1, length);
    if (padded) unit.end = bytes.substr(end++, 1);
    at = end;
  }
  if (at != bank_names) {
    result.error =
        MakeError(GameTextErrorKind::kSentenceBlockGap, entry_name, Offset(at),
                  "the sentences end here, but the bank names begin at " + Offset(bank_names));
    return result;
  }
  text.tail = bytes.substr(bank_names);
  text.bytes = bytes;
  text.buffer = std::move(buffer);

  // The loop ran at least once, for the entry string, so size() - 1 cannot wrap.
  gametext_internal::StringGrouper grouper(text, text.units.size() - 1);
  // Starts at 1 to pass over the entry string, which is kept for rebuilding but never offered. The
  // index is also the place number.
  for (std::size_t index = 1; index < text.units.size(); ++index) {
    if (IsCutsceneText(text.units[index].text)) grouper.Add(index, StringRole::kCutsceneSentence);
  }
  text.strings = grouper.Take();
  result.text = std::move(text);
  return result;
}

}  // namespace pemo

namespace pemo::gametext_internal {

// Expects one text for each unit, in the same order and with unchanged originals included, none
// longer than the 255 bytes a length byte holds.
GameTextBuildResult BuildCutsceneUnits(const GameText& text,
                                       const std::vector<std::string_view>& unit_texts) {
  GameTextBuildResult result;
  constexpr std::size_t kData = kCutsceneBankHeaderSize;
  const std::size_t sentences = text.head.size();
  std::size_t block = 0;
  std::size_t old_block = 0;
  // Replacing 4 bytes at offset 32 by 5 leaves the block's size alone: 1 + 4 + 1 padding becomes 1
  // + 5. With 6 bytes the string ends at 39, needs padding and takes 8.
  for (std::size_t i = 0; i < text.units.size(); ++i) {
    old_block += 1 + text.units[i].text.size() + text.units[i].end.size();
    const std::size_t end = sentences + block + 1 + unit_texts[i].size();
    block += 1 + unit_texts[i].size() + (!unit_texts[i].empty() && end % 2 == 1 ? 1 : 0);
  }
  const std::int64_t delta =
      static_cast<std::int64_t>(block) - static_cast<std::int64_t>(old_block);
  const std::int64_t bank_names =
      static_cast<std::int64_t>(Word16(text.head, kData + kCutsceneBankNamesField)) + delta;
  // Only the upper bound needs a test: the bank names follow the sentence block, so the sum cannot
  // fall below the sentences' own offset.
  if (bank_names > 0xFFFF) {
    result.error = MakeError(GameTextErrorKind::kOffsetRange, text.name,
                             Offset(kData + kCutsceneBankNamesField),
                             "the bank names would start at data offset " +
                                 std::to_string(bank_names) + ", beyond what 16 bits hold");
    return result;
  }
  const std::uint32_t old_length_word =
      Word16(text.head, kCutsceneLengthWord) << 16 | Word16(text.head, kCutsceneLengthWord + 2);
  const std::int64_t length = static_cast<std::int64_t>(old_length_word & kLengthMask) + delta;
  if (length < 0 || length > kLengthMask) {
    result.error =
        MakeError(GameTextErrorKind::kOffsetRange, text.name, Offset(kCutsceneLengthWord),
                  "the bank length word cannot hold " + std::to_string(length));
    return result;
  }
  // The four flag bits come from the old word: 0x80000100 with a delta of 2 becomes 0x80000102.
  const std::uint32_t length_word =
      (old_length_word & ~kLengthMask) | static_cast<std::uint32_t>(length);

  std::string& out = result.bytes;
  out.reserve(sentences + block + text.tail.size());
  // The copied head already holds the sentences offset and the objects, which do not move, so only
  // the length word and the bank-names offset are overwritten in it.
  out = text.head;
  for (int shift = 24, i = 0; i < 4; ++i, shift -= 8) {
    out[kCutsceneLengthWord + i] = static_cast<char>(length_word >> shift & 0xFF);
  }
  out[kData + kCutsceneBankNamesField] = static_cast<char>(bank_names >> 8 & 0xFF);
  out[kData + kCutsceneBankNamesField + 1] = static_cast<char>(bank_names & 0xFF);
  for (std::size_t i = 0; i < text.units.size(); ++i) {
    const std::string_view unit_text = unit_texts[i];
    out += static_cast<char>(unit_text.size());
    out += unit_text;
    // out.size() is the file offset just after the text, the same value the measuring loop tested.
    if (!unit_text.empty() && out.size() % 2 == 1) {
      // The byte the game skips: the one the file had there, so an unchanged file keeps it.
      out += text.units[i].end.empty() ? '\0' : text.units[i].end[0];
    }
  }
  out += text.tail;
  return result;
}

}  // namespace pemo::gametext_internal
