// The file named on the editor's command line, checked before start-up takes it as the open
// dialog's answer: the dialog itself never returns a name without a file behind it. A
// translation file (.tmf) named there stands for the dialogue file its first line names, which
// start-up opens before it merges the translation file, as "Open text file" would.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pemo {

// Why `path` cannot be opened, in the words the open dialog uses for a name it cannot find; nothing
// when it names a readable file. The name is looked up ignoring letter case, as start-up does.
std::optional<std::string> StartupFileProblem(const std::string& path);

// Whether the name ends in ".tmf", in any letter case, as the desktop's file type matches it.
bool IsTranslationFileName(std::string_view path);

// Where the dialogue file of a translation file is.
struct StartupTranslation {
  std::string translation_path;  // the file itself, found in any letter case
  std::string named_file;        // line 1 from the name position on; empty when it names none
  // The translation file's own folder, else `dog_directory`, joined with named_file as line 1
  // writes it; the file there is found in any letter case. Nothing when neither folder holds
  // it.
  std::optional<std::string> dialogue_path;
  std::string message;  // when there is no dialogue_path: what the user is told
};

// The dialogue file a translation file is for, from the file's first bytes (the program reads
// kTranslationHeadSize of them), in whatever encoding a text editor saved them in: line 1 from
// the name position on, up to its CR or LF. Empty when line 1 names none, is too long for a
// translation file's, or names a path rather than a file (or holds control bytes).
inline constexpr std::size_t kTranslationHeadSize = 4097;
std::string DialogueNameOfTranslation(std::string_view head);

StartupTranslation FindDialogueOfTranslation(const std::string& tmf_path,
                                             const std::string& dog_directory);

}  // namespace pemo
