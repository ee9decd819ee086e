/*
 * Decides whether names, versions and dialogue files are ones the game would accept, and words the
 * reason when they are not. Dialogue bytes go through the dialogue reader, and its status, header
 * and rows are then held against the game's limits. A replacement can also be compared with the
 * entry it stands in for, by a small summary taken from both. The functions keep no state, and an
 * ArchiveProblem left at its default means that nothing was found wrong.
 */
#include "archive/game_checks.h"

#include <optional>
#include <string>

#include "dialogue/dog_layout.h"
#include "dialogue/dog_reader.h"
#include "dialogue/message_table.h"
#include "dialogue/talk_key.h"

namespace pemo {
namespace {

// Keeps control bytes out of messages: 0x1F becomes \x1F, and the zero byte that ends a version
// shows as \x00.
std::string Printable(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    // Where char is signed, a byte from 0x80 up would be negative and index kHex out of range.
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

// What a conversation's dialogue file keeps through a translation: its talk key, its levels
// and the records of blocks 1 and 2.
struct ConversationShape {
  int talk_key = 0;
  int levels = 0;
  int protagonist_records = 0;
  int other_records = 0;
};

// Gives nothing when there is no talk key or the reader does not complete, since counts from a
// partial read would look like a difference between the files.
std::optional<ConversationShape> ShapeOf(std::string_view bytes) {
  const std::optional<int> talk_key = TalkKey(bytes);
  if (!talk_key) return std::nullopt;
  const LoadResult loaded = LoadDOG(bytes, std::string());
  if (loaded.status != LoadStatus::kComplete) return std::nullopt;
  ConversationShape shape;
  shape.talk_key = *talk_key;
  // The division drops a remainder: a text_start of 340 gives 288 / 96 = 3 levels, and so does
  // 400. CheckDialogueFile works out its levels the same way, so the two have to change together.
  shape.levels = (loaded.header.text_start - 52) / 96;
  for (const MessageRow& row : loaded.table.rows) {
    if (row.block == TextBlock::kProtagonist) ++shape.protagonist_records;
    if (row.block == TextBlock::kOther) ++shape.other_records;
  }
  return shape;
}

}  // namespace

bool IsDialogueFileName(std::string_view name) {
  if (name.size() < 4) return false;
  const std::string_view end = name.substr(name.size() - 4);
  return end[0] == '.' && (end[1] == 'D' || end[1] == 'd') && (end[2] == 'O' || end[2] == 'o') &&
         (end[3] == 'G' || end[3] == 'g');
}

// A null result means the game's search misses the entry. The names are compared as well because
// the lookup is in upper case and may land on an entry stored under a different spelling.
bool GameFindsEntry(const ArchiveTable& table, const ArchiveEntry& entry) {
  const ArchiveEntry* found = table.Find(entry.name);
  return found != nullptr && found->name == entry.name;
}

bool IsReleaseLetter(char letter) { return letter == 'P' || letter == 'C' || letter == 'a'; }

bool IsLanguageLetter(char letter) {
  // Case matters here: G and g are both accepted, but e is not. The view leaves out the literal's
  // terminating zero, so a zero byte is refused.
  return std::string_view("EFGHISgR").find(letter) != std::string_view::npos;
}

DialogueFileCheck CheckDialogueFile(std::string_view name, std::string_view bytes) {
  DialogueFileCheck check;
  const LoadResult loaded = LoadDOG(bytes, std::string(name));
  // Set before the checks, so a caller gets the count of what was read even when a problem is
  // reported.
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
      // A name of exactly the maximum length passes. The first one over it is reported and ends
      // the search.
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

// Compares structure and not text, so a translation with longer or shorter messages passes.
ArchiveProblem CheckSameConversation(std::string_view name, std::string_view entry_bytes,
                                     std::string_view bytes) {
  const std::optional<ConversationShape> entry = ShapeOf(entry_bytes);
  const std::optional<ConversationShape> file = ShapeOf(bytes);
  // With no shape for one side there is nothing to compare, and that counts as no problem. The
  // rebuild runs CheckDialogueFile on the replacement beforehand, so an unreadable one has been
  // refused by then.
  if (!entry || !file) return {};
  const std::string not_made_from_it =
      ": it is the dialogue file of another conversation, or of "
      "another version of it, not one made from this entry";
  // Checked ahead of the counts because a different key gets the firmer message, even if the
  // counts happen to agree.
  if (file->talk_key != entry->talk_key) {
    return Bad(name, "the file's talk key is " + std::to_string(file->talk_key) +
                         " where the entry's is " + std::to_string(entry->talk_key) +
                         ": it is the dialogue file of another conversation");
  }
  const auto counted = [](int count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
  };
  const struct {
    int file;
    int entry;
    std::string_view one;
    std::string_view many;
  } counts[] = {
      {file->levels, entry->levels, "level", "levels"},
      {file->protagonist_records, entry->protagonist_records, "record of the protagonist's lines",
       "records of the protagonist's lines"},
      {file->other_records, entry->other_records, "record of the other character's lines",
       "records of the other character's lines"},
  };
  // The first difference in the order above is the one reported: with 4 levels against 3, the
  // message says "the file has 4 levels where the entry has 3", and the record counts are not
  // looked at.
  for (const auto& count : counts) {
    if (count.file != count.entry) {
      return Bad(name, "the file has " + counted(count.file, count.one, count.many) +
                           " where the entry has " + std::to_string(count.entry) +
                           not_made_from_it);
    }
  }
  return {};
}

ArchiveProblem CheckVersionString(std::string_view version) {
  // The size test comes first because it guards the two index reads. Just these two letters are
  // judged here; the remaining bytes matter when CheckJasVersion compares the whole version.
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
  // The rebuild passes an empty jas_version when the entry ends before the version would, so a
  // difference in length stands for an entry that is too short.
  if (jas_version.size() != version.size()) {
    return {ArchiveError::kGameWouldStop,
            name + " is too short to hold the version the game checks (at offset 0x12484)", name};
  }
  // Compares the full length, including the terminating zero byte, so the header and the entry
  // have to be changed together.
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
