/*
 * Tells from an archive entry's name what kind of text it holds, and gives each entry a stem to
 * name its files by. FileStems counts the stems of all names up front, so that Of can see when two
 * text entries would share one.
 */
#include "project/entry_files.h"

#include "archive/game_checks.h"
#include "files/file_names.h"
#include "gametext/game_text.h"

namespace pemo {
namespace {

std::string_view StemOfName(std::string_view entry_name) {
  // Cuts at the last dot only, so "A.B.C" gives "A.B"; a name without a dot is kept whole.
  return entry_name.substr(0, entry_name.rfind('.'));
}

}  // namespace

std::optional<EntryKind> EntryKindOfName(std::string_view entry_name) {
  if (IsDialogueFileName(entry_name)) return EntryKind::kDialogue;
  const std::optional<GameTextKind> text = GameTextKindOfName(entry_name);
  if (!text) return std::nullopt;
  switch (*text) {
    case GameTextKind::kStrings:
      return EntryKind::kStrings;
    case GameTextKind::kCutscene:
      return EntryKind::kCutscene;
    case GameTextKind::kCredits:
      return EntryKind::kCredits;
  }
  return std::nullopt;
}

std::string_view EntryKindName(EntryKind kind) {
  switch (kind) {
    case EntryKind::kDialogue:
      return "dialogue";
    case EntryKind::kStrings:
      return "strings";
    case EntryKind::kCutscene:
      return "cutscene";
    case EntryKind::kCredits:
      return "credits";
  }
  return "";
}

FileStems::FileStems(const std::vector<std::string>& entry_names) {
  for (const std::string& name : entry_names) {
    if (EntryKindOfName(name)) ++entries_of_stem_[AsciiUpper(StemOfName(name))];
  }
}

std::string FileStems::Of(std::string_view entry_name) const {
  const std::string_view stem = StemOfName(entry_name);
  if (IsDialogueFileName(entry_name)) return std::string(stem);
  const auto found = entries_of_stem_.find(AsciiUpper(stem));
  // If X.1 and x.2 both hold text, X is counted twice, and each that is not a dialogue file keeps
  // its full name.
  if (found != entries_of_stem_.end() && found->second > 1) return std::string(entry_name);
  return std::string(stem);
}

}  // namespace pemo
