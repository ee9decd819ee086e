// Who speaks in a dialogue file: the game's files and their characters, the portrait shown for a
// message, and where replacement portraits are looked for.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// The eight image extensions, in the order they are tried; a later one that loads wins.
std::span<const std::string_view> PortraitExtensions();

// The files to try, in order, for a replacement portrait: in the directory "Pics" of
// program_directory, the dialogue file's name without its last four characters (in its own
// case) with each extension. A file or directory that exists under another letter case is
// given by its real name; the others by the name formed, which the loader will fail to open.
std::vector<std::filesystem::path> ReplacementPortraitCandidates(
    const std::filesystem::path& program_directory, std::string_view dog_file_name);

}  // namespace pemo
