#include "gametext_translation/game_text_tmf.h"

#include <algorithm>

#include "files/file_names.h"
#include "tmf/tmf_format.h"
#include "tmf/tmf_text.h"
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
  // The form is told in the pass that sizes the plain lines; only an escaped file is sized again.
  TmfForm form;
  std::size_t size = TmfHeaderSize(text.name);
  for_each_line([&](int key, std::string_view line) {
    form.Count(line);
    size += TmfMessageLineSize(key, line);
  });
  const bool escaped = form.Escaped(text.name);
  if (escaped) {
    size = TmfHeaderSize(text.name, escaped);
    for_each_line(
        [&](int key, std::string_view line) { size += TmfMessageLineSize(key, line, escaped); });
  }
  std::string out(size, '\0');
  char* at = PutTmfHeader(out.data(), text.name, escaped);
  for_each_line(
      [&](int key, std::string_view line) { at = PutTmfMessageLine(at, key, line, escaped); });
  return out;
}

std::optional<std::string> TmfNamedFile(std::string_view bytes) {
  const TmfText file(bytes);
  const std::vector<std::string_view> lines = SplitTmfLines(file.Text());
  if (lines.size() < 2) return std::nullopt;
  return std::string(lines[0].substr(std::min(kTmfNamePosition, lines[0].size())));
}

GameTextTmfReadResult ReadGameTextTmf(std::string_view bytes, const GameText& text, CodePage font) {
  GameTextTmfReadResult result;
  const TmfText file(bytes);
  const std::vector<std::string_view> lines = SplitTmfLines(file.Text());
  if (lines.size() < 2) {
    // A file of lines ending in LF alone is one line to this format: say why.
    const bool lf = file.Text().find('\n') != std::string_view::npos;
    result.status = lf ? GameTextTmfStatus::kLineEndsInLf : GameTextTmfStatus::kNotTranslationFile;
    result.message = lf ? "its lines end in LF alone; translation files end them in CR LF"
                        : "not a translation file: it ends before its second line";
    return result;
  }
  result.named_entry = std::string(lines[0].substr(std::min(kTmfNamePosition, lines[0].size())));
  if (!SameIgnoringAsciiCase(result.named_entry, text.name)) {
    result.status = GameTextTmfStatus::kOtherEntry;
    result.message = "This file is for " + result.named_entry + ".";
    return result;
  }
  result.encoding_note = TmfEncodingNote(file);
  const bool as_written = file.Encoding() == TmfEncoding::kGameBytes && !file.Escaped();
  std::map<int, int> line_of_key;  // the line each translation came from
  std::size_t next = 0;            // the string after the one the last line named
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
    TmfMessageText message;
    if (as_written) {
      message.bytes = std::string(parsed.text);
    } else {
      message = TmfLineMessage(file, parsed.text, font, string->text);
      if (!message.ok()) {
        result.not_taken.push_back(
            {line_number, parsed.key, std::move(message.rejected), message.not_utf8});
        continue;
      }
    }
    if (auto warning =
            TmfLetterWarningOf(file, line_number, parsed.key, message, string->text, font)) {
      result.letter_warnings.push_back(std::move(*warning));
    }
    std::string translation = std::move(message.bytes);
    const auto [earlier, first] = line_of_key.try_emplace(parsed.key, line_number);
    if (!first) {
      result.warnings.push_back(
          {earlier->second, parsed.key, TmfLineProblem::kRepeated, line_number});
      earlier->second = line_number;
    }
    // The lines come in key order: each new key goes at the end without a search.
    GameTextTranslations& translations = result.translations;
    if (translations.empty() || translations.rbegin()->first < parsed.key) {
      translations.emplace_hint(translations.end(), parsed.key, std::move(translation));
    } else {
      translations.insert_or_assign(parsed.key, std::move(translation));
    }
  }
  // A string given three times or more: every earlier line names the one that is taken.
  for (TmfLineWarning& warning : result.warnings) {
    if (warning.problem == TmfLineProblem::kRepeated) {
      warning.later_line = line_of_key.find(warning.key)->second;
    }
  }
  std::stable_sort(
      result.warnings.begin(), result.warnings.end(),
      [](const TmfLineWarning& a, const TmfLineWarning& b) { return a.line < b.line; });
  // Only the line that is taken for its string says anything of its letters.
  std::erase_if(result.letter_warnings, [&](const TmfLetterWarning& warning) {
    const auto taken = line_of_key.find(warning.real_index);
    return taken != line_of_key.end() && taken->second != warning.line;
  });
  return result;
}

}  // namespace pemo
