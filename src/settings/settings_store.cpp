/*
 * Keeps named text values in one INI file behind registry-style paths. An operation parses its
 * path, then takes the contents from Load, which gives the held copy while changes are held and
 * otherwise reads the file. A change is made on that copy and handed to Store, which keeps it in
 * memory or passes it to WriteFile. The file state carried with the contents decides there whether
 * the file is written or removed.
 */
#include "settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <filesystem>
#include <system_error>
#include <utility>

#include "files/file_io.h"

namespace pemo {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameValueName(text.substr(0, prefix.size()), prefix);
}

}  // namespace

std::string SettingsStore::DefaultFilePath() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  const QString path = QDir(base).filePath(QStringLiteral("Tovarin/Pemo.ini"));
  return QFile::encodeName(path).toStdString();
}

// kKeyPath already ends in a backslash, so the name follows directly. An empty name gives the
// key's own path, which RegDelete takes as the whole key.
std::string SettingsStore::PathOf(std::string_view name) {
  std::string path(kKeyPath);
  path += name;
  return path;
}

SettingsStore::SettingsStore(std::string file_path, WriteDurability durability)
    : file_path_(std::move(file_path)), durability_(durability) {}

SettingsStore::ParsedPath SettingsStore::ParsePath(std::string_view path) {
  static constexpr std::string_view kShortKeyPath = "HKCU\\Software\\Tovarin\\Pemo\\";
  std::string_view rest;
  if (StartsWithIgnoringCase(path, kKeyPath)) {
    rest = path.substr(kKeyPath.size());
  } else if (StartsWithIgnoringCase(path, kShortKeyPath)) {
    rest = path.substr(kShortKeyPath.size());
  } else {
    return {};
  }
  // Both prefixes end in a backslash, so the key's path without its last backslash is foreign.
  // With it, nothing is left and the key itself is meant; "Font" after it names a value,
  // "Sub\Font" is foreign.
  if (rest.empty()) return {PathKind::kKey, std::string()};
  // A backslash further on names a value of another key.
  if (rest.find('\\') != std::string_view::npos) return {};
  return {PathKind::kValue, std::string(rest)};
}

std::optional<std::string> SettingsStore::RegRead(std::string_view path) const {
  const ParsedPath parsed = ParsePath(path);
  if (parsed.kind != PathKind::kValue) return std::nullopt;
  const Contents contents = Load();
  for (const SettingsValue& v : contents.file.values) {
    if (SameValueName(v.name, parsed.name)) return v.value;
  }
  return std::nullopt;
}

bool SettingsStore::RegWrite(std::string_view path, std::string_view value) {
  const ParsedPath parsed = ParsePath(path);
  // An empty name is the key's default value, which this store does not hold.
  if (parsed.kind != PathKind::kValue || parsed.name.empty()) return false;
  Contents contents = Load();
  if (contents.state == FileState::kUnreadable) return false;
  bool found = false;
  for (SettingsValue& v : contents.file.values) {
    if (SameValueName(v.name, parsed.name)) {
      v.value = std::string(value);
      found = true;
      break;
    }
  }
  if (!found) contents.file.values.push_back({parsed.name, std::string(value)});
  // A missing file's contents must become kRead here, or WriteFile would take them for a deleted
  // key and remove the file.
  contents.state = FileState::kRead;
  return Store(std::move(contents));
}

bool SettingsStore::RegDelete(std::string_view path) {
  const ParsedPath parsed = ParsePath(path);
  if (parsed.kind == PathKind::kForeign) return false;
  Contents contents = Load();
  if (contents.state != FileState::kRead) return false;
  // Default contents are in state kMissing, which WriteFile carries out by removing the file, kept
  // lines included. Deleting the last value by name instead leaves a file without values.
  if (parsed.kind == PathKind::kKey) return Store(Contents{});
  std::vector<SettingsValue>& values = contents.file.values;
  for (auto it = values.begin(); it != values.end(); ++it) {
    if (SameValueName(it->name, parsed.name)) {
      values.erase(it);
      return Store(std::move(contents));
    }
  }
  return false;
}

void SettingsStore::HoldChanges() {
  // A second call while holding keeps the changes made so far instead of reading the file over
  // them.
  if (!held_) held_ = Held{Load(), false};
}

bool SettingsStore::WriteHeldChanges() {
  if (!held_) return true;
  // Holding ends before the write is tried, so after a failure the held changes are gone and
  // operations work on the file again.
  const Held held = std::move(*held_);
  held_.reset();
  return !held.changed || WriteFile(held.contents);
}

SettingsStore::Contents SettingsStore::Load() const {
  if (held_) return held_->contents;
  return LoadFile();
}

SettingsStore::Contents SettingsStore::LoadFile() const {
  Contents contents;
  std::error_code error;
  const auto status = std::filesystem::status(file_path_, error);
  // Tested before the error code, which may also be set for a file that does not exist.
  if (status.type() == std::filesystem::file_type::not_found) return contents;
  // Set ahead of the checks, so that each early return below reports a file that must not be
  // changed.
  contents.state = FileState::kUnreadable;
  if (error || !std::filesystem::is_regular_file(status)) return contents;
  const auto size = std::filesystem::file_size(file_path_, error);
  if (error || size > kMaxFileSize) return contents;
  const FileReadResult read = ReadFileBytes(file_path_);
  // The size is checked again on the bytes read, as the file may have grown since it was measured.
  if (!read.ok || read.bytes.size() > kMaxFileSize) return contents;
  contents.state = FileState::kRead;
  contents.file = ReadSettingsFile(read.bytes);
  contents.bytes = read.bytes;
  return contents;
}

bool SettingsStore::Store(Contents contents) {
  if (held_) {
    held_->contents = std::move(contents);
    held_->changed = true;
    return true;
  }
  return WriteFile(contents);
}

bool SettingsStore::WriteFile(const Contents& contents) const {
  // A file that cannot be read now (it may have changed since it was read) stays as it is.
  const Contents now = LoadFile();
  if (now.state == FileState::kUnreadable) return false;
  std::error_code error;
  // Removing a file that is already gone sets no error, so it counts as success.
  if (contents.state == FileState::kMissing) {
    std::filesystem::remove(file_path_, error);
    return !error;
  }
  const std::string bytes = FormatSettingsFile(contents.file);
  // Every start stores the directory it opened, most often the one already stored: the flush of
  // a rewrite would cost the start its longest wait for nothing.
  if (now.state == FileState::kRead && now.bytes == bytes) return true;
  const std::filesystem::path path(file_path_);
  // A bare file name has no parent path, and there is then no directory to create.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (error) return false;
  return !WriteFileAtomically(file_path_, bytes, durability_).has_value();
}

}  // namespace pemo
