// The translation memory at the size translators reach: a user's memory of 100,000 pairs beside
// the pairs of the whole game's project (about 4,900 messages), with the game's share of repeats
// (23 % of its messages repeat another exactly, 10 % more are at least 80 % alike another). A
// suggestion must come within 5 ms of a message being shown.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "memory/memory_store.h"
#include "memory/plain_text.h"
#include "memory/similarity.h"
#include "memory/suggestions.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

constexpr int kMemoryPairs = 100000;
constexpr int kGameMessages = 4900;

// Made-up English: the commonest words first, then words of English-like syllables, drawn
// with the falling frequencies of a language's words, so that pieces of three letters are as
// common and as rare as in a game's lines.
class Talk {
 public:
  explicit Talk(std::uint32_t seed) : random_(seed) {
    const char* common[] = {
        "the",  "you",   "I",     "to",   "a",    "it",    "is",    "that",  "of",   "and",
        "what", "me",    "this",  "in",   "have", "do",    "we",    "be",    "not",  "on",
        "my",   "your",  "for",   "are",  "can",  "don't", "know",  "there", "here", "with",
        "Joe",  "think", "get",   "just", "go",   "now",   "was",   "like",  "all",  "so",
        "well", "about", "right", "good", "want", "come",  "Frank", "see",   "look", "some"};
    for (const char* word : common) words_.emplace_back(word);
    const char* onsets[] = {"b",  "c",  "d",  "f",  "g",  "h",  "j",  "k",  "l",  "m",  "n",
                            "p",  "r",  "s",  "t",  "v",  "w",  "y",  "br", "ch", "cl", "cr",
                            "dr", "fl", "gr", "pl", "pr", "sh", "sl", "sp", "st", "th", "tr"};
    const char* nuclei[] = {"a", "e", "i", "o", "u", "ai", "ea", "ee", "oo", "ou", "y"};
    const char* codas[] = {"", "", "", "n", "r", "s", "t", "l", "ck", "ng", "nd", "st", "m"};
    std::uniform_int_distribution<int> syllables(1, 3);
    while (words_.size() < 12000) {
      std::string word;
      for (int s = syllables(random_); s > 0; --s) {
        word += Pick(onsets);
        word += Pick(nuclei);
        word += Pick(codas);
      }
      words_.push_back(word);
    }
    std::vector<double> weights;
    for (std::size_t i = 0; i < words_.size(); ++i) weights.push_back(1.0 / (i + 1.0));
    frequency_ = std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
  }

  std::string Word() { return words_[frequency_(random_)]; }

  // A line as the game writes them: a few words to a sentence or two, with control codes
  // before it, between its sentences and after it.
  std::string Line() {
    std::uniform_int_distribution<int> length(2, 16);
    std::string line;
    if (Chance(0.5)) line += Code();
    const int words = length(random_);
    for (int i = 0; i < words; ++i) {
      std::string word = Word();
      if (i == 0) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
      line += word;
      if (i + 1 < words) {
        if (i > 2 && Chance(0.08)) {
          line += Chance(0.5) ? ". " + Code() : ", ";
        } else {
          line += ' ';
        }
      }
    }
    line += Chance(0.7) ? "." : Chance(0.5) ? "?" : "!";
    if (Chance(0.5)) line += Code();
    return line;
  }

  // The line with one word changed, left out or added: at least 80 % alike it when it is long
  // enough.
  std::string Changed(const std::string& line) {
    std::vector<std::size_t> spaces;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == ' ') spaces.push_back(i);
    }
    if (spaces.empty()) return line + " " + Word() + ".";
    const std::size_t at =
        spaces[std::uniform_int_distribution<std::size_t>(0, spaces.size() - 1)(random_)];
    const std::size_t end = line.find_first_of(" .,?!*", at + 1);
    const std::string replacement = Chance(0.3) ? "" : " " + Word();
    return line.substr(0, at) + replacement +
           line.substr(end == std::string::npos ? line.size() : end);
  }

  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  std::size_t Below(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }

 private:
  template <std::size_t N>
  const char* Pick(const char* (&list)[N]) {
    return list[std::uniform_int_distribution<std::size_t>(0, N - 1)(random_)];
  }
  std::string Code() { return "*" + std::to_string(10 + Below(90)); }

  std::mt19937 random_;
  std::vector<std::string> words_;
  std::discrete_distribution<std::size_t> frequency_;
};

std::string Translated(const std::string& original) { return "[fr] " + original; }

struct Memories {
  std::string folder;
  std::unique_ptr<MemoryStore> user;
  std::unique_ptr<MemoryStore> project;
  std::vector<std::string> game;  // the game's originals, as bytes
  std::vector<MemoryPair> user_pairs;
  double import_seconds = 0;
};

// The game's messages with its share of repeats, and a user's memory in which a tenth of the
// pairs come from an earlier translation of the same game (exactly or one word changed).
Memories& Shared() {
  static Memories* memories = [] {
    auto* m = new Memories;
    Talk talk(20260101);
    for (int i = 0; i < kGameMessages; ++i) {
      const double kind = i < 50 ? 1.0 : static_cast<double>(talk.Below(1000)) / 1000.0;
      if (kind < 0.23) {
        m->game.push_back(m->game[talk.Below(m->game.size())]);
      } else if (kind < 0.33) {
        m->game.push_back(talk.Changed(m->game[talk.Below(m->game.size())]));
      } else {
        m->game.push_back(talk.Line());
      }
    }
    Talk other(7);
    for (int i = 0; i < kMemoryPairs; ++i) {
      std::string original;
      if (i % 10 == 0) {
        const std::string& game_line = m->game[other.Below(m->game.size())];
        original = other.Chance(0.5) ? game_line : other.Changed(game_line);
      } else {
        original = other.Line();
      }
      m->user_pairs.push_back({"fr", original, Translated(original),
                               "OTHER" + std::to_string(i / 200) + ".DOG", i % 200 + 1});
    }

    std::string pattern = (fs::temp_directory_path() / "pemo-bench-memory-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    m->folder = pattern;
    m->user = MemoryStore::Open((fs::path(m->folder) / "memory.sqlite").string()).store;
    const auto start = std::chrono::steady_clock::now();
    if (!m->user || m->user->Add(m->user_pairs).error) std::abort();
    m->import_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // The project's own pairs: the first half of the game is translated.
    m->project = MemoryStore::OpenInMemory().store;
    std::vector<MemoryPair> project_pairs;
    for (int i = 0; i < kGameMessages / 2; ++i) {
      project_pairs.push_back({"fr", m->game[i], Translated(m->game[i]),
                               "GAME" + std::to_string(i / 50) + ".DOG", i % 50 + 1});
    }
    if (m->project->Add(project_pairs).error) std::abort();
    std::atexit([] {
      Memories& shared = Shared();
      shared.user.reset();
      std::error_code ec;
      fs::remove_all(shared.folder, ec);
    });
    return m;
  }();
  return *memories;
}

// Every message of the game shown in turn, as the translator walks through it, three times: the
// mean is the time per message; the median, the time 99 % of the messages stay within and the
// longest any one takes are counters, each message's best of its three showings (the machine's
// other work left out).
void BM_SuggestForEachMessageOfTheGame(benchmark::State& state) {
  Memories& m = Shared();
  MemoryStore* memories[] = {m.project.get(), m.user.get()};
  std::size_t next = 0;
  std::vector<double> best(m.game.size(), 1e9);
  std::int64_t offered = 0;
  std::int64_t shown = 0;
  for (auto _ : state) {
    const std::size_t message = next;
    next = (next + 1) % m.game.size();
    const auto start = std::chrono::steady_clock::now();
    const SuggestionsResult result = Suggest(memories, m.game[message], "fr");
    const double took =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    best[message] = std::min(best[message], took);
    benchmark::DoNotOptimize(result);
    offered += result.suggestions.empty() ? 0 : 1;
    ++shown;
  }
  std::ranges::sort(best);
  state.counters["median_ms"] = best[best.size() / 2];
  state.counters["p99_ms"] = best[best.size() * 99 / 100];
  state.counters["slowest_ms"] = best.back();
  state.counters["with_suggestion_%"] =
      100.0 * static_cast<double>(offered) / static_cast<double>(shown);
}
BENCHMARK(BM_SuggestForEachMessageOfTheGame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3 * kGameMessages);

// How many of the best matches that exist (found by scoring the whole memory) the index finds,
// on messages the project has not translated yet: `found_%` of the messages with a match of 75 %
// or more get one, `best_%` get the best score there is.
void BM_SuggestionsFoundAgainstTheWholeMemory(benchmark::State& state) {
  Memories& m = Shared();
  MemoryStore* memories[] = {m.user.get()};
  int with_match = 0;
  int found = 0;
  int best = 0;
  for (auto _ : state) {
    for (int i = kGameMessages / 2; i < kGameMessages / 2 + 200; ++i) {
      const std::u32string plain = *PlainTextOfUtf8(m.game[i]);
      int top = -1;
      for (const MemoryPair& pair : m.user_pairs) {
        if (const auto score = OfferedSimilarity(*PlainTextOfUtf8(pair.original), plain)) {
          top = std::max(top, *score);
        }
      }
      if (top < 0) continue;
      ++with_match;
      const SuggestionsResult result = Suggest(memories, m.game[i], "fr");
      if (result.suggestions.empty()) continue;
      ++found;
      if (result.suggestions[0].score == top) ++best;
    }
  }
  state.counters["with_match"] = with_match;
  state.counters["found_%"] = 100.0 * found / std::max(with_match, 1);
  state.counters["best_%"] = 100.0 * best / std::max(with_match, 1);
}
BENCHMARK(BM_SuggestionsFoundAgainstTheWholeMemory)->Unit(benchmark::kSecond)->Iterations(1);

// Adding the user's 100,000 pairs to an empty memory in one transaction, as an import does.
void BM_ImportOfTheUsersMemory(benchmark::State& state) {
  Memories& m = Shared();
  for (auto _ : state) state.SetIterationTime(m.import_seconds);
  state.counters["pairs"] = kMemoryPairs;
}
BENCHMARK(BM_ImportOfTheUsersMemory)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace pemo
