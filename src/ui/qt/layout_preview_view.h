// The widget of a LayoutPreviewBox: the game's 320-pixel screen, drawn at the scale that fills
// the widget's width, with each block's caption and its lines, every byte a fixed-pitch letter
// of our own squeezed into the width the game's font gives it. What the game cannot show is red,
// what it shows otherwise than meant orange; a strip beyond the screen's right edge shows what an
// option loses there. It draws what the model holds and decides nothing.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <unordered_map>

#include "ui/qt/control_views.h"
#include "ui/toolkit/layout_preview_box.h"

namespace pemo {

class LayoutPreviewView : public QWidget, public ControlView {
 public:
  LayoutPreviewView(LayoutPreviewBox& box, QWidget* parent);

  QWidget* Widget() override { return this; }
  Control& Model() override { return box_; }
  void Update(Property property) override;
  void UpdateAll() override;

  // Screen pixels a pixel of the game's screen is drawn as, for the widget's width.
  double Zoom() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // A letter drawn into a cell its game width wide, in a colour, at the zoom of the widget's
  // size: made once and kept, since the same few letters come back on every keystroke.
  const QPixmap& Glyph(char32_t letter, int width, const QColor& colour);

  LayoutPreviewBox& box_;
  QFont letter_font_;
  std::unordered_map<std::uint64_t, QPixmap> glyphs_;
};

}  // namespace pemo
