// What drawing the game preview costs, which the window does after every keystroke while the
// preview is shown: the longest message a record holds, as a protagonist's line (its subtitle
// lines and its option lines), painted by the preview's widget at the window's design size and
// at twice that. Meant, with the keystroke itself (bench_ui), to stay within 1 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "layout/layout_preview.h"
#include "ui/form1.h"
#include "ui/qt/layout_preview_view.h"
#include "ui/toolkit/layout_preview_box.h"
#include "ui/toolkit/window.h"

namespace pemo {
namespace {

QApplication& Application() {
  // No screen is needed to paint into an image.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_preview_paint";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return application;
}

// 255 bytes of words and a code near the end: 11 subtitle lines and an option of 6 lines.
std::string LongestMessage() {
  std::string text;
  for (int word = 0; text.size() < 240; ++word) {
    text += std::string(static_cast<std::size_t>(2 + word % 7), 'e') + " ";
  }
  text += "*01";
  while (text.size() < 255) text += 'e';
  return text;
}

void BM_PaintPreviewOfTheLongestMessage(benchmark::State& state) {
  Application();
  Window window("Form");
  LayoutPreviewBox box(window, "PreviewGR");
  box.SetPreview(
      PreviewLayout(LongestMessage(), LineKind::kOption, LayoutTargetFor(GameLanguage::kFrench)));
  LayoutPreviewView view(box, nullptr);
  const int scale = static_cast<int>(state.range(0));
  view.resize(scale * kPreviewWidth / 15, scale * 8490 / 15);
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    view.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PaintPreviewOfTheLongestMessage)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("scale")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pemo
