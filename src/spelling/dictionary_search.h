// Where the hunspell dictionary of each of the game's languages is found: its names, the folders
// Debian and nuspell keep dictionaries in, and the Debian package that installs it.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "text/game_language.h"

namespace pemo {

// The dictionaries that spell the language, best first ("fr_FR", "fr", ...): a dictionary is
// two files, NAME.aff and NAME.dic.
std::span<const std::string_view> DictionaryNames(GameLanguage language);

// The Debian package that installs the language's dictionary ("hunspell-el").
std::string_view DictionaryPackage(GameLanguage language);

// nuspell's own search path (DICPATH, the user's own dictionaries, then the system's), with
// Debian's /usr/share/hunspell in it.
std::vector<std::filesystem::path> DefaultDictionaryFolders();

// The .aff file of the first of the language's dictionaries that one of the folders holds,
// folder by folder; nothing when none does.
std::optional<std::filesystem::path> FindDictionary(
    GameLanguage language, const std::vector<std::filesystem::path>& folders);

}  // namespace pemo
