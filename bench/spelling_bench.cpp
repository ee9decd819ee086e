// What the spelling check costs: a message of 255 bytes, as the window checks it on every
// keystroke (at most 1 ms, with the words already met and with none), and the whole game's
// translation, about 4,900 messages and 230 KB, as pemo-batch spell checks it (within 1 s).
// Loading a dictionary is measured apart. The words are the dictionaries' own, some thousands
// of them, with one in twenty misspelt, in each language's font.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "files/file_io.h"
#include "spelling/dictionary_search.h"
#include "spelling/spell_checker.h"
#include "text/text_encoding.h"
#include "text/utf8.h"
#include "text/word_letters.h"

namespace pemo {
namespace {

constexpr std::size_t kVocabulary = 6000;
constexpr int kGameMessages = 4900;
constexpr std::size_t kGameBytes = 230 * 1000;

// Every n-th stem of the language's .dic file that its font draws, up to kVocabulary of them.
std::vector<std::u32string> Vocabulary(GameLanguage language) {
  std::vector<std::u32string> words;
  const auto aff = FindDictionary(language, DefaultDictionaryFolders());
  if (!aff) return words;
  std::filesystem::path dic = *aff;
  dic.replace_extension(".dic");
  const FileReadResult file = ReadFileBytes(dic.string());
  std::vector<std::u32string> stems;
  std::size_t start = file.bytes.find('\n');
  while (start != std::string::npos && start + 1 < file.bytes.size()) {
    const std::size_t end = file.bytes.find('\n', start + 1);
    std::string_view line = std::string_view(file.bytes).substr(start + 1, end - start - 1);
    line = line.substr(0, line.find_first_of("/\t \r"));
    start = end;
    // The Greek dictionary is ISO 8859-7, whose letters stand where the Greek font has them.
    const std::u32string stem = language == GameLanguage::kGreek
                                    ? DecodeBytes(line, CodePage::kGreek)
                                    : DecodeUtf8(line).value_or(U"");
    if (stem.size() < 2 || stem.size() > 12 ||
        !std::all_of(stem.begin(), stem.end(), [](char32_t ch) { return IsWordLetter(ch); }) ||
        !EncodeText(stem, CodePageForLanguage(language)).exact()) {
      continue;
    }
    stems.push_back(stem);
  }
  const std::size_t step = std::max<std::size_t>(1, stems.size() / kVocabulary);
  for (std::size_t i = 0; i < stems.size() && words.size() < kVocabulary; i += step) {
    words.push_back(stems[i]);
  }
  return words;
}

// Messages of words of the vocabulary, each begun with a control code, one word in twenty with
// two letters swapped, until the messages hold `bytes` bytes between them.
std::vector<std::string> Messages(GameLanguage language, int count, std::size_t bytes) {
  const std::vector<std::u32string> words = Vocabulary(language);
  std::vector<std::string> messages;
  if (words.empty()) return messages;
  std::mt19937 random(7);
  const std::size_t per_message = bytes / static_cast<std::size_t>(count);
  for (int m = 0; m < count; ++m) {
    std::u32string text = U"*01";
    while (text.size() < per_message) {
      std::u32string word = words[random() % words.size()];
      if (random() % 20 == 0) std::swap(word[0], word[1]);
      text += word;
      text += random() % 6 == 0 ? U", " : U" ";
    }
    text.back() = U'.';
    messages.push_back(EncodeText(text, CodePageForLanguage(language)).bytes);
  }
  return messages;
}

const DictionaryLoad& Loaded(GameLanguage language) {
  static std::map<GameLanguage, DictionaryLoad> loads;
  auto found = loads.find(language);
  if (found == loads.end()) found = loads.emplace(language, LoadDictionary(language)).first;
  return found->second;
}

void CheckLongestMessage(benchmark::State& state, GameLanguage language, bool words_met) {
  const DictionaryLoad& load = Loaded(language);
  std::vector<std::string> messages = Messages(language, 1, 250);
  if (!load.ok() || messages.empty()) {
    state.SkipWithError("no dictionary");
    return;
  }
  const std::string message = messages.front().substr(0, 255);
  SpellChecker warm(load.dictionary, CodePageForLanguage(language));
  warm.Check(message);
  for (auto _ : state) {
    if (words_met) {
      benchmark::DoNotOptimize(warm.Check(message));
    } else {
      SpellChecker cold(load.dictionary, CodePageForLanguage(language));
      benchmark::DoNotOptimize(cold.Check(message));
    }
  }
  state.counters["bytes"] = static_cast<double>(message.size());
}

void CheckWholeGame(benchmark::State& state, GameLanguage language) {
  const DictionaryLoad& load = Loaded(language);
  const std::vector<std::string> messages = Messages(language, kGameMessages, kGameBytes);
  if (!load.ok() || messages.empty()) {
    state.SkipWithError("no dictionary");
    return;
  }
  std::size_t bytes = 0;
  for (const std::string& message : messages) bytes += message.size();
  std::size_t found = 0;
  for (auto _ : state) {
    SpellChecker checker(load.dictionary, CodePageForLanguage(language));
    found = 0;
    for (const std::string& message : messages) found += checker.Check(message).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["misspelt"] = static_cast<double>(found);
}

void LoadOne(benchmark::State& state, GameLanguage language) {
  for (auto _ : state) benchmark::DoNotOptimize(LoadDictionary(language));
}

constexpr GameLanguage kMeasured[] = {GameLanguage::kEnglish, GameLanguage::kFrench,
                                      GameLanguage::kGerman,  GameLanguage::kGreek,
                                      GameLanguage::kRussian, GameLanguage::kHebrew};

const bool kRegistered = [] {
  for (const GameLanguage language : kMeasured) {
    const std::string name(LanguageName(language));
    benchmark::RegisterBenchmark(("CheckLongestMessage/WordsMet/" + name).c_str(),
                                 CheckLongestMessage, language, true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("CheckLongestMessage/NewWords/" + name).c_str(),
                                 CheckLongestMessage, language, false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("CheckWholeGame/" + name).c_str(), CheckWholeGame, language)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark(("LoadDictionary/" + name).c_str(), LoadOne, language)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
  }
  return true;
}();

}  // namespace
}  // namespace pemo
