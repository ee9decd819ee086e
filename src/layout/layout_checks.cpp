/*
 * Turns the measurements of a laid-out text into issues with a readable reason. CheckLayout has
 * the text laid out and passes the result to LayoutIssues, which goes through the segments with
 * CheckSegment and then the option, if there is one, with CheckOption. Both append to one shared
 * list, so issues come out in layout order, with problems and warnings mixed. Callers tell them
 * apart by warning(), as LayoutValid does.
 */
#include "layout/layout_checks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "layout/glyph_widths.h"

namespace pemo {
namespace {

// The marks that French typography sets after a space, which a break at that space moves to the
// start of the next line, alone.
struct Mark {
  char32_t ch;
  std::string_view utf8;
};
constexpr Mark kMarksAfterSpace[] = {
    {U'?', "?"}, {U'!', "!"}, {U':', ":"}, {U';', ";"}, {U'\u00BB', "\u00BB"},
};

// Compares characters, not bytes, because the same byte can stand for different characters in
// different fonts. The returned view points into the constant table and stays valid after the
// call.
std::optional<std::string_view> MarkAt(std::uint8_t byte, CodePage font) {
  const char32_t ch = ByteToChar(byte, font);
  for (const Mark& mark : kMarksAfterSpace) {
    if (mark.ch == ch) return mark.utf8;
  }
  return std::nullopt;
}

std::string Hex(std::uint8_t byte) {
  // "0x", two digits and the terminator take 5 of the 8 bytes.
  std::array<char, 8> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "0x%02X", byte);
  return buffer.data();
}

std::string LineOf(int line, const SegmentLayout& segment) {
  return "line " + std::to_string(line) + " of segment " + std::to_string(segment.number);
}

// The byte a line is read from: its first, or with Hebrew, which is read from the right, its last.
std::optional<std::uint8_t> ReadingStart(std::string_view text, const LayoutLine& line,
                                         bool backward) {
  // An empty line has no byte to read, and with Hebrew end() - 1 would point before its start. The
  // second test keeps the index inside the text.
  if (line.length == 0 || line.end() > text.size()) return std::nullopt;
  return static_cast<std::uint8_t>(backward ? text[line.end() - 1] : text[line.begin]);
}

std::string NoBreakAdvice(CodePage font) {
  if (const std::optional<std::uint8_t> byte = NoBreakSpaceByte(font)) {
    return "a no-break space (byte " + Hex(*byte) + ") in place of that space keeps them together";
  }
  return "the " + std::string(FontName(font)) +
         " font has no no-break space: write the mark without the space before it";
}

void CheckSegment(std::string_view text, const SegmentLayout& segment, const LayoutTarget& target,
                  std::vector<LayoutIssue>& issues) {
  const int lines = static_cast<int>(segment.lines.size());
  if (lines > kMaxSubtitleLines) {
    issues.push_back({LayoutIssueKind::kTooManySubtitleLines, segment.number, 0,
                      "segment " + std::to_string(segment.number) + " needs " +
                          std::to_string(lines) + " subtitle lines; the game keeps " +
                          std::to_string(kMaxSubtitleLines)});
  }
  const bool backward = target.language == GameLanguage::kHebrew;
  for (int i = 0; i < lines; ++i) {
    const LayoutLine& line = segment.lines[static_cast<std::size_t>(i)];
    if (line.width > kMaxSubtitleLineWidth) {
      issues.push_back({LayoutIssueKind::kSubtitleLineTooWide, segment.number, i + 1,
                        LineOf(i + 1, segment) + " is " + std::to_string(line.width) +
                            " px wide; the game draws no subtitle line wider than " +
                            std::to_string(kMaxSubtitleLineWidth) + " px"});
    }
    // Every line after the first starts where the break took a space.
    if (i == 0) continue;
    // With Hebrew the mark is looked for at the line's last byte, since that is where reading
    // starts.
    const std::optional<std::uint8_t> first = ReadingStart(text, line, backward);
    if (!first) continue;
    if (const std::optional<std::string_view> mark = MarkAt(*first, target.font)) {
      issues.push_back({LayoutIssueKind::kLineStartsWithMark, segment.number, i + 1,
                        LineOf(i + 1, segment) + " starts with '" + std::string(*mark) +
                            "': the game broke the line at the space before it; " +
                            NoBreakAdvice(target.font)});
    }
  }
}

void CheckOption(const OptionLayout& option, std::vector<LayoutIssue>& issues) {
  const int lines = static_cast<int>(option.lines.size());
  // The two option checks exclude each other: a wrapping option is judged by its number of lines,
  // which is a problem, and one that does not wrap by its width, which is only a warning.
  if (option.wraps && lines > kMaxOptionLines) {
    issues.push_back({LayoutIssueKind::kTooManyOptionLines, 0, 0,
                      "the option needs " + std::to_string(lines) +
                          " lines; the panel shows at most " + std::to_string(kMaxOptionLines)});
  }
  if (!option.wraps && option.width > kScreenWidth) {
    issues.push_back({LayoutIssueKind::kOptionPastScreenEdge, 0, 0,
                      "the option is " + std::to_string(option.width) +
                          " px wide: with the letter E the game never wraps an option and cuts "
                          "it at the screen's edge (" +
                          std::to_string(kScreenWidth) + " px)"});
  }
}

}  // namespace

// The text must be the one the layout was made from, because the lines hold positions in it.
std::vector<LayoutIssue> LayoutIssues(std::string_view text, const TextLayout& layout,
                                      const LayoutTarget& target) {
  std::vector<LayoutIssue> issues;
  for (const SegmentLayout& segment : layout.segments) CheckSegment(text, segment, target, issues);
  if (layout.option) CheckOption(*layout.option, issues);
  return issues;
}

std::vector<LayoutIssue> CheckLayout(std::string_view translation, std::string_view original,
                                     LineKind kind, const LayoutTarget& target) {
  std::vector<LayoutIssue> issues =
      LayoutIssues(translation, LayOutText(translation, kind, target), target);
  // Unchanged text loses its problems but keeps its warnings: an original with a line too wide and
  // another starting with "?" reports only the "?".
  if (translation == original) {
    std::erase_if(issues, [](const LayoutIssue& issue) { return !issue.warning(); });
  }
  return issues;
}

// An empty list is valid, and so is one holding nothing but warnings.
bool LayoutValid(const std::vector<LayoutIssue>& issues) {
  return std::all_of(issues.begin(), issues.end(),
                     [](const LayoutIssue& issue) { return issue.warning(); });
}

}  // namespace pemo
