// Feeds any bytes to the reader of a game text translation file, for a small strings file and a
// cutscene: nothing may crash, a refused file translates nothing, what was read reads back the
// same once written, and an entry rebuilt from what was read holds every translation where a
// second reading finds it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gametext/cutscene_file.h"
#include "gametext/strings_file.h"
#include "gametext_translation/entry_translation.h"
#include "tools/gametext_builder/gametext_builder.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

const pemo::StringsLayout& SmallLayout() {
  static const pemo::StringsLayout layout{pemo::SectionSizes(pemo::SmallStrings())};
  return layout;
}

// Reads an entry as the fuzzer's own strings file or cutscene.
pemo::GameTextReadResult Read(bool cutscene, std::string_view bytes) {
  return cutscene ? pemo::ReadCutsceneFile("C70D.CUT", bytes)
                  : pemo::ReadStringsFile("QUEEN2.JAS", bytes, SmallLayout());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pemo;
  static const GameText kStrings = *Read(false, BuildStringsFile(SmallStrings())).text;
  static const GameText kCutscene = *Read(true, BuildCutscene(GameShapedCutscene(7)).bytes).text;
  if (size == 0) return 0;
  const bool cutscene = data[0] % 2 == 1;
  const GameText& text = cutscene ? kCutscene : kStrings;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  const GameTextTmfReadResult read = ReadGameTextTmf(bytes, text);
  if (!read.ok()) {
    Require(read.translations.empty() && !read.message.empty());
  }
  for (const auto& [key, translation] : read.translations) Require(text.Find(key) != nullptr);
  // What was read, written again, reads back the same, line breaks and all.
  if (read.ok()) {
    const std::string written =
        BuildGameTextTmf(text, read.translations, GameTextTmfLines::kTranslatedOnly);
    const GameTextTmfReadResult again = ReadGameTextTmf(written, text);
    Require(again.ok() && again.translations == read.translations);
    Require(again.unknown_lines.empty() && again.warnings.empty() && again.not_taken.empty());
  }

  // Strings without a line keep their originals, so that most files build; the first byte's
  // second bit forces what the game would show wrongly.
  GameTextTranslateOptions options;
  options.keep_original = true;
  options.force = (data[0] & 2) != 0;
  const EntryTranslation translated = TranslateGameText(text, bytes, options);
  if (!translated.ok()) Require(!ReportLines(translated).empty());
  if (translated.bytes.empty()) {
    Require(!translated.Writable(options.force) || !translated.build_error.empty());
    return 0;
  }
  Require(translated.Writable(options.force));
  const GameTextReadResult again = Read(cutscene, translated.bytes);
  Require(again.ok());
  for (const auto& [key, translation] : read.translations) {
    if (translation.empty()) continue;  // the original stays
    for (const int place : text.Find(key)->places) {
      Require(again.text->units[static_cast<std::size_t>(place - text.first_place)].text ==
              translation);
    }
  }
  return 0;
}
