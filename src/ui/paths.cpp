/*
 * Takes paths apart and joins them as plain text, accepting either separator; only the case-blind
 * lookup touches the disk.
 */
#include "ui/paths.h"

#include <filesystem>

#include "files/file_names.h"

namespace pemo {

// "a/" and "/b" give "a/b". An empty directory adds no separator, so the name stays relative.
std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string joined(directory);
  if (!joined.empty() && kPathSeparators.find(joined.back()) == std::string_view::npos) {
    joined += kPathSeparator;
  }
  while (!name.empty() && kPathSeparators.find(name.front()) != std::string_view::npos) {
    name.remove_prefix(1);
  }
  joined += name;
  return joined;
}

std::string DirectoryOfPath(std::string_view path) {
  const std::size_t cut = path.find_last_of(kPathSeparators);
  return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut + 1));
}

std::string FileNameOfPath(std::string_view path) {
  const std::size_t cut = path.find_last_of(kPathSeparators);
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string WithDefaultExtension(std::string_view path, std::string_view extension) {
  const std::string name = FileNameOfPath(path);
  // Starting at 1 ignores a leading dot: ".notes" still gets the extension. Only the file name is
  // searched, so a dot in a directory does not count.
  const std::size_t dot = name.find('.', 1);
  if (name.empty() || dot != std::string::npos) return std::string(path);
  return std::string(path) + std::string(extension);
}

std::optional<std::string> FindFileIgnoringCase(const std::string& directory,
                                                std::string_view name) {
  namespace fs = std::filesystem;
  // An empty directory is searched as ".", but the result is joined to the empty string and stays
  // a bare name.
  const auto found = FindEntryIgnoringCase(directory.empty() ? fs::path(".") : fs::path(directory),
                                           name, [](const fs::path& path) {
                                             std::error_code ec;
                                             // With the error code, a failed check counts as no
                                             // file instead of throwing.
                                             return fs::is_regular_file(path, ec);
                                           });
  if (!found) return std::nullopt;
  return JoinPath(directory, found->filename().string());
}

}  // namespace pemo
