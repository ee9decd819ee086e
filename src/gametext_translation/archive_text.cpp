#include "gametext_translation/archive_text.h"

#include <utility>

namespace pemo {

std::vector<std::string> GameTextEntryNames(const ArchiveTable& table) {
  std::vector<std::string> names;
  for (const ArchiveEntry& entry : table.entries) {
    if (GameTextKindOfName(entry.name)) names.push_back(entry.name);
  }
  return names;
}

GameTextReadResult ReadArchiveText(const GameArchive& archive, std::string_view entry_name) {
  EntryBytesResult entry = archive.ReadEntry(entry_name);
  if (!entry.ok()) {
    GameTextReadResult result;
    result.error.kind = GameTextErrorKind::kCannotRead;
    result.error.file = std::string(entry_name);
    result.error.reason = std::move(entry.problem.message);
    return result;
  }
  return ReadGameText(entry_name, entry.bytes);
}

EntryTranslation TranslateArchiveText(const GameArchive& archive, std::string_view entry_name,
                                      std::string_view tmf_bytes, const FontWarning& font_warning) {
  const GameTextReadResult read = ReadArchiveText(archive, entry_name);
  if (!read.ok()) {
    EntryTranslation translation;
    translation.entry = std::string(entry_name);
    translation.refusal =
        read.error.place.empty() ? read.error.reason : read.error.place + ": " + read.error.reason;
    return translation;
  }
  return TranslateGameText(*read.text, tmf_bytes, font_warning);
}

}  // namespace pemo
