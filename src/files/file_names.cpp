/*
 * Folds the case of ASCII letters to compare names, and uses that comparison to search a directory
 * when the exact spelling is not accepted. An error while opening or advancing the listing ends
 * the search instead of throwing.
 */
#include "files/file_names.h"

#include <algorithm>
#include <system_error>

namespace pemo {
namespace {

namespace fs = std::filesystem;

// Only 'A' to 'Z' change, whatever the locale, so bytes of other alphabets must match exactly.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

std::string AsciiLower(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
  return lowered;
}

std::string AsciiUpper(std::string_view text) {
  std::string raised(text);
  std::transform(raised.begin(), raised.end(), raised.begin(), Upper);
  return raised;
}

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return Lower(x) == Lower(y); });
}

std::optional<fs::path> FindEntryIgnoringCase(const fs::path& directory, std::string_view name,
                                              const std::function<bool(const fs::path&)>& accept) {
  if (name.empty()) return std::nullopt;
  const auto passes = [&](const fs::path& path) { return accept ? accept(path) : Exists(path); };
  // This answers without a listing, and the path then carries the spelling asked for, not the one
  // on disk.
  if (passes(directory / name)) return directory / name;
  std::optional<std::string> best;
  std::error_code ec;
  fs::directory_iterator it(directory, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    // Byte order decides between matches: "README" beats "Readme" because 'E' (69) sorts before
    // 'e' (101). accept runs last, only for an entry that would replace best.
    if (SameIgnoringAsciiCase(entry, name) && (!best || entry < *best) && passes(it->path())) {
      best = entry;
    }
  }
  if (!best) return std::nullopt;
  return directory / *best;
}

}  // namespace pemo
