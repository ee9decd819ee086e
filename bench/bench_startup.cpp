// Start-up to the first message shown: `pemo --self-test` on a dialogue file of the game's
// largest shape (about 14 KB, 17 levels), each run beside the start-up of an empty Qt window
// (empty_qt_window), both new processes on the same display, one right after the other, so that
// both meet the machine in the same state. Each counts from the start of the process to its end,
// which follows at once on the window being shown: the time on the clock, and the processor time
// the process used, which other work on a busy machine disturbs less. Pemo's start-up is meant to
// take at most 1.5 times the empty window's on the clock; the counters are the medians of the
// runs, `ratio` and `cpu_ratio` those of Pemo over those of the empty window. Run it where the
// window would be shown (a desktop, or `xvfb-run -a`): the offscreen platform loads no fonts for
// an empty window, so there it compares different work.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tools/dog_builder/dog_builder.h"

extern char** environ;

namespace pemo {
namespace {

namespace fs = std::filesystem;

// A line of about `length` bytes between two control codes, as the game's lines are.
std::string Text(int seed, int length) {
  std::string text = "*" + std::to_string(10 + seed % 90);
  while (static_cast<int>(text.size()) < length) text += "words of a line ";
  text.resize(static_cast<std::size_t>(length));
  return text + "*" + std::to_string(10 + (seed + 1) % 90);
}

// The shape of the game's largest dialogue file: 17 levels (the most the game has room for) and
// about 14 KB of lines.
DogSpec LargestGameSpec() {
  DogSpec spec;
  spec.level_count = 17;
  for (int i = 0; i < 140; ++i) {
    spec.block1.push_back(Line(static_cast<std::uint16_t>(i + 1), Text(i, 20 + i % 50)));
  }
  for (int i = 0; i < 100; ++i) {
    spec.block2.push_back(Line(static_cast<std::uint16_t>(i + 200), Text(i + 7, 20 + i % 40)));
  }
  spec.cutscene.control_bytes = {1, 0, 0};
  spec.cutscene.text = "c01a.CUT";
  spec.block4 = {Text(1, 40), Text(2, 25)};
  spec.trailing_zeros = 3;
  return spec;
}

// The run's own folder: the dialogue file, and the data and configuration folders the programs
// are given instead of the user's.
class StartupFolder {
 public:
  StartupFolder() {
    std::string pattern = (fs::temp_directory_path() / "pemo-bench-startup-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    root_ = pattern;
    dog_ = root_ / "FAYE2.DOG";
    const std::string bytes = BuildDog(LargestGameSpec()).bytes;
    std::ofstream(dog_, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
    dog_size_ = bytes.size();
    fs::create_directories(root_ / "data");
    fs::create_directories(root_ / "config");
  }
  ~StartupFolder() {
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);
  }

  bool Ready() const { return !root_.empty() && fs::file_size(dog_) == dog_size_; }
  std::string Dog() const { return dog_.string(); }
  std::size_t DogSize() const { return dog_size_; }

  // This process's environment with the run's folders in place of the user's.
  std::vector<std::string> Environment() const {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string_view entry(*e);
      if (entry.starts_with("XDG_DATA_HOME=") || entry.starts_with("XDG_CONFIG_HOME=")) continue;
      env.emplace_back(entry);
    }
    env.push_back("XDG_DATA_HOME=" + (root_ / "data").string());
    env.push_back("XDG_CONFIG_HOME=" + (root_ / "config").string());
    return env;
  }

 private:
  fs::path root_;
  fs::path dog_;
  std::size_t dog_size_ = 0;
};

struct Took {
  double seconds = 0;      // on the clock
  double cpu_seconds = 0;  // of the processor, in the program and in the system for it
};

// Starts the program with its output thrown away and waits for it: what it took, or nothing when
// it could not be started or did not end with 0.
std::optional<Took> TimeProgram(const std::vector<std::string>& args,
                                const std::vector<std::string>& env) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return std::nullopt;
  const std::chrono::duration<double> clock = std::chrono::steady_clock::now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return Took{clock.count(), seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const char* Platform() {
  if (const char* platform = std::getenv("QT_QPA_PLATFORM"); platform && *platform) return platform;
  if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland) return "wayland";
  if (const char* display = std::getenv("DISPLAY"); display && *display) return "xcb";
  return nullptr;
}

void BM_StartupBesideEmptyWindow(benchmark::State& state) {
  const char* platform = Platform();
  if (platform == nullptr) {
    state.SkipWithError("no display: run under xvfb-run -a");
    return;
  }
  StartupFolder folder;
  if (!folder.Ready()) {
    state.SkipWithError("the dialogue file could not be written");
    return;
  }
  const std::vector<std::string> env = folder.Environment();
  const std::vector<std::string> empty = {EMPTY_WINDOW_PROGRAM};
  const std::vector<std::string> pemo = {PEMO_PROGRAM, "--self-test", folder.Dog()};
  // The first runs fill the system's caches and make the program's folders, as any start after
  // the first finds them.
  if (!TimeProgram(empty, env) || !TimeProgram(pemo, env)) {
    state.SkipWithError("a program did not start or did not end well");
    return;
  }
  std::vector<double> empty_clock, pemo_clock, empty_cpu, pemo_cpu;
  for (auto _ : state) {
    const std::optional<Took> empty_took = TimeProgram(empty, env);
    const std::optional<Took> pemo_took = TimeProgram(pemo, env);
    if (!empty_took || !pemo_took) {
      state.SkipWithError("a program did not start or did not end well");
      return;
    }
    empty_clock.push_back(empty_took->seconds);
    pemo_clock.push_back(pemo_took->seconds);
    empty_cpu.push_back(empty_took->cpu_seconds);
    pemo_cpu.push_back(pemo_took->cpu_seconds);
    state.SetIterationTime(pemo_took->seconds);
  }
  const double empty_ms = Median(empty_clock) * 1000;
  const double pemo_ms = Median(pemo_clock) * 1000;
  const double empty_cpu_ms = Median(empty_cpu) * 1000;
  const double pemo_cpu_ms = Median(pemo_cpu) * 1000;
  state.counters["empty_ms"] = empty_ms;
  state.counters["pemo_ms"] = pemo_ms;
  state.counters["ratio"] = pemo_ms / empty_ms;
  state.counters["empty_cpu_ms"] = empty_cpu_ms;
  state.counters["pemo_cpu_ms"] = pemo_cpu_ms;
  state.counters["cpu_ratio"] = pemo_cpu_ms / empty_cpu_ms;
  state.SetLabel(std::string(platform) + ", " + std::to_string(folder.DogSize()) + " bytes");
}
BENCHMARK(BM_StartupBesideEmptyWindow)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pemo
