/*
 * Checks the way from a dialogue file name to a character and portrait, and from a block and
 * number to what is shown beside a text. The list below is a second, flat copy of the character
 * table: one test holds the table to it, another looks up each of its files by name. Other tests
 * cover names outside the table, portraits without an image and the choice of speaker. The tests
 * only read constant data, so they can run in any order.
 */
#include "dialogue/speakers.h"

#include <gtest/gtest.h>

namespace pemo {
namespace {

// One file with its character, where the table itself groups several files in one row. The views
// point at string literals, which live as long as the program.
struct Expected {
  std::string_view file_name;
  std::string_view character_name;
  std::string_view portrait;
};

// Every dialogue file the table lists, with its character and portrait.
constexpr Expected kListed[] = {
    {"AND1.DOG", "Anderson", "PictureAnderson"},
    {"APE.DOG", "Ape", "PictureApe"},
    {"APE2.DOG", "Ape", "PictureApe"},
    {"APE3.DOG", "Ape", "PictureApe"},
    {"BOB1.DOG", "Trader Bob", "PictureTraderBob"},
    {"BOB2.DOG", "Trader Bob", "PictureTraderBob"},
    {"BOB3.DOG", "Trader Bob", "PictureTraderBob"},
    {"BOB4.DOG", "Trader Bob", "PictureTraderBob"},
    {"BOB5.DOG", "Trader Bob", "PictureTraderBob"},
    {"BUD1.DOG", "Bud", "PictureBud"},
    {"BUD2.DOG", "Bud", "PictureBud"},
    {"CHEF.DOG", "Chef", "PictureChef"},
    {"CHIEF1.DOG", "Chief", "PictureChief"},
    {"CHIEF2.DOG", "Chief", "PictureChief"},
    {"CHIEF3.DOG", "Chief", "PictureChief"},
    {"CHIEF4.DOG", "Chief", "PictureChief"},
    {"DEATH1.DOG", "Death", "PictureDeath"},
    {"DEATH2.DOG", "Death", "PictureDeath"},
    {"DOG.DOG", "Dog", "PictureDog"},
    {"FAYE1.DOG", "Faye Russell", "PictureFaye"},
    {"FAYE2.DOG", "Faye Russell", "PictureFaye"},
    {"FAYE3.DOG", "Faye Russell", "PictureFaye"},
    {"FAYE4.DOG", "Faye Russell", "PictureFaye"},
    {"FAYE5.DOG", "Faye Russell", "PictureFaye"},
    {"FAYE6.DOG", "Faye Russell", "PictureFaye"},
    {"FRANK.DOG", "Dr. Frank Ironstein", "PictureFrank"},
    {"HENRY.DOG", "Henry", "PictureHenry"},
    {"HENRY2.DOG", "Henry", "PictureHenry"},
    {"IAN1.DOG", "Ian", "PictureIan"},
    {"IAN2.DOG", "Ian", "PictureIan"},
    {"JIM1.DOG", "Jimmy Cook", "PictureJimmy"},
    {"JIM2.DOG", "Jimmy Cook", "PictureJimmy"},
    {"JIM3.DOG", "Jimmy Cook", "PictureJimmy"},
    {"ARNO1.DOG", "Arno", "PictureArno"},
    {"KLUNK1.DOG", "Klunk", "PictureKlunk"},
    {"KLUNK2.DOG", "Klunk", "PictureKlunk"},
    {"LARIS.DOG", "Mike Laris", "PictureLaris"},
    {"LARIS3.DOG", "Mike Laris", "PictureLaris"},
    {"PEMO1.DOG", "Pemo", "PicturePemo"},
    {"LOU1.DOG", "Skip", "PictureLou"},
    {"LOU2.DOG", "Skip", "PictureLou"},
    {"MAN1.DOG", "Ernest Wilkins", "PictureMan"},
    {"MAN2.DOG", "Ernest Wilkins", "PictureMan"},
    {"NAOMI.DOG", "Naomi", "PictureNaomi"},
    {"NAOMI2.DOG", "Naomi", "PictureNaomi"},
    {"ORACLE1.DOG", "Oracle", "PictureOracle"},
    {"ORACLE2.DOG", "Oracle", "PictureOracle"},
    {"ORACLE3.DOG", "Oracle", "PictureOracle"},
    {"PRIN1.DOG", "Princess Azura", "PictureAzura"},
    {"PRIN2.DOG", "Princess Azura", "PictureAzura"},
    {"PRIN4.DOG", "Princess Azura", "PictureAzura"},
    {"SEC1.DOG", "Sec", "PictureSec"},
    {"SEC2.DOG", "Sec", "PictureSec"},
    {"SHOWERAM.DOG", "Amazon", "PictureShoweram"},
    {"SPARKY1.DOG", "Sparky", "PictureSparky"},
    {"SPARKY2.DOG", "Sparky", "PictureSparky"},
    {"SPARKY3.DOG", "Sparky", "PictureSparky"},
    {"SPARKY4.DOG", "Sparky", "PictureSparky"},
    {"SPARKY5.DOG", "Sparky", "PictureSparky"},
    {"SPARKY6.DOG", "Sparky", "PictureSparky"},
    {"SPARKY7.DOG", "Sparky", "PictureSparky"},
    {"SPARKY8.DOG", "Sparky", "PictureSparky"},
    {"TALLPYG.DOG", "Tall pygmy", "PictureTallPygmy"},
    {"TAM1.DOG", "Mary-Lou Cook", "PictureTam"},
    {"TAM2.DOG", "Mary-Lou Cook", "PictureTam"},
    {"TAM3.DOG", "Mary-Lou Cook", "PictureTam"},
    {"TAM4.DOG", "Mary-Lou Cook", "PictureTam"},
    {"WEDGE.DOG", "Wedgewood", "PictureWedge"},
    {"WITCH1.DOG", "Witch", "PictureWitch"},
    {"WITCH2.DOG", "Witch", "PictureWitch"},
    {"WITCH3.DOG", "Witch", "PictureWitch"},
    {"WITCH4.DOG", "Witch", "PictureWitch"},
    {"ZOMBIE1.DOG", "Zombie", "PictureZombie"},
    {"ZOMBIE2.DOG", "Zombie", "PictureZombie"},
    {"ARNO2.DOG", "Arno", "PictureArnoVelt"},
    {"BRAM1.DOG", "Bram Kosteli", "PictureBramKosteli"},
    {"BRAM2.DOG", "Bram Kosteli", "PictureBramKosteli"},
    {"OLEK1.DOG", "Olek Harrow", "PictureOlekHarrow"},
};

// The order counts here as well as the content, so a file added to the table must be added to the
// list at the same place.
TEST(CharacterTable, ListsEveryFileInTableOrder) {
  // Flattening the rows gives exactly the list above, in its order.
  std::vector<Expected> flattened;
  for (const CharacterTableRow& row : CharacterTable()) {
    for (std::string_view name : row.file_names) {
      // A row's name and portrait are repeated for each of its files: the Trader Bob row becomes
      // five entries, BOB1.DOG to BOB5.DOG.
      flattened.push_back({name, row.character_name, row.portrait});
    }
  }
  // This must stop the test on a mismatch, because the loop below indexes the list by the table's
  // length and could run past its end.
  ASSERT_EQ(flattened.size(), std::size(kListed));
  for (std::size_t i = 0; i < flattened.size(); ++i) {
    EXPECT_EQ(flattened[i].file_name, kListed[i].file_name) << i;
    EXPECT_EQ(flattened[i].character_name, kListed[i].character_name) << i;
    EXPECT_EQ(flattened[i].portrait, kListed[i].portrait) << i;
  }
  // The flattened comparison can't see a row split in two or a row without files, so the rows are
  // counted too. Arno has two of the 33, since ARNO1.DOG and ARNO2.DOG have different portraits.
  EXPECT_EQ(CharacterTable().size(), 33u);
}

TEST(IdentifyCharacterByName, FindsEveryListedFileInAnyLetterCase) {
  for (const Expected& listed : kListed) {
    std::string lower(listed.file_name);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, and char may be signed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& name : {std::string(listed.file_name), lower}) {
      const CharacterIdentity identity = IdentifyCharacterByName(name);
      EXPECT_EQ(identity.character_name, listed.character_name) << name;
      EXPECT_EQ(identity.portrait, listed.portrait) << name;
    }
  }
  // Mixed case is neither of the two spellings tried above, so comparing against an upper and a
  // lower form would not be enough.
  EXPECT_EQ(IdentifyCharacterByName("Faye3.Dog").character_name, "Faye Russell");
}

TEST(IdentifyCharacterByName, UnlistedFilesGetNoNameAndNoPortrait) {
  // The lookup must match the whole name. PRIN3.DOG and LARIS2.DOG fall in gaps between listed
  // numbers, SPARKY9.DOG comes just after the last one, and the rest show that spaces are not
  // trimmed and that the extension is neither optional nor ignored.
  for (std::string_view name : {"PRIN3.DOG", "LARIS2.DOG", "EXAMPLE1.DOG", "SPARKY9.DOG",
                                "FAYE1.DOG ", " FAYE1.DOG", "FAYE1", "FAYE1.DAT", ""}) {
    const CharacterIdentity identity = IdentifyCharacterByName(name);
    EXPECT_EQ(identity.character_name, "") << name;
    EXPECT_EQ(identity.portrait, "") << name;
    EXPECT_FALSE(identity.has_image) << name;
  }
}

// The image belongs to the portrait, not to the character: Arno has none in ARNO1.DOG but has one
// in ARNO2.DOG.
TEST(IdentifyCharacterByName, SixPortraitsHoldNoImage) {
  const struct {
    std::string_view file_name;
    bool has_image;
  } cases[] = {
      {"BUD1.DOG", false}, {"HENRY.DOG", false},  {"ARNO1.DOG", false}, {"KLUNK2.DOG", false},
      {"LOU1.DOG", false}, {"SEC2.DOG", false},   {"ARNO2.DOG", true},  {"FAYE1.DOG", true},
      {"AND1.DOG", true},  {"ORACLE1.DOG", true}, {"OLEK1.DOG", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IdentifyCharacterByName(c.file_name).has_image, c.has_image) << c.file_name;
  }
  // An empty portrait is what an unlisted file gets, so it must count as having no image.
  EXPECT_FALSE(PortraitHasImage(""));
  // This counts rows, not files. The six false cases above have six different portraits, so a
  // total of 6 means that no other row lacks an image.
  int without_image = 0;
  for (const CharacterTableRow& row : CharacterTable()) {
    if (!PortraitHasImage(row.portrait)) ++without_image;
  }
  EXPECT_EQ(without_image, 6);
}

// Blocks 1 and 2 each have a fixed side whatever the number, and block 3 has no portrait. In block
// 4 the number decides: 1 is the other character, 2 is Roz Oroz, and anything else, 0 included,
// names both without a portrait. An empty character name is put into the label as it is, which
// gives "Roz Oroz or " with its trailing space.
TEST(SpeakerFor, ChoosesThePortraitAndLabelByBlockAndNumber) {
  const struct {
    int block;
    int real_number_in_block;
    std::string_view character;
    VisiblePortrait portrait;
    std::string_view label;
  } cases[] = {
      {1, 1, "Faye Russell", VisiblePortrait::kPicture1, "Roz Oroz"},
      {1, 7, "Faye Russell", VisiblePortrait::kPicture1, "Roz Oroz"},
      {2, 1, "Faye Russell", VisiblePortrait::kPicture2, "Faye Russell"},
      {2, 30, "", VisiblePortrait::kPicture2, ""},
      {3, 1, "Faye Russell", VisiblePortrait::kNone, "Cutscene filename"},
      {4, 1, "Faye Russell", VisiblePortrait::kPicture2, "Faye Russell"},
      {4, 2, "Faye Russell", VisiblePortrait::kPicture1, "Roz Oroz"},
      {4, 3, "Faye Russell", VisiblePortrait::kNone, "Roz Oroz or Faye Russell"},
      {4, 12, "Faye Russell", VisiblePortrait::kNone, "Roz Oroz or Faye Russell"},
      {4, 0, "Faye Russell", VisiblePortrait::kNone, "Roz Oroz or Faye Russell"},
      {4, 3, "", VisiblePortrait::kNone, "Roz Oroz or "},
  };
  for (const auto& c : cases) {
    const std::optional<SpeakerDisplay> display =
        SpeakerFor(c.block, c.real_number_in_block, c.character);
    // The lines below dereference the result, so an empty one has to end the test here.
    ASSERT_TRUE(display.has_value()) << c.block << " " << c.real_number_in_block;
    EXPECT_EQ(display->portrait, c.portrait) << c.block << " " << c.real_number_in_block;
    EXPECT_EQ(display->label, c.label) << c.block << " " << c.real_number_in_block;
  }
}

// No result at all differs from the result for block 3, which has a label and says that no
// portrait is visible.
TEST(SpeakerFor, BlockOutsideOneToFourChangesNothing) {
  for (int block : {0, 5, -1}) EXPECT_EQ(SpeakerFor(block, 1, "Ape"), std::nullopt) << block;
}

}  // namespace
}  // namespace pemo
