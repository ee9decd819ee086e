// The entries of the game's archive that a translation covers, their kinds, and the names of the
// files kept for them (translation files, PO files).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pemo {

// What an entry holds for the translator.
enum class EntryKind {
  kDialogue,  // a dialogue file, *.DOG
  kStrings,   // the strings file QUEEN2.JAS: descriptions, names, verbs, replies
  kCutscene,  // a cutscene's subtitles, *.CUT
  kCredits,   // a credits file, *.CRD
};

// The kind an entry's name stands for (letter case ignored); nothing for an entry without text.
std::optional<EntryKind> EntryKindOfName(std::string_view entry_name);

// "dialogue", "strings", "cutscene", "credits".
std::string_view EntryKindName(EntryKind kind);

// The names that the own files of an archive's dialogue files and text entries (translation
// files, PO files) take before their extension: a dialogue file's name without ".DOG"; a text
// entry's without its extension, unless another of these entries shares that stem in any letter
// case (the game has FAYE5.CUT beside FAYE5.DOG): then the text entry's whole name, so that no two
// share one file and none is written over another.
class FileStems {
 public:
  explicit FileStems(const std::vector<std::string>& entry_names);
  std::string Of(std::string_view entry_name) const;

 private:
  std::map<std::string, int> entries_of_stem_;  // upper-case stem: dialogue files and text entries
};

}  // namespace pemo
