// A dictionary loaded on a thread of its own, so that the window never waits for it: the Greek
// dictionary takes most of a second to load, and typing goes on meanwhile.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "spelling/spell_dictionary.h"

namespace pemo {

class DictionaryLoader {
 public:
  // Starts loading at once. `on_done`, when given, runs on the loading thread once the result is
  // ready (Ready() is then true): the window uses it to post an event to its own thread.
  DictionaryLoader(GameLanguage language, std::vector<std::filesystem::path> folders,
                   std::function<void()> on_done = {});
  // Waits for the load to end: nuspell cannot be stopped halfway.
  ~DictionaryLoader();
  DictionaryLoader(const DictionaryLoader&) = delete;
  DictionaryLoader& operator=(const DictionaryLoader&) = delete;

  GameLanguage language() const { return language_; }
  // Whether the result is there, without waiting.
  bool Ready() const;
  // The result, waiting for it if need be; as often as asked.
  const DictionaryLoad& Result() const { return result_.get(); }

 private:
  GameLanguage language_;
  std::shared_future<DictionaryLoad> result_;
  std::thread thread_;
};

}  // namespace pemo
