// Fuzzes the word list reader with any file: every word it takes is UTF-8 without a line break,
// and the list it makes holds each of them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "spelling/message_words.h"
#include "spelling/phrase_list.h"
#include "spelling/word_list_file.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const pemo::WordListRead read = pemo::ReadWordList(bytes, "fuzz.txt");
  if (read.error && !read.words.empty()) std::abort();
  pemo::PhraseList list;
  for (const std::string& word : read.words) {
    const auto characters = pemo::DecodeUtf8(word);
    if (!characters || word.empty() || word.find_first_of("\r\n") != std::string::npos) {
      std::abort();
    }
    list.Add(*characters);
    if (!pemo::TextWords(*characters).empty() && !list.Holds(*characters)) std::abort();
  }
  return 0;
}
