#include "gametext_translation/archive_text.h"

#include <memory>
#include <utility>

namespace pemo {

std::vector<std::string> GameTextEntryNames(const ArchiveTable& table) {
  std::vector<std::string> names;
  for (const ArchiveEntry& entry : table.entries) {
    if (GameTextKindOfName(entry.name)) names.push_back(entry.name);
  }
  return names;
}

GameTextReadResult ReadArchiveText(ByteSource& source, const ArchiveTable& table,
                                   std::string_view entry_name) {
  const auto cannot_read = [&](std::string reason) {
    GameTextReadResult result;
    result.error.kind = GameTextErrorKind::kCannotRead;
    result.error.file = std::string(entry_name);
    result.error.reason = std::move(reason);
    return result;
  };
  const ArchiveEntry* entry = table.Find(entry_name);
  if (entry == nullptr) return cannot_read("the archive has no entry of this name");
  EntryBytesResult bytes = ReadEntryBytes(source, table, *entry);
  if (!bytes.ok()) return cannot_read(std::move(bytes.problem.message));
  return ReadGameText(entry_name, std::make_shared<const std::string>(std::move(bytes.bytes)));
}

EntryTranslation TranslateArchiveText(ByteSource& source, const ArchiveTable& table,
                                      std::string_view entry_name, std::string_view tmf_bytes,
                                      const GameTextTranslateOptions& options) {
  const GameTextReadResult read = ReadArchiveText(source, table, entry_name);
  if (!read.ok()) {
    EntryTranslation translation;
    translation.entry = std::string(entry_name);
    translation.refusal =
        read.error.place.empty() ? read.error.reason : read.error.place + ": " + read.error.reason;
    return translation;
  }
  return TranslateGameText(*read.text, tmf_bytes, options);
}

}  // namespace pemo
