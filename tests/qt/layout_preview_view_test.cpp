// The preview's widget: the game's screen at the scale of the widget's width, its letters drawn,
// and what the game would cut in red.
#include "ui/qt/layout_preview_view.h"

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "layout/layout_preview.h"
#include "qt_test_support.h"
#include "ui/toolkit/layout_preview_box.h"

namespace pemo {
namespace {

// A segment of n lines of 20 letters.
std::string Lines(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += (i > 0 ? " " : "") + std::string(20, 'a');
  return text;
}

// How many pixels of the widget are drawn in about this colour; a letter's are bright.
int PixelsLike(const QImage& image, QColor colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (std::abs(pixel.red() - colour.red()) < 32 &&
          std::abs(pixel.green() - colour.green()) < 32 &&
          std::abs(pixel.blue() - colour.blue()) < 32) {
        ++count;
      }
    }
  }
  return count;
}

TEST(LayoutPreviewView, DrawsTheLinesAtTheGamesScaleAndWhatTheGameCutsInRed) {
  TestApplication();
  Window window("Form");
  window.Move(0, 0, 6000, 6000);
  LayoutPreviewBox box(window, "PreviewGR");
  // As wide as the main window's: the 320-px screen and the strip beyond its edge.
  box.Move(60, 60, kPreviewWidth, 5000);
  const LayoutTarget french = LayoutTargetFor(GameLanguage::kFrench);
  box.SetPreview(PreviewLayout(Lines(2), LineKind::kSpoken, french));
  WindowBinding binding(window, nullptr);
  window.Show();
  QApplication::processEvents();
  auto* view = dynamic_cast<LayoutPreviewView*>(binding.ControlWidget(box));
  ASSERT_NE(view, nullptr);
  EXPECT_NEAR(view->Zoom(), 1.0, 0.02);

  const QImage fits = view->grab().toImage();
  EXPECT_GT(PixelsLike(fits, Qt::white), 0);  // the letters
  EXPECT_EQ(PixelsLike(fits, QColor(255, 96, 96)), 0);

  // Nine lines: the ninth, past what the game keeps, and the caption are red; the model's
  // change is drawn without anything else asked of the widget.
  box.SetPreview(PreviewLayout(Lines(9), LineKind::kSpoken, french));
  const QImage nine = view->grab().toImage();
  EXPECT_GT(PixelsLike(nine, QColor(255, 96, 96)), 0);
  // The game's pixels grow with the widget.
  box.SetWidth(2 * kPreviewWidth);
  QApplication::processEvents();
  EXPECT_NEAR(view->Zoom(), 2.0, 0.05);
}

}  // namespace
}  // namespace pemo
