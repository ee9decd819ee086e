// File names compared the way the program's directories and files are looked up: without regard
// to ASCII letter case, so names written for a case-blind file system are still found.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pemo {

std::string AsciiLower(std::string_view text);
std::string AsciiUpper(std::string_view text);
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b);

// The entry of directory named name in any letter case that passes accept (by default: any entry
// that exists, a broken link included): the exact spelling first, else the first in name order,
// so the choice does not depend on the order of the listing. Nothing when there is none.
std::optional<std::filesystem::path> FindEntryIgnoringCase(
    const std::filesystem::path& directory, std::string_view name,
    const std::function<bool(const std::filesystem::path&)>& accept = {});

}  // namespace pemo
