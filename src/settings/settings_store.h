// The per-user settings store: one key of named text values with the three operations the
// program uses (RegRead, RegWrite, RegDelete), kept in an INI file of our own making
// (settings_file.h) under the user's configuration directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_file.h"

namespace pemo {

// The file is read afresh by every operation and rewritten as a whole (temporary file, then
// rename) by every change, so a crash or a full disk leaves the previous file. A file that
// cannot be read or parsed holds no values; nothing is ever reported but the operation's
// success. Value names keep their order (a new one comes last, a rewritten one keeps its
// place) and compare without regard to letter case.
class SettingsStore {
 public:
  // The key's path; a value's full path is this followed by the value's name. "HKCU\" may
  // stand for "HKEY_CURRENT_USER\", and letter case does not matter.
  static constexpr std::string_view kKeyPath = "HKEY_CURRENT_USER\\Software\\Tovarin\\Pemo\\";

  // Files larger than this are not settings files of ours and count as unparsable.
  static constexpr std::size_t kMaxFileSize = 1 << 20;

  // Tovarin/Pemo.ini under $XDG_CONFIG_HOME, or under ~/.config when that is not set.
  static std::string DefaultFilePath();

  explicit SettingsStore(std::string file_path);

  const std::string& FilePath() const { return file_path_; }

  // The value at the full path; nullopt when there is none or the path is not one of this key's
  // values.
  std::optional<std::string> RegRead(std::string_view path) const;
  // Stores the text under the name, creating the key (and the file's directory) when needed.
  bool RegWrite(std::string_view path, std::string_view value);
  // Deletes the named value, or, when the path ends in a backslash (the key's own path), the key
  // with all its values. False when there is nothing to delete or the change failed.
  bool RegDelete(std::string_view path);

  // The same by value name.
  std::optional<std::string> Read(std::string_view name) const;
  bool Write(std::string_view name, std::string_view value);
  bool Delete(std::string_view name);
  bool DeleteKey();

  bool KeyExists() const;
  // Every value in the key's order.
  std::vector<SettingsValue> Values() const;

 private:
  enum class PathKind { kKey, kValue, kForeign };
  struct ParsedPath {
    PathKind kind = PathKind::kForeign;
    std::string name;
  };
  static ParsedPath ParsePath(std::string_view path);

  // nullopt when the key does not exist (no file).
  std::optional<std::vector<SettingsValue>> Load() const;
  bool Save(const std::vector<SettingsValue>& values) const;

  std::string file_path_;
};

}  // namespace pemo
