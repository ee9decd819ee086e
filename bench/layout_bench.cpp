// What laying out and checking one message costs, which the window does on every keystroke: the
// longest message a record holds (255 bytes), as a protagonist's line, so that both its subtitle
// lines and its option lines are made, for each rule the language letters bring.
#include <benchmark/benchmark.h>

#include <string>

#include "layout/layout_checks.h"
#include "layout/layout_preview.h"

namespace pemo {
namespace {

// 255 bytes of words and a code near the end, longer than the game can show: a segment of 11
// subtitle lines and an option of 6 lines (1,578 px on one).
std::string LongestMessage(char letter) {
  std::string text;
  for (int word = 0; text.size() < 240; ++word) {
    text += std::string(static_cast<std::size_t>(2 + word % 7), letter) + " ";
  }
  text += "*01";
  while (text.size() < 255) text += letter;
  return text;
}

void LayOutAndCheck(benchmark::State& state, const LayoutTarget& target, char letter) {
  const std::string message = LongestMessage(letter);
  for (auto _ : state) {
    const TextLayout layout = LayOutText(message, LineKind::kOption, target);
    const std::vector<LayoutIssue> issues = LayoutIssues(message, layout, target);
    benchmark::DoNotOptimize(layout);
    benchmark::DoNotOptimize(issues);
  }
}

void BM_LayOutAndCheckFrench(benchmark::State& state) {
  LayOutAndCheck(state, {CodePage::kRegular, GameLanguage::kFrench}, 'e');
}
BENCHMARK(BM_LayOutAndCheckFrench)->Unit(benchmark::kMicrosecond);

void BM_LayOutAndCheckEnglish(benchmark::State& state) {
  LayOutAndCheck(state, {CodePage::kRegular, GameLanguage::kEnglish}, 'e');
}
BENCHMARK(BM_LayOutAndCheckEnglish)->Unit(benchmark::kMicrosecond);

void BM_LayOutAndCheckHebrew(benchmark::State& state) {
  LayOutAndCheck(state, {CodePage::kHebrew, GameLanguage::kHebrew}, '\x80');
}
BENCHMARK(BM_LayOutAndCheckHebrew)->Unit(benchmark::kMicrosecond);

// The checks as the commands call them, from the translation and its original.
void BM_CheckLayoutOfATranslation(benchmark::State& state) {
  const std::string message = LongestMessage('e');
  const LayoutTarget target{CodePage::kRegular, GameLanguage::kFrench};
  for (auto _ : state) {
    benchmark::DoNotOptimize(CheckLayout(message, "*01Hello", LineKind::kOption, target));
  }
}
BENCHMARK(BM_CheckLayoutOfATranslation)->Unit(benchmark::kMicrosecond);

// The preview the window shows of it on every keystroke: each line's letters and widths, the
// limits and what the game would cut.
void BM_PreviewOfTheLongestMessage(benchmark::State& state) {
  const std::string message = LongestMessage('e');
  const LayoutTarget target{CodePage::kRegular, GameLanguage::kFrench};
  for (auto _ : state) {
    benchmark::DoNotOptimize(PreviewLayout(message, LineKind::kOption, target));
  }
}
BENCHMARK(BM_PreviewOfTheLongestMessage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pemo
