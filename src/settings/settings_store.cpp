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

SettingsStore::SettingsStore(std::string file_path) : file_path_(std::move(file_path)) {}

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
  if (rest.empty()) return {PathKind::kKey, std::string()};
  // A backslash further on names a value of another key.
  if (rest.find('\\') != std::string_view::npos) return {};
  return {PathKind::kValue, std::string(rest)};
}

std::optional<std::string> SettingsStore::RegRead(std::string_view path) const {
  const ParsedPath parsed = ParsePath(path);
  if (parsed.kind != PathKind::kValue) return std::nullopt;
  return Read(parsed.name);
}

bool SettingsStore::RegWrite(std::string_view path, std::string_view value) {
  const ParsedPath parsed = ParsePath(path);
  if (parsed.kind != PathKind::kValue) return false;
  return Write(parsed.name, value);
}

bool SettingsStore::RegDelete(std::string_view path) {
  const ParsedPath parsed = ParsePath(path);
  switch (parsed.kind) {
    case PathKind::kKey:
      return DeleteKey();
    case PathKind::kValue:
      return Delete(parsed.name);
    case PathKind::kForeign:
      break;
  }
  return false;
}

std::optional<std::string> SettingsStore::Read(std::string_view name) const {
  const std::optional<std::vector<SettingsValue>> values = Load();
  if (!values) return std::nullopt;
  for (const SettingsValue& v : *values) {
    if (SameValueName(v.name, name)) return v.value;
  }
  return std::nullopt;
}

bool SettingsStore::Write(std::string_view name, std::string_view value) {
  if (name.empty()) return false;  // the key's default value, which this store does not hold
  std::vector<SettingsValue> values = Load().value_or(std::vector<SettingsValue>{});
  bool found = false;
  for (SettingsValue& v : values) {
    if (SameValueName(v.name, name)) {
      v.value = std::string(value);
      found = true;
      break;
    }
  }
  if (!found) values.push_back({std::string(name), std::string(value)});
  return Save(values);
}

bool SettingsStore::Delete(std::string_view name) {
  std::optional<std::vector<SettingsValue>> values = Load();
  if (!values) return false;
  for (auto it = values->begin(); it != values->end(); ++it) {
    if (SameValueName(it->name, name)) {
      values->erase(it);
      return Save(*values);
    }
  }
  return false;
}

bool SettingsStore::DeleteKey() {
  std::error_code error;
  if (!KeyExists()) return false;
  return std::filesystem::remove(file_path_, error) && !error;
}

bool SettingsStore::KeyExists() const {
  std::error_code error;
  return std::filesystem::is_regular_file(file_path_, error);
}

std::vector<SettingsValue> SettingsStore::Values() const {
  return Load().value_or(std::vector<SettingsValue>{});
}

std::optional<std::vector<SettingsValue>> SettingsStore::Load() const {
  if (!KeyExists()) return std::nullopt;
  std::error_code error;
  const auto size = std::filesystem::file_size(file_path_, error);
  if (error || size > kMaxFileSize) return std::vector<SettingsValue>{};
  const FileReadResult read = ReadFileBytes(file_path_);
  if (!read.ok) return std::vector<SettingsValue>{};
  return ParseSettingsFile(read.bytes).value_or(std::vector<SettingsValue>{});
}

bool SettingsStore::Save(const std::vector<SettingsValue>& values) const {
  const std::filesystem::path path(file_path_);
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (error) return false;
  return !WriteFileAtomically(file_path_, FormatSettingsFile(values)).has_value();
}

}  // namespace pemo
