#include "archive/game_checks.h"

#include <string>

#include "dialogue/dog_layout.h"
#include "dialogue/dog_reader.h"
#include "dialogue/message_table.h"

namespace pemo {
namespace {

std::string Printable(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      text += c;
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      text += "\\x";
      text += kHex[byte >> 4];
      text += kHex[byte & 0x0F];
    }
  }
  return text;
}

ArchiveProblem Bad(std::string_view name, std::string message) {
  return {ArchiveError::kBadDialogueFile, std::string(name) + ": " + message, std::string(name)};
}

}  // namespace

bool IsDialogueFileName(std::string_view name) {
  if (name.size() < 4) return false;
  const std::string_view end = name.substr(name.size() - 4);
  return end[0] == '.' && (end[1] == 'D' || end[1] == 'd') && (end[2] == 'O' || end[2] == 'o') &&
         (end[3] == 'G' || end[3] == 'g');
}

bool GameFindsEntry(const ArchiveTable& table, const ArchiveEntry& entry) {
  const ArchiveEntry* found = table.Find(entry.name);
  return found != nullptr && found->name == entry.name;
}

bool IsReleaseLetter(char letter) { return letter == 'P' || letter == 'C' || letter == 'a'; }

bool IsLanguageLetter(char letter) {
  return std::string_view("EFGHISgR").find(letter) != std::string_view::npos;
}

DialogueFileCheck CheckDialogueFile(std::string_view name, std::string_view bytes) {
  DialogueFileCheck check;
  const LoadResult loaded = LoadDOG(bytes, std::string(name));
  check.message_count = loaded.table.real_message_count;
  if (loaded.status == LoadStatus::kNotDialogueFile) {
    check.problem = Bad(name, "not a dialogue file");
  } else if (loaded.status == LoadStatus::kStoppedEarly) {
    check.problem = Bad(name, "the dialogue reader stops at offset " +
                                  std::to_string(loaded.error.offset) + ": " + loaded.error.reason);
  } else if (loaded.cut_short_offset >= 0) {
    check.problem = Bad(name, "the file ends inside the record at offset " +
                                  std::to_string(loaded.cut_short_offset) +
                                  ", so the dialogue reader does not read it to the end");
  } else if (const int levels = (loaded.header.text_start - 52) / 96; levels > kMaxGameLevels) {
    check.problem = Bad(name, std::to_string(levels) + " levels, more than the " +
                                  std::to_string(kMaxGameLevels) + " the game has room for");
  } else {
    for (const MessageRow& row : loaded.table.rows) {
      if (row.block == TextBlock::kCutscene && row.OriginalLength() > kMaxCutsceneNameLength) {
        check.problem = Bad(name, "the cutscene file name \"" + Printable(row.original_message) +
                                      "\" is " + std::to_string(row.OriginalLength()) +
                                      " characters long; the game stops on more than " +
                                      std::to_string(kMaxCutsceneNameLength));
        break;
      }
    }
  }
  return check;
}

ArchiveProblem CheckVersionString(std::string_view version) {
  if (version.size() < 2 || !IsReleaseLetter(version[0]) || !IsLanguageLetter(version[1])) {
    return {ArchiveError::kGameWouldStop,
            "the archive's version \"" + Printable(version) +
                "\" is not one the game accepts (first letter P, C or a; second E, F, G, H, I, "
                "S, g or R)",
            {}};
  }
  return {};
}

ArchiveProblem CheckJasVersion(std::string_view version, std::string_view jas_version) {
  const std::string name(kVersionEntryName);
  if (jas_version.size() != version.size()) {
    return {ArchiveError::kGameWouldStop,
            name + " is too short to hold the version the game checks (at offset 0x12484)", name};
  }
  if (jas_version != version) {
    return {ArchiveError::kGameWouldStop,
            name + " holds the version \"" + Printable(jas_version) +
                "\", the archive's header \"" + Printable(version) +
                "\"; the game stops when they differ",
            name};
  }
  return {};
}

}  // namespace pemo
