#include "gametext_translation/game_text_tmf.h"

#include <algorithm>

#include "tmf/tmf_format.h"
#include "tmf/tmf_reader.h"
#include "tmf/tmf_writer.h"

namespace pemo {

std::string GameTextTmfName(std::string_view entry_name) {
  const std::size_t dot = entry_name.rfind('.');
  return std::string(entry_name.substr(0, dot)) + ".tmf";
}

std::string BuildGameTextTmf(const GameText& text, const GameTextTranslations& translations,
                             GameTextTmfLines lines) {
  // Sized exactly first and then filled in place: an extract writes some 300 of these. The
  // strings and the translations both go by ascending key, so one walk of each finds the text.
  const auto for_each_line = [&](const auto& f) {
    auto translation = translations.begin();
    for (const GameString& string : text.strings) {
      while (translation != translations.end() && translation->first < string.key) ++translation;
      if (translation != translations.end() && translation->first == string.key) {
        f(string.key, std::string_view(translation->second));
      } else if (lines == GameTextTmfLines::kEveryString) {
        f(string.key, string.text);
      }
    }
  };
  std::size_t size = TmfHeaderSize(text.name);
  for_each_line([&](int key, std::string_view line) { size += TmfMessageLineSize(key, line); });
  std::string out(size, '\0');
  char* at = PutTmfHeader(out.data(), text.name);
  for_each_line([&](int key, std::string_view line) { at = PutTmfMessageLine(at, key, line); });
  return out;
}

std::optional<std::string> TmfNamedFile(std::string_view bytes) {
  const std::vector<std::string_view> lines = SplitTmfLines(bytes);
  if (lines.size() < 2) return std::nullopt;
  return std::string(lines[0].substr(std::min(kTmfNamePosition, lines[0].size())));
}

GameTextTmfReadResult ReadGameTextTmf(std::string_view bytes, const GameText& text) {
  GameTextTmfReadResult result;
  const std::vector<std::string_view> lines = SplitTmfLines(bytes);
  if (lines.size() < 2) {
    // A file of lines ending in LF alone is one line to this format: say why.
    const bool lf = bytes.find('\n') != std::string_view::npos;
    result.status = lf ? GameTextTmfStatus::kLineEndsInLf : GameTextTmfStatus::kNotTranslationFile;
    result.message = lf ? "its lines end in LF alone; translation files end them in CR LF"
                        : "not a translation file: it ends before its second line";
    return result;
  }
  result.named_entry = std::string(lines[0].substr(std::min(kTmfNamePosition, lines[0].size())));
  if (result.named_entry != text.name) {
    result.status = GameTextTmfStatus::kOtherEntry;
    result.message = "This file is for " + result.named_entry + ".";
    return result;
  }
  std::size_t next = 0;  // the string after the one the last line named
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.empty()) continue;
    const int line_number = static_cast<int>(i) + 1;
    const TmfMessageLine parsed = ParseTmfMessageLine(line);
    // The lines come in key order: the string after the last is tried before a search.
    const GameString* string = next < text.strings.size() && text.strings[next].key == parsed.key
                                   ? &text.strings[next]
                                   : text.Find(parsed.key);
    if (string != nullptr) next = static_cast<std::size_t>(string - text.strings.data()) + 1;
    if (string == nullptr) {
      result.unknown_lines.push_back(
          {line_number, parsed.key,
           parsed.key == 0 ? "does not begin with the number of a string"
                           : "the entry has no string " + TmfNumber(parsed.key) + " to translate"});
      continue;
    }
    // The lines come in key order: each new key goes at the end without a search.
    GameTextTranslations& translations = result.translations;
    if (translations.empty() || translations.rbegin()->first < parsed.key) {
      translations.emplace_hint(translations.end(), parsed.key, std::string(parsed.text));
    } else {
      translations.insert_or_assign(parsed.key, std::string(parsed.text));
    }
  }
  return result;
}

}  // namespace pemo
