#include "spelling/suggest_all.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace pemo {

std::vector<std::vector<std::string>> SuggestAll(const SpellChecker& checker,
                                                 const std::vector<std::string>& words) {
  std::vector<std::vector<std::string>> suggestions(words.size());
  std::atomic<std::size_t> next{0};
  // Suggest reads the shared dictionary only, which any thread may ask at the same time.
  const auto work = [&] {
    for (std::size_t i = next++; i < words.size(); i = next++) {
      suggestions[i] = checker.Suggest(words[i]);
    }
  };
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> helpers;
  for (std::size_t i = 1; i < std::min(cores, words.size()); ++i) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // as many helpers as the system gives; this thread works too
    }
  }
  work();
  for (std::thread& helper : helpers) helper.join();
  return suggestions;
}

}  // namespace pemo
