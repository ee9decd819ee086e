#include "ui/startup_file.h"

#include <fstream>

#include "files/file_names.h"
#include "tmf/tmf_format.h"
#include "ui/paths.h"

namespace pemo {
namespace {

// No dialogue file's name comes near this; a longer first line is not a translation file's.
constexpr std::size_t kLongestFirstLine = 4096;

// Line 1 ends at CR (or LF); only the first kLongestFirstLine bytes are read, whatever the file.
std::string FirstLine(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  for (char c; line.size() <= kLongestFirstLine && in.get(c) && c != '\r' && c != '\n';) {
    line += c;
  }
  return line.size() > kLongestFirstLine ? std::string() : line;
}

}  // namespace

std::optional<std::string> StartupFileProblem(const std::string& path) {
  const auto found = FindFileIgnoringCase(DirectoryOfPath(path), FileNameOfPath(path));
  if (!found) {
    return path + "\r\nFile not found.\r\nPlease verify the correct file name was given.";
  }
  // Only opening tells: permissions, access lists and mandatory locks all have their say.
  std::ifstream in(*found, std::ios::binary);
  if (!in) return path + "\r\nThe file cannot be read.\r\nPlease check its permissions.";
  return std::nullopt;
}

bool IsTranslationFileName(std::string_view path) {
  return path.size() >= 4 && SameIgnoringAsciiCase(path.substr(path.size() - 4), ".tmf");
}

StartupTranslation FindDialogueOfTranslation(const std::string& tmf_path,
                                             const std::string& dog_directory) {
  StartupTranslation result;
  result.translation_path =
      FindFileIgnoringCase(DirectoryOfPath(tmf_path), FileNameOfPath(tmf_path)).value_or(tmf_path);
  const std::string line = FirstLine(result.translation_path);
  if (line.size() > kTmfNamePosition) result.named_file = line.substr(kTmfNamePosition);
  // A name with a folder in it is not one the program writes; it is not followed elsewhere.
  if (result.named_file.empty() ||
      result.named_file.find_first_of(kPathSeparators) != std::string::npos) {
    result.named_file.clear();
    result.message = tmf_path +
                     "\r\nis not a Temporary Messages File: its first line names no dialogue "
                     "file.\r\nPlease choose the dialogue file.";
    return result;
  }
  for (const std::string& directory : {DirectoryOfPath(tmf_path), dog_directory}) {
    if (FindFileIgnoringCase(directory, result.named_file)) {
      result.dialogue_path = JoinPath(directory, result.named_file);
      return result;
    }
  }
  result.message = tmf_path + "\r\nis for the dialogue file " + result.named_file +
                   ", which is neither in its folder nor in " + dog_directory +
                   ".\r\nPlease choose the dialogue file.";
  return result;
}

}  // namespace pemo
