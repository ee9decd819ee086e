// A line of text laid out as the game lays it out: the spoken segments between its control
// codes, each broken into subtitle lines, and, for a line of the protagonist's, the option the
// player picks it by, broken into the lines of the option panel. Every line carries its width.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/message_table.h"
#include "text/code_pages.h"
#include "text/game_language.h"

namespace pemo {

// A subtitle line ends at the first space that is at least its 21st character.
inline constexpr int kSubtitleBreakAfter = 20;
// The game keeps this many subtitle lines of a segment in a fixed array, unchecked: more
// overrun it.
inline constexpr int kMaxSubtitleLines = 8;
// The game does not draw a subtitle line wider than this.
inline constexpr int kMaxSubtitleLineWidth = 316;
// With every letter but E an option of up to kOptionFirstLineWidth is one line; a longer one
// breaks at spaces into a first line of up to that width and later lines of up to
// kOptionLaterLineWidth, drawn from kOptionLaterLineX.
inline constexpr int kOptionFirstLineWidth = 302;
inline constexpr int kOptionLaterLineWidth = 278;
inline constexpr int kOptionFirstLineX = 1;
inline constexpr int kOptionLaterLineX = 24;
// The option panel shows this many lines of an option.
inline constexpr int kMaxOptionLines = 4;
// With the letter E an option is one line from kOptionFirstLineX, cut at the screen's edge.
inline constexpr int kScreenWidth = 320;

// Where a line of text is shown.
enum class LineKind {
  kSpoken,  // spoken and subtitled: the other character's lines, cutscene sentences,
            // descriptions, replies
  kOption,  // a line of the protagonist's: offered as an option first, then spoken
};

// By the block alone: the protagonist's lines (block 1) are options; the cutscene file name
// (block 3) is never shown, every other line is spoken. MessageLineKind (message_checks.h) knows
// the records that do not follow their block.
std::optional<LineKind> LineKindOf(TextBlock block);

// What the game draws with and how it lays out: the font draws the bytes (their widths), the
// archive's language letter decides the rules (E never wraps options; Hebrew breaks lines from
// the end of its visual-order text).
struct LayoutTarget {
  CodePage font = CodePage::kRegular;
  GameLanguage language = GameLanguage::kEnglish;

  friend bool operator==(const LayoutTarget&, const LayoutTarget&) = default;
};

// The target of an archive of that language, drawn with the language's own font.
inline LayoutTarget LayoutTargetFor(GameLanguage language) {
  return {CodePageForLanguage(language), language};
}

// One line as the game draws it: bytes of the text, and the full stop the game adds.
struct LayoutLine {
  std::size_t begin = 0;   // where its bytes start in the text
  std::size_t length = 0;  // how many bytes of the text it holds
  bool full_stop = false;  // the game draws an added "." after them
  int width = 0;           // in pixels, the added full stop and a trailing space included
  int x = 0;               // where an option line starts; 0 for subtitles, which are centred

  std::size_t end() const { return begin + length; }
};

// What the game does with a segment, told by the code that ends it.
enum class SegmentShown {
  kShown,      // spoken and subtitled
  kVoiceOnly,  // before *WT: spoken, not shown
  kNeither,    // before *GD or *GM: neither spoken nor shown
};

struct SegmentLayout {
  int number = 0;  // from 1, counting every segment (empty ones too) as the voice clips do
  std::size_t begin = 0;
  std::size_t length = 0;
  SegmentShown shown = SegmentShown::kShown;
  bool full_stop = false;         // the game adds "." after its last byte
  std::vector<LayoutLine> lines;  // top to bottom; none when it is not shown or empty
};

struct OptionLayout {
  std::size_t length = 0;         // the option's bytes: the text up to its first "*"
  int width = 0;                  // of the whole option on one line
  bool wraps = false;             // the language letter wraps options (every letter but E)
  std::vector<LayoutLine> lines;  // top to bottom; with E one line however wide, none if empty
};

struct TextLayout {
  std::vector<SegmentLayout> segments;  // one more than the text has codes ("*" and two bytes)
  std::optional<OptionLayout> option;   // for LineKind::kOption
};

// Lays out a message or a string of the game's other text (bytes, as stored) the way the game
// does for the target. Any bytes are laid out: a code cut short ends the text's last segment.
TextLayout LayOutText(std::string_view text, LineKind kind, const LayoutTarget& target);

// The bytes the game draws for a line of text: its bytes and the added full stop.
std::string DrawnText(std::string_view text, const LayoutLine& line);

}  // namespace pemo
