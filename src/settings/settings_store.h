// The per-user settings store: one key of named text values with the three operations the
// program uses (RegRead, RegWrite, RegDelete), kept in an INI file of our own making
// (settings_file.h) under the user's configuration directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_io.h"
#include "settings/settings_file.h"

namespace pemo {

// The file is read afresh by every operation and rewritten as a whole (temporary file, then
// rename) by every change, so a crash or a full disk leaves the previous file; a change that
// leaves the file's bytes as they are does not rewrite it. Lines of the file
// that hold no value are kept as they are. A file that exists but cannot be read (another
// owner's, or too large to be ours) is never changed: every operation on it fails. Nothing is
// ever reported but the operation's success. Value names keep their order (a new one comes
// last, a rewritten one keeps its place) and compare without regard to letter case.
class SettingsStore {
 public:
  // The key's path; a value's full path is this followed by the value's name. "HKCU\" may
  // stand for "HKEY_CURRENT_USER\", and letter case does not matter.
  static constexpr std::string_view kKeyPath = "HKEY_CURRENT_USER\\Software\\Tovarin\\Pemo\\";

  // Files larger than this are not settings files of ours; they are neither read nor written.
  static constexpr std::size_t kMaxFileSize = 1 << 20;

  // Tovarin/Pemo.ini under $XDG_CONFIG_HOME, or under ~/.config when that is not set.
  static std::string DefaultFilePath();

  // The full path of the value name under the key.
  static std::string PathOf(std::string_view name);

  // A store whose file goes away with the run (the self-test's) need not be flushed to the disk
  // on every change.
  explicit SettingsStore(std::string file_path,
                         WriteDurability durability = WriteDurability::kSynced);

  const std::string& FilePath() const { return file_path_; }

  // The value at the full path; nullopt when there is none or the path is not one of this key's
  // values.
  std::optional<std::string> RegRead(std::string_view path) const;
  // Stores the text under the name, creating the key (and the file's directory) when needed.
  bool RegWrite(std::string_view path, std::string_view value);
  // Deletes the named value, or, when the path ends in a backslash (the key's own path), the key
  // with all its values. False when there is nothing to delete or the change failed.
  bool RegDelete(std::string_view path);

  // From here until WriteHeldChanges, operations work on the contents as they are now, held in
  // memory, and the file is not touched: a rebuild of the whole key is then written once, so a
  // failure leaves the previous file whole instead of a key rebuilt halfway.
  void HoldChanges();
  // Writes the held contents as one file (or removes the file when the key was deleted and
  // nothing written since) and ends holding. False when that failed; the file is then as it was.
  bool WriteHeldChanges();

 private:
  enum class PathKind { kKey, kValue, kForeign };
  struct ParsedPath {
    PathKind kind = PathKind::kForeign;
    std::string name;
  };
  static ParsedPath ParsePath(std::string_view path);

  enum class FileState {
    kMissing,     // no file: the key does not exist
    kRead,        // the file was read (lines that hold no value are kept)
    kUnreadable,  // a file that must stay as it is
  };
  struct Contents {
    FileState state = FileState::kMissing;
    SettingsFileContents file;
    std::string bytes;  // as read, when read
  };
  struct Held {
    Contents contents;
    bool changed = false;
  };

  // The contents as held, or as the file holds them now.
  Contents Load() const;
  Contents LoadFile() const;
  bool Store(Contents contents);
  bool WriteFile(const Contents& contents) const;

  std::string file_path_;
  WriteDurability durability_;
  std::optional<Held> held_;
};

}  // namespace pemo
