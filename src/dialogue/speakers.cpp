/*
 * Tells which character a dialogue file belongs to and who speaks each of its messages. A constant
 * table links file names to a character name and a portrait control; a lookup by file name copies
 * the matching row's texts into an identity and works out whether its portrait has an image. The
 * speaker of a message is then chosen from its block number and the character name the caller
 * passes in, without consulting the table.
 */
#include "dialogue/speakers.h"

#include <array>

#include "files/file_names.h"

namespace pemo {
namespace {

// N must equal the number of names listed: a larger N compiles but leaves empty names at the end,
// which an empty file name would match.
template <std::size_t N>
using Names = std::array<std::string_view, N>;

constexpr Names<1> kAnderson{"AND1.DOG"};
constexpr Names<3> kApe{"APE.DOG", "APE2.DOG", "APE3.DOG"};
constexpr Names<5> kBob{"BOB1.DOG", "BOB2.DOG", "BOB3.DOG", "BOB4.DOG", "BOB5.DOG"};
constexpr Names<2> kBud{"BUD1.DOG", "BUD2.DOG"};
constexpr Names<1> kChef{"CHEF.DOG"};
constexpr Names<4> kChief{"CHIEF1.DOG", "CHIEF2.DOG", "CHIEF3.DOG", "CHIEF4.DOG"};
constexpr Names<2> kDeath{"DEATH1.DOG", "DEATH2.DOG"};
constexpr Names<1> kDog{"DOG.DOG"};
constexpr Names<6> kFaye{"FAYE1.DOG", "FAYE2.DOG", "FAYE3.DOG",
                         "FAYE4.DOG", "FAYE5.DOG", "FAYE6.DOG"};
constexpr Names<1> kFrank{"FRANK.DOG"};
constexpr Names<2> kHenry{"HENRY.DOG", "HENRY2.DOG"};
constexpr Names<2> kIan{"IAN1.DOG", "IAN2.DOG"};
constexpr Names<3> kJim{"JIM1.DOG", "JIM2.DOG", "JIM3.DOG"};
constexpr Names<1> kArno1{"ARNO1.DOG"};
constexpr Names<2> kKlunk{"KLUNK1.DOG", "KLUNK2.DOG"};
constexpr Names<2> kLaris{"LARIS.DOG", "LARIS3.DOG"};
constexpr Names<1> kPemo{"PEMO1.DOG"};
constexpr Names<2> kLou{"LOU1.DOG", "LOU2.DOG"};
constexpr Names<2> kMan{"MAN1.DOG", "MAN2.DOG"};
constexpr Names<2> kNaomi{"NAOMI.DOG", "NAOMI2.DOG"};
constexpr Names<3> kOracle{"ORACLE1.DOG", "ORACLE2.DOG", "ORACLE3.DOG"};
// Numbering may have gaps: PRIN3.DOG is in no row, so it is looked up as unknown.
constexpr Names<3> kPrin{"PRIN1.DOG", "PRIN2.DOG", "PRIN4.DOG"};
constexpr Names<2> kSec{"SEC1.DOG", "SEC2.DOG"};
constexpr Names<1> kShoweram{"SHOWERAM.DOG"};
constexpr Names<8> kSparky{"SPARKY1.DOG", "SPARKY2.DOG", "SPARKY3.DOG", "SPARKY4.DOG",
                           "SPARKY5.DOG", "SPARKY6.DOG", "SPARKY7.DOG", "SPARKY8.DOG"};
constexpr Names<1> kTallPyg{"TALLPYG.DOG"};
constexpr Names<4> kTam{"TAM1.DOG", "TAM2.DOG", "TAM3.DOG", "TAM4.DOG"};
constexpr Names<1> kWedge{"WEDGE.DOG"};
constexpr Names<4> kWitch{"WITCH1.DOG", "WITCH2.DOG", "WITCH3.DOG", "WITCH4.DOG"};
constexpr Names<2> kZombie{"ZOMBIE1.DOG", "ZOMBIE2.DOG"};
constexpr Names<1> kArno2{"ARNO2.DOG"};
constexpr Names<2> kBram{"BRAM1.DOG", "BRAM2.DOG"};
constexpr Names<1> kOlek{"OLEK1.DOG"};

// Each row views one of the arrays above, which must therefore have static storage. Character
// names are not unique: ARNO1.DOG and ARNO2.DOG both give "Arno" but differ in portrait, and only
// the second has an image.
constexpr std::array<CharacterTableRow, 33> kCharacterTable{{
    {kAnderson, "Anderson", "PictureAnderson"},
    {kApe, "Ape", "PictureApe"},
    {kBob, "Trader Bob", "PictureTraderBob"},
    {kBud, "Bud", "PictureBud"},
    {kChef, "Chef", "PictureChef"},
    {kChief, "Chief", "PictureChief"},
    {kDeath, "Death", "PictureDeath"},
    {kDog, "Dog", "PictureDog"},
    {kFaye, "Faye Russell", "PictureFaye"},
    {kFrank, "Dr. Frank Ironstein", "PictureFrank"},
    {kHenry, "Henry", "PictureHenry"},
    {kIan, "Ian", "PictureIan"},
    {kJim, "Jimmy Cook", "PictureJimmy"},
    {kArno1, "Arno", "PictureArno"},
    {kKlunk, "Klunk", "PictureKlunk"},
    {kLaris, "Mike Laris", "PictureLaris"},
    {kPemo, "Pemo", "PicturePemo"},
    {kLou, "Skip", "PictureLou"},
    {kMan, "Ernest Wilkins", "PictureMan"},
    {kNaomi, "Naomi", "PictureNaomi"},
    {kOracle, "Oracle", "PictureOracle"},
    {kPrin, "Princess Azura", "PictureAzura"},
    {kSec, "Sec", "PictureSec"},
    {kShoweram, "Amazon", "PictureShoweram"},
    {kSparky, "Sparky", "PictureSparky"},
    {kTallPyg, "Tall pygmy", "PictureTallPygmy"},
    {kTam, "Mary-Lou Cook", "PictureTam"},
    {kWedge, "Wedgewood", "PictureWedge"},
    {kWitch, "Witch", "PictureWitch"},
    {kZombie, "Zombie", "PictureZombie"},
    {kArno2, "Arno", "PictureArnoVelt"},
    {kBram, "Bram Kosteli", "PictureBramKosteli"},
    {kOlek, "Olek Harrow", "PictureOlekHarrow"},
}};

// Must be spelled exactly as in the table, since the comparison is case-sensitive.
constexpr std::array<std::string_view, 6> kPortraitsWithoutImage{
    "PictureBud", "PictureHenry", "PictureArno", "PictureKlunk", "PictureLou", "PictureSec"};

constexpr std::string_view kProtagonist = "Roz Oroz";

}  // namespace

std::span<const CharacterTableRow> CharacterTable() { return kCharacterTable; }

// A test by exclusion: a non-empty name that is not on the list counts as having an image, even
// one that no table row uses.
bool PortraitHasImage(std::string_view portrait) {
  if (portrait.empty()) return false;
  for (std::string_view without : kPortraitsWithoutImage) {
    if (portrait == without) return false;
  }
  return true;
}

CharacterIdentity IdentifyCharacterByName(std::string_view dog_file_name) {
  // Only the argument is put in capitals, so a table name with a small letter would never match.
  // "faye3.dog" becomes "FAYE3.DOG" and gives Faye Russell with PictureFaye and an image;
  // "bud1.dog" gives Bud with PictureBud and no image.
  const std::string wanted = AsciiUpper(dog_file_name);
  for (const CharacterTableRow& row : kCharacterTable) {
    for (std::string_view name : row.file_names) {
      if (name == wanted) {
        CharacterIdentity identity;
        identity.character_name = row.character_name;
        identity.portrait = row.portrait;
        identity.has_image = PortraitHasImage(row.portrait);
        return identity;
      }
    }
  }
  return {};
}

// An empty character name is not replaced by anything: block 2 then gets an empty label but still
// shows kPicture2.
std::optional<SpeakerDisplay> SpeakerFor(int block, int real_number_in_block,
                                         std::string_view character_name) {
  SpeakerDisplay display;
  switch (block) {
    case 1:
      display = {VisiblePortrait::kPicture1, std::string(kProtagonist)};
      break;
    case 2:
      display = {VisiblePortrait::kPicture2, std::string(character_name)};
      break;
    case 3:
      display = {VisiblePortrait::kNone, "Cutscene filename"};
      break;
    case 4:
      // The first two lines of block 4 are the character's greeting and the protagonist's reply.
      if (real_number_in_block == 1) {
        display = {VisiblePortrait::kPicture2, std::string(character_name)};
      } else if (real_number_in_block == 2) {
        display = {VisiblePortrait::kPicture1, std::string(kProtagonist)};
      } else {
        // Reached for 0 as well as for 3 and up, where the block alone does not settle the
        // speaker: for Faye Russell the label is "Roz Oroz or Faye Russell". The protagonist's
        // name is written out here, so a change to kProtagonist must be repeated.
        display = {VisiblePortrait::kNone, "Roz Oroz or " + std::string(character_name)};
      }
      break;
    default:
      return std::nullopt;
  }
  return display;
}

}  // namespace pemo
