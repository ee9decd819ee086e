/*
 * Loads one dictionary on a thread and shares the result through a future. The constructor takes
 * the future before the promise moves into the thread's task; Ready polls it, and the destructor
 * joins the thread.
 */
#include "spelling/dictionary_loader.h"

#include <chrono>
#include <system_error>
#include <utility>

namespace pemo {

DictionaryLoader::DictionaryLoader(GameLanguage language,
                                   std::vector<std::filesystem::path> folders,
                                   std::function<void()> on_done)
    : language_(language) {
  std::promise<DictionaryLoad> promise;
  result_ = promise.get_future().share();
  auto load = [language, folders, on_done, promise = std::move(promise)]() mutable {
    promise.set_value(LoadDictionary(language, folders));
    if (on_done) on_done();
  };
  try {
    thread_ = std::thread(std::move(load));
  } catch (const std::system_error&) {
    // No thread to be had: the load is done here, late rather than never.
    std::promise<DictionaryLoad> here;
    // The first promise was moved into the task, so result_ gets a new future.
    result_ = here.get_future().share();
    here.set_value(LoadDictionary(language, folders));
    // Here the callback runs on the constructing thread, before the constructor returns.
    if (on_done) on_done();
  }
}

DictionaryLoader::~DictionaryLoader() {
  if (thread_.joinable()) thread_.join();
}

bool DictionaryLoader::Ready() const {
  return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace pemo
