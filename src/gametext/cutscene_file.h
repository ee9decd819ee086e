// The cutscene files (*.CUT): a memory bank whose data holds, among fixed fields and objects, a
// block of sentences (the subtitles) followed by a block of bank names. Only the sentences that
// are text are offered; when their lengths change, the bank-names offset and the bank length word
// move with them and every other byte stays as it was.
#pragma once

#include <cstddef>
#include <string_view>

#include "gametext/game_text.h"

namespace pemo {

// The bank header before the data; the data's offsets count from its end.
inline constexpr std::size_t kCutsceneBankHeaderSize = 20;
// Data offsets of the 16-bit big-endian header fields.
inline constexpr std::size_t kCutscenePanelField = 0;
inline constexpr std::size_t kCutsceneObjectCountField = 2;  // negative: cannot be skipped
inline constexpr std::size_t kCutsceneFlagsField = 4;
inline constexpr std::size_t kCutsceneGameStateField = 6;
inline constexpr std::size_t kCutsceneSentencesField = 8;
inline constexpr std::size_t kCutsceneBankNamesField = 10;
inline constexpr std::size_t kCutsceneObjectsStart = 12;
// File offset of the bank length word, whose high four bits are flags.
inline constexpr std::size_t kCutsceneLengthWord = 8;

// True for a sentence the player reads: not empty, not "*" alone, not a credits command
// ("#..."), not control codes alone, and no line break inside.
bool IsCutsceneText(std::string_view sentence);

// The sentence block holds the entry string and then one sentence per object; each is a length
// byte and its bytes, then one zero byte when that reaches an even offset (an empty string is the
// length byte alone). It must end exactly where the bank names begin.
// The entry's bytes lie in buffer, which what was read keeps alive.
GameTextReadResult ReadCutsceneFile(std::string_view entry_name, SharedEntryBytes buffer,
                                    std::string_view bytes);
GameTextReadResult ReadCutsceneFile(std::string_view entry_name, std::string_view bytes);

}  // namespace pemo
