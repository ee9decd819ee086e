// Who speaks in a dialogue file: the game's files and their characters, and the speaker of each
// message by its block. The window shows it beside the message; exports name it for translators.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pemo {

// One row of the character table: the dialogue file names it lists, in capitals.
struct CharacterTableRow {
  std::span<const std::string_view> file_names;
  std::string_view character_name;
  std::string_view portrait;  // the portrait control, e.g. "PictureFaye"
};

// Every row in the order the rows are tested.
std::span<const CharacterTableRow> CharacterTable();

// The six portrait controls that hold no image.
bool PortraitHasImage(std::string_view portrait);

struct CharacterIdentity {
  std::string character_name;  // CharacterName; empty when the table does not list the file
  std::string portrait;        // the row's portrait control, empty when none
  bool has_image = false;      // false also for the six portraits without an image
};

// The first row that lists dog_file_name in capitals.
CharacterIdentity IdentifyCharacterByName(std::string_view dog_file_name);

enum class VisiblePortrait {
  kNone,
  kPicture1,  // Roz Oroz
  kPicture2,  // the file's character
};

struct SpeakerDisplay {
  VisiblePortrait portrait = VisiblePortrait::kNone;
  std::string label;  // LabelPerson
};

// Who the window shows as the speaker of a message of block with its "Real number in block"
// (0 for an empty cell). Nothing for a block outside 1 to 4: the window then changes nothing.
std::optional<SpeakerDisplay> SpeakerFor(int block, int real_number_in_block,
                                         std::string_view character_name);

}  // namespace pemo
