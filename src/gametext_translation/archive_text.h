// The game's other text as it lies in a data archive: which entries hold it, each read and taken
// apart, and each translated from its translation file for a rebuild.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "archive/game_archive.h"
#include "gametext/game_text.h"
#include "gametext_translation/entry_translation.h"

namespace pemo {

// The entries of the strings file, the cutscenes and the credits, in table order.
std::vector<std::string> GameTextEntryNames(const ArchiveTable& table);

// The entry read from the archive's bytes (source, opened once for all the entries read) and
// taken apart. An entry the archive cannot give is a kCannotRead error with the archive's reason.
GameTextReadResult ReadArchiveText(ByteSource& source, const ArchiveTable& table,
                                   std::string_view entry_name);

// The named entries read and taken apart, in the order of names. Entries that lie close together
// in the archive are read with one read, as the game's cutscenes do.
std::vector<GameTextReadResult> ReadArchiveTexts(ByteSource& source, const ArchiveTable& table,
                                                 const std::vector<std::string>& names);

// The entry translated from a translation file's bytes; when the entry cannot be read, the
// refusal says why and nothing is built.
EntryTranslation TranslateArchiveText(ByteSource& source, const ArchiveTable& table,
                                      std::string_view entry_name, std::string_view tmf_bytes,
                                      const GameTextTranslateOptions& options = {});

}  // namespace pemo
