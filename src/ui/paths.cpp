#include "ui/paths.h"

#include <algorithm>
#include <filesystem>

namespace pemo {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) {
      return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return lower(x) == lower(y);
  });
}

}  // namespace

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

std::optional<std::string> FindFileIgnoringCase(const std::string& directory,
                                                std::string_view name) {
  namespace fs = std::filesystem;
  if (name.empty()) return std::nullopt;
  std::error_code ec;
  const fs::path dir = directory.empty() ? fs::path(".") : fs::path(directory);
  const fs::path exact = dir / std::string(name);
  if (fs::is_regular_file(exact, ec)) return JoinPath(directory, name);
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (SameIgnoringCase(entry, name) && it->is_regular_file(ec)) return JoinPath(directory, entry);
  }
  return std::nullopt;
}

}  // namespace pemo
