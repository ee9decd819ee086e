// Fuzzes the spelling check of any message bytes: the first byte picks the language (and so the
// dictionary and the font), the rest is a message. Every misspelt word marks bytes inside the
// message that hold no control code or line break and read back as the word (outside Hebrew,
// whose words the reordering may spread), it stands in the message as shown, and checking again
// gives the same words.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "spelling/spell_checker.h"
#include "spelling/spell_dictionary.h"
#include "text/text_encoding.h"
#include "text/utf8.h"

namespace {

// A few words of every script, for a language whose Debian dictionary is not installed.
constexpr std::string_view kSmallAff = "SET UTF-8\nTRY aeiou\n";
constexpr std::string_view kSmallDic = "5\nhello\nworld\nκαλημέρα\nпривет\nשלום\n";

std::map<pemo::GameLanguage, pemo::SpellChecker>& Checkers() {
  static std::map<pemo::GameLanguage, pemo::SpellChecker> checkers = [] {
    std::map<pemo::GameLanguage, pemo::SpellChecker> made;
    for (const pemo::GameLanguage language : pemo::kAllGameLanguages) {
      pemo::DictionaryLoad load = pemo::LoadDictionary(language);
      if (!load.ok()) load = pemo::LoadDictionaryFromText(kSmallAff, kSmallDic, "small");
      if (!load.ok()) std::abort();
      made.emplace(language,
                   pemo::SpellChecker(load.dictionary, pemo::CodePageForLanguage(language)));
    }
    return made;
  }();
  return checkers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const pemo::GameLanguage language =
      pemo::kAllGameLanguages[data[0] % std::size(pemo::kAllGameLanguages)];
  pemo::SpellChecker& checker = Checkers().at(language);
  const std::string_view message(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::vector<pemo::Misspelling> found = checker.Check(message);
  const std::u32string shown = pemo::DecodeBytes(message, checker.page());
  for (const pemo::Misspelling& misspelling : found) {
    if (misspelling.length == 0 || misspelling.start + misspelling.length > message.size()) {
      std::abort();
    }
    const std::string_view bytes = message.substr(misspelling.start, misspelling.length);
    if (bytes.find_first_of("*\r\n") != std::string_view::npos) std::abort();
    const auto word = pemo::DecodeUtf8(misspelling.word);
    if (!word || word->empty()) std::abort();
    if (misspelling.shown_start + misspelling.shown_length > shown.size() ||
        pemo::EncodeUtf8(shown.substr(misspelling.shown_start, misspelling.shown_length)) !=
            misspelling.word) {
      std::abort();
    }
    if (!pemo::InVisualOrder(checker.page()) &&
        pemo::EncodeUtf8(pemo::DecodeBytes(bytes, checker.page())) != misspelling.word) {
      std::abort();
    }
  }
  if (checker.Check(message) != found) std::abort();
  return 0;
}
