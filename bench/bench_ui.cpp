// One keystroke in the new-message box through the main window's model: the change of the box
// (NewMessageChanged with the label handlers it runs, and with the game preview shown), then the
// key release's backup write, on a
// table of a game's size and on the largest one the editor can hold, two thirds translated with
// short messages or (the worst case) every message translated at the longest a record holds. The
// backup is written only after a change, so a keystroke that changes the text is the worst case;
// a release that follows no change writes nothing. The backup is meant to cost at most twice the
// plain safe write of the same bytes, given here as the baseline: written the way the backup is,
// left to the system's cache, and for comparison flushed to the disk as a saved file is.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "dialogue/message_table.h"
#include "files/file_io.h"
#include "settings/settings_store.h"
#include "tmf/tmf_writer.h"
#include "tools/dog_builder/dog_builder.h"
#include "ui/form1.h"
#include "ui/scripted_platform.h"
#include "ui/toolkit/keys.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

constexpr int kGameSizedRows = 300;
constexpr int kLargestTable = 32767;
constexpr std::size_t kLongestRecordText = 255;

// How much of the table is translated, the benchmarks' second argument.
enum class Translation : std::int64_t {
  kTwoThirds,  // short messages in two rows of three
  kFull,       // every row, each message as long as a record holds (255 bytes)
};

// The tables every keystroke benchmark runs on: rows, Translation.
void Tables(benchmark::internal::Benchmark* b) {
  b->Args({kGameSizedRows, static_cast<std::int64_t>(Translation::kTwoThirds)});
  b->Args({kLargestTable, static_cast<std::int64_t>(Translation::kTwoThirds)});
  b->Args({kLargestTable, static_cast<std::int64_t>(Translation::kFull)});
  b->ArgNames({"rows", "full"});
  b->Unit(benchmark::kMicrosecond);
}

// A dialogue file of exactly `rows` rows, every one a message with control codes, most of them
// in block 4 when the table is larger than the pointer words let blocks 1 and 2 be.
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

// A program directory with the dialogue file, and the main window started on it.
class LoadedWindow {
 public:
  explicit LoadedWindow(int rows) {
    std::string pattern = (fs::temp_directory_path() / "pemo-bench-ui-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    root_ = pattern;
    fs::create_directories(root_ / "DOG");
    const fs::path dog = root_ / "DOG" / "BENCH.DOG";
    if (WriteFileAtomically(dog.string(), BuildDog(SpecWithRows(rows)).bytes)) return;
    platform_ = std::make_unique<ScriptedPlatform>(root_.string());
    settings_ = std::make_unique<SettingsStore>((root_ / "Pemo.ini").string());
    form_ = std::make_unique<Form1>(*platform_, *settings_);
    platform_->QueueFileAnswer(dog.string());
    if (!form_->Load() || static_cast<int>(form_->Session().Table().rows.size()) != rows)
      form_.reset();
  }
  ~LoadedWindow() {
    form_.reset();
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);
  }

  Form1* Form() { return form_.get(); }

  // A session half-way (two thirds of the messages translated) or at its end (every message,
  // at the longest a record holds), a few of them flagged invalid so the label handlers have
  // lists to build, and a message in the middle of the table current.
  void Prepare(Translation translation) {
    EditSession& session = form_->Session();
    const bool full = translation == Translation::kFull;
    for (int i = 0; i < session.RowCount(); ++i) {
      const MessageRow& row = session.Table().rows[static_cast<std::size_t>(i)];
      std::string text = row.original_message.str() + " (es)";
      if (full) text.resize(kLongestRecordText, '.');
      if (i % 50 == 1) {
        text.back() = '*';
        session.SetNewMessage(i, text);
      } else if (full || i % 3 != 0) {
        session.SetNewMessage(i, text);
      }
    }
    form_->Slider1.SetValue(session.Table().real_message_count / 2);
    form_->ShowMessage();
  }

 private:
  fs::path root_;
  std::unique_ptr<ScriptedPlatform> platform_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<Form1> form_;
};

// Two texts the user's keystrokes alternate between: one letter added, one taken away.
constexpr const char* kTexts[2] = {"Linea traducida\r\ny sigue", "Linea traducida\r\ny sigue!"};

void BM_KeystrokeChange(benchmark::State& state) {
  LoadedWindow loaded(static_cast<int>(state.range(0)));
  Form1* form = loaded.Form();
  if (form == nullptr) {
    state.SkipWithError("the window did not load");
    return;
  }
  loaded.Prepare(static_cast<Translation>(state.range(1)));
  form->CheckAutoBackup.SetValue(CheckBox::kUnchecked);
  int turn = 0;
  for (auto _ : state) {
    const std::string text = kTexts[turn ^= 1];
    form->TextMessageGR.UserEdit(text, static_cast<int>(text.size()), 0);
    benchmark::DoNotOptimize(form->NewFileSize);
  }
}
BENCHMARK(BM_KeystrokeChange)->Apply(Tables);

// The change with the game preview shown, at its worst: a protagonist's line of 215 bytes and
// more, whose first segment of 200 bytes is an option of many lines and 9 subtitle lines (both
// laid out and checked by the session, then laid out again into the preview's model), one letter
// added or taken away. Meant to stay within 1 ms.
void BM_KeystrokeChangeWithPreview(benchmark::State& state) {
  LoadedWindow loaded(static_cast<int>(state.range(0)));
  Form1* form = loaded.Form();
  if (form == nullptr) {
    state.SkipWithError("the window did not load");
    return;
  }
  loaded.Prepare(static_cast<Translation>(state.range(1)));
  form->CheckAutoBackup.SetValue(CheckBox::kUnchecked);
  form->CheckShowPreview.SetValue(CheckBox::kChecked);
  // The codes as typed; the second message is an option of the protagonist's, whose option is
  // the text before its first code.
  form->CheckHideControlCharacters.SetValue(CheckBox::kUnchecked);
  form->Slider1.SetValue(2);
  form->ShowMessage();
  std::string long_text;
  while (long_text.size() < 200) long_text += "una linea bastante larga ";
  long_text += "*01Line*02*03on";
  const std::string texts[2] = {long_text, "y" + long_text};
  int turn = 0;
  for (auto _ : state) {
    const std::string& text = texts[turn ^= 1];
    form->TextMessageGR.UserEdit(text, static_cast<int>(text.size()), 0);
    benchmark::DoNotOptimize(form->PreviewGR.Preview());
  }
  state.SetLabel(std::to_string(form->PreviewGR.Preview().blocks.size()) + " preview blocks");
}
BENCHMARK(BM_KeystrokeChangeWithPreview)->Apply(Tables);

// The same change followed by the key release, which rewrites the backup file.
void BM_KeystrokeChangeAndBackup(benchmark::State& state) {
  LoadedWindow loaded(static_cast<int>(state.range(0)));
  Form1* form = loaded.Form();
  if (form == nullptr) {
    state.SkipWithError("the window did not load");
    return;
  }
  loaded.Prepare(static_cast<Translation>(state.range(1)));
  int turn = 0;
  for (auto _ : state) {
    const std::string text = kTexts[turn ^= 1];
    form->TextMessageGR.UserEdit(text, static_cast<int>(text.size()), 0);
    form->TextMessageGR.UserKeyUp('A', 0);
  }
  state.SetLabel(std::to_string(fs::file_size(form->BackupPath())) + " backup bytes");
}
BENCHMARK(BM_KeystrokeChangeAndBackup)->Apply(Tables);

// The key release alone, with no change before it (an arrow key, F12): nothing has changed since
// the last backup, so nothing is built or written.
void BM_BackupWriteAlone(benchmark::State& state) {
  LoadedWindow loaded(static_cast<int>(state.range(0)));
  Form1* form = loaded.Form();
  if (form == nullptr) {
    state.SkipWithError("the window did not load");
    return;
  }
  loaded.Prepare(static_cast<Translation>(state.range(1)));
  for (auto _ : state) form->TextMessageGR.UserKeyUp(key::kLeft, 0);
}
BENCHMARK(BM_BackupWriteAlone)->Apply(Tables);

// The baseline: the backup's bytes, built once, written by the same safe write, cached as the
// backup is (range 2 = 0) or flushed as a saved file is (1).
void BM_BackupBytesAlone(benchmark::State& state) {
  LoadedWindow loaded(static_cast<int>(state.range(0)));
  Form1* form = loaded.Form();
  if (form == nullptr) {
    state.SkipWithError("the window did not load");
    return;
  }
  loaded.Prepare(static_cast<Translation>(state.range(1)));
  form->TextMessageGR.UserEdit(kTexts[0], 0, 0);
  const std::string bytes =
      BuildTmf(form->DogFileName, form->Session().Table(), TmfContent::kNewMessages);
  const std::string path = form->BackupPath();
  const WriteDurability durability =
      state.range(2) == 0 ? WriteDurability::kCached : WriteDurability::kSynced;
  for (auto _ : state) {
    benchmark::DoNotOptimize(WriteFileAtomically(path, bytes, durability));
  }
  state.SetLabel(std::to_string(bytes.size()) + " backup bytes" +
                 (durability == WriteDurability::kSynced ? ", flushed" : ", cached"));
}
BENCHMARK(BM_BackupBytesAlone)
    ->Args({kGameSizedRows, static_cast<std::int64_t>(Translation::kTwoThirds), 0})
    ->Args({kLargestTable, static_cast<std::int64_t>(Translation::kTwoThirds), 0})
    ->Args({kLargestTable, static_cast<std::int64_t>(Translation::kFull), 0})
    ->Args({kLargestTable, static_cast<std::int64_t>(Translation::kFull), 1})
    ->ArgNames({"rows", "full", "flushed"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pemo
