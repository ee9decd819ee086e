// Where the window looks for a replacement portrait of the file's character. The table of
// characters and the speaker of a message are in dialogue/speakers.h.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "dialogue/speakers.h"

namespace pemo {

// The eight image extensions, in the order they are tried; a later one that loads wins.
std::span<const std::string_view> PortraitExtensions();

// The files to try, in order, for a replacement portrait: in the directory "Pics" of
// program_directory, the dialogue file's name without its last four characters (in its own
// case) with each extension. A file or directory that exists under another letter case is
// given by its real name; the others by the name formed, which the loader will fail to open.
std::vector<std::filesystem::path> ReplacementPortraitCandidates(
    const std::filesystem::path& program_directory, std::string_view dog_file_name);

}  // namespace pemo
