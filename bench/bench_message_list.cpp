// The message list window through the main window's model: opening it on a table of a game's
// size and on the largest one the editor can hold (meant to take under 100 ms), a keystroke in
// the new-message box while it is open (meant to stay within the keystroke's own targets, under
// 0.2 ms game-sized and under 2 ms largest), a keystroke that changes the blank count (whose
// counter's tooltip, a list of up to 32,767 numbers, is built only when shown), and typing into
// its search field.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "files/file_io.h"
#include "settings/settings_store.h"
#include "tools/dog_builder/dog_builder.h"
#include "ui/form1.h"
#include "ui/form_message_list.h"
#include "ui/scripted_platform.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

constexpr int kGameSizedRows = 300;
constexpr int kLargestTable = 32767;

void Tables(benchmark::internal::Benchmark* b) {
  b->Args({kGameSizedRows, 0});
  b->Args({kLargestTable, 0});
  b->Args({kLargestTable, 1});
  b->ArgNames({"rows", "full"});
  b->Unit(benchmark::kMicrosecond);
}

// Exactly `rows` rows with control codes, most in block 4 on the largest table.
DogSpec SpecWithRows(int rows) {
  DogSpec spec;
  spec.level_count = 20;
  spec.game_block4_layout = false;
  const int full_records = rows < 600 ? (rows - 1) * 2 / 3 : 900;
  const int block1 = full_records * 3 / 4;
  const int block2 = full_records - block1;
  for (int i = 0; i < block1; ++i) {
    spec.block1.push_back(
        Line(static_cast<std::uint16_t>(i + 1), "*01Line " + std::to_string(i) + "*02*03on"));
  }
  for (int i = 0; i < block2; ++i) {
    spec.block2.push_back(
        Line(static_cast<std::uint16_t>(i + 1001), "*11Reply " + std::to_string(i) + "*12"));
  }
  spec.cutscene.control_bytes = {1, 0, 0};
  spec.cutscene.text = "c01a.CUT";
  for (int i = block1 + block2 + 1; i < rows; ++i) {
    spec.block4.push_back("*2" + std::to_string(i % 10) + "More " + std::to_string(i));
  }
  return spec;
}

// The main window started on such a file in a program directory of its own, two thirds of the
// messages translated (or every one, at the longest a record holds), a few invalid, a message
// in the middle current, the backup off.
class LoadedWindow {
 public:
  LoadedWindow(int rows, bool full) {
    std::string pattern = (fs::temp_directory_path() / "pemo-bench-list-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    root_ = pattern;
    fs::create_directories(root_ / "DOG");
    const fs::path dog = root_ / "DOG" / "BENCH.DOG";
    if (WriteFileAtomically(dog.string(), BuildDog(SpecWithRows(rows)).bytes)) return;
    platform_ = std::make_unique<ScriptedPlatform>(root_.string());
    settings_ = std::make_unique<SettingsStore>((root_ / "Pemo.ini").string());
    form_ = std::make_unique<Form1>(*platform_, *settings_);
    platform_->QueueFileAnswer(dog.string());
    if (!form_->Load() || static_cast<int>(form_->Session().Table().rows.size()) != rows) {
      form_.reset();
      return;
    }
    EditSession& session = form_->Session();
    for (int i = 0; i < session.RowCount(); ++i) {
      const MessageRow& row = session.Table().rows[static_cast<std::size_t>(i)];
      std::string text = row.original_message.str() + " (es)";
      if (full) text.resize(255, '.');
      if (i % 50 == 1) {
        text.back() = '*';
        session.SetNewMessage(i, text);
      } else if (full || i % 3 != 0) {
        session.SetNewMessage(i, text);
      }
    }
    form_->CheckAutoBackup.SetValue(CheckBox::kUnchecked);
    form_->Slider1.SetValue(session.Table().real_message_count / 2);
    form_->ShowMessage();
  }
  ~LoadedWindow() {
    form_.reset();
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);
  }

  Form1* Form() { return form_.get(); }

 private:
  fs::path root_;
  std::unique_ptr<ScriptedPlatform> platform_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<Form1> form_;
};

constexpr const char* kTexts[2] = {"Linea traducida\r\ny sigue", "Linea traducida\r\ny sigue!"};

void BM_OpenMessageList(benchmark::State& state) {
  LoadedWindow loaded(static_cast<int>(state.range(0)), state.range(1) != 0);
  Form1* form = loaded.Form();
  if (form == nullptr) {
    state.SkipWithError("the window did not load");
    return;
  }
  for (auto _ : state) {
    form->CloseMessageList();
    form->ShowMessageList(false);
    benchmark::DoNotOptimize(form->MessageList()->ListMessages.RowCount());
  }
}
BENCHMARK(BM_OpenMessageList)->Apply(Tables);

// A keystroke that changes the message but no count, with the list closed (the plain keystroke)
// and open.
void Keystroke(benchmark::State& state, bool list_open) {
  LoadedWindow loaded(static_cast<int>(state.range(0)), state.range(1) != 0);
  Form1* form = loaded.Form();
  if (form == nullptr) {
    state.SkipWithError("the window did not load");
    return;
  }
  if (list_open) form->ShowMessageList(false);
  form->TextMessageGR.SetFocus();
  int turn = 0;
  for (auto _ : state) {
    const std::string text = kTexts[turn ^= 1];
    form->TextMessageGR.UserEdit(text, static_cast<int>(text.size()), 0);
    benchmark::DoNotOptimize(form->NewFileSize);
  }
}
void BM_KeystrokeListClosed(benchmark::State& state) { Keystroke(state, false); }
void BM_KeystrokeListOpen(benchmark::State& state) { Keystroke(state, true); }
BENCHMARK(BM_KeystrokeListClosed)->Apply(Tables);
BENCHMARK(BM_KeystrokeListOpen)->Apply(Tables);

// Clearing the message and typing it again: the blank count changes on every keystroke, and
// with it the counter's caption, colour and (when shown) tooltip, and the list's bottom line.
void BM_KeystrokeChangingTheBlankCount(benchmark::State& state) {
  LoadedWindow loaded(static_cast<int>(state.range(0)), state.range(1) != 0);
  Form1* form = loaded.Form();
  if (form == nullptr) {
    state.SkipWithError("the window did not load");
    return;
  }
  form->ShowMessageList(false);
  int turn = 0;
  for (auto _ : state) {
    const std::string text = (turn ^= 1) ? "" : "x";
    form->TextMessageGR.UserEdit(text, static_cast<int>(text.size()), 0);
    benchmark::DoNotOptimize(form->BlankMessageCount);
  }
}
BENCHMARK(BM_KeystrokeChangingTheBlankCount)->Apply(Tables);

// A letter typed into the list's search field and taken away again: every message searched.
void BM_SearchKeystroke(benchmark::State& state) {
  LoadedWindow loaded(static_cast<int>(state.range(0)), state.range(1) != 0);
  Form1* form = loaded.Form();
  if (form == nullptr) {
    state.SkipWithError("the window did not load");
    return;
  }
  form->ShowMessageList(true);
  TextBox& search = form->MessageList()->TextSearch;
  int turn = 0;
  for (auto _ : state) {
    const std::string text = (turn ^= 1) ? "MORE 1" : "MORE 12";
    search.UserEdit(text, static_cast<int>(text.size()), 0);
    benchmark::DoNotOptimize(form->MessageList()->ListMessages.RowCount());
  }
}
BENCHMARK(BM_SearchKeystroke)->Apply(Tables);

}  // namespace
}  // namespace pemo
