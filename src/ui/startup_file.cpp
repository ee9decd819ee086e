#include "ui/startup_file.h"

#include <fstream>

#include "files/file_names.h"
#include "tmf/tmf_format.h"
#include "tmf/tmf_text.h"
#include "ui/paths.h"

namespace pemo {
namespace {

// The first bytes of a file: a translation file's name line is all that is looked at.
std::string HeadOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string head(kTranslationHeadSize, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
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

std::string DialogueNameOfTranslation(std::string_view head) {
  // In whatever encoding a text editor saved the file in.
  const TmfText text(head);
  const std::string_view decoded = text.Text();
  const std::size_t end = decoded.find_first_of("\r\n");
  // No dialogue file's name comes near this: a longer line 1 is not a translation file's.
  if (end == std::string_view::npos && head.size() >= kTranslationHeadSize) return {};
  const std::string_view line = decoded.substr(0, end);
  if (line.size() <= kTmfNamePosition) return {};
  const std::string_view name = line.substr(kTmfNamePosition);
  // A name with a folder in it is not one the program writes; it is not followed elsewhere. Nor
  // is one with control bytes: a NUL would cut the name short where the system takes it.
  if (name.find_first_of(kPathSeparators) != std::string_view::npos) return {};
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 0x20) return {};
  }
  return std::string(name);
}

StartupTranslation FindDialogueOfTranslation(const std::string& tmf_path,
                                             const std::string& dog_directory) {
  StartupTranslation result;
  result.translation_path =
      FindFileIgnoringCase(DirectoryOfPath(tmf_path), FileNameOfPath(tmf_path)).value_or(tmf_path);
  result.named_file = DialogueNameOfTranslation(HeadOf(result.translation_path));
  if (result.named_file.empty()) {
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
