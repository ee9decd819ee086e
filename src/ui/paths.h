// Joining paths with the platform's separator and finding a file whatever its letter case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pemo {

// A directory path ends in one of these; the program writes the first.
inline constexpr std::string_view kPathSeparators = "/\\";
inline constexpr char kPathSeparator = '/';

// directory and name with exactly one separator between them.
std::string JoinPath(std::string_view directory, std::string_view name);

// The path up to and including its last separator; empty when it has none.
std::string DirectoryOfPath(std::string_view path);
// The part after the last separator (the whole path when it has none).
std::string FileNameOfPath(std::string_view path);

// The path as it is when its file name has an extension (a "." after its first character), else
// with `extension` (".tmf") added.
std::string WithDefaultExtension(std::string_view path, std::string_view extension);

// The regular file `name` in `directory`: the exact name when it exists, else the first entry
// whose name equals it ignoring ASCII letter case. Nothing when there is none.
std::optional<std::string> FindFileIgnoringCase(const std::string& directory,
                                                std::string_view name);

}  // namespace pemo
