// The widget of a LayoutPreviewBox: the game's 320-pixel screen, drawn at the scale that fills
// the widget's width, with each block's caption and its lines, every byte a fixed-pitch letter
// of our own squeezed into the width the game's font gives it. What the game cannot show is red,
// what it shows otherwise than meant orange; a strip beyond the screen's right edge shows what an
// option loses there. It draws what the model holds and decides nothing.
#pragma once

#include <QWidget>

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

 private:
  LayoutPreviewBox& box_;
};

}  // namespace pemo
