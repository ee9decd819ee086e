/*
 * Holds the preview that the binding draws and writes it out as text for property dumps.
 * SetPreview replaces the content and notifies only on a difference; AppendProperties walks the
 * blocks, their lines and glyphs, and FateNote supplies the ending of each line.
 */
#include "ui/toolkit/layout_preview_box.h"

#include <utility>

#include "text/utf8.h"

namespace pemo {
namespace {

// The mark note is given only to a shown line: one that is cut and also starts with a mark says
// just " [cut at the edge]".
std::string_view FateNote(const PreviewLine& line) {
  switch (line.fate) {
    case PreviewLineFate::kShown:
      break;
    case PreviewLineFate::kNotDrawn:
      return " [not drawn]";
    case PreviewLineFate::kCutAtEdge:
      return " [cut at the edge]";
    case PreviewLineFate::kOverflows:
      return " [past the limit]";
  }
  return line.starts_with_mark ? " [starts with a mark]" : "";
}

}  // namespace

LayoutPreviewBox::LayoutPreviewBox(Window& window, std::string name, int index)
    : Control(window, ControlKind::kLayoutPreview, std::move(name), index) {}

void LayoutPreviewBox::SetPreview(LayoutPreview preview) {
  if (preview == preview_) return;
  preview_ = std::move(preview);
  Notify(Property::kValue);
}

void LayoutPreviewBox::AppendProperties(PropertyList& properties) const {
  std::string blocks;
  std::string lines;
  for (std::size_t b = 0; b < preview_.blocks.size(); ++b) {
    const PreviewBlock& block = preview_.blocks[b];
    if (b > 0) blocks += '\n';
    blocks += block.caption;
    for (std::size_t l = 0; l < block.lines.size(); ++l) {
      const PreviewLine& line = block.lines[l];
      // Tests the text so far, not l, because the lines of all blocks share one string: blocks of
      // two lines and one line give 1.1, 1.2 and 2.1. A block without lines adds its caption but
      // nothing here.
      if (!lines.empty()) lines += '\n';
      lines += std::to_string(b + 1) + "." + std::to_string(l + 1) + ": ";
      for (const PreviewGlyph& glyph : line.glyphs) AppendUtf8(lines, glyph.letter);
      lines += " (" + std::to_string(line.width) + " px)";
      lines += FateNote(line);
    }
  }
  properties.emplace_back("Heading", preview_.heading);
  properties.emplace_back("Blocks", std::move(blocks));
  properties.emplace_back("Lines", std::move(lines));
}

}  // namespace pemo
