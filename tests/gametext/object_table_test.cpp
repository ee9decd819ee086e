/*
 * Tests reading the table of objects at the front of QUEEN.JAS and using it to tell how many
 * objects show each line of QUEEN2.JAS. ReadObjectTable takes the counts and records and refuses
 * numbers that point outside the names or descriptions. ObjectsByLine then turns the records into
 * a count for each line, provided both files agree on the section sizes, and ObjectsOfString sums
 * those counts over the places of one string.
 */
#include "gametext/object_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gametext/strings_file.h"
#include "tools/gametext_builder/gametext_builder.h"

namespace pemo {
namespace {

TEST(ObjectTable, ReadsEveryObjectsNameAndDescription) {
  const ObjectTableSpec spec = GameShapedObjects();
  // The records are followed by the rest of the file, which the table does not read.
  const ObjectTableReadResult read =
      ReadObjectTable("QUEEN.JAS", BuildObjectTable(spec) + std::string(300, '\x7F'));
  ASSERT_TRUE(read.ok()) << read.error.Message();
  EXPECT_EQ(read.table->rooms, 126);
  EXPECT_EQ(read.table->names, 325);
  EXPECT_EQ(read.table->descriptions, 724);
  ASSERT_EQ(read.table->objects.size(), spec.objects.size());
  for (std::size_t i = 0; i < spec.objects.size(); ++i) {
    EXPECT_EQ(read.table->objects[i].name, spec.objects[i].name) << i;
    EXPECT_EQ(read.table->objects[i].description, spec.objects[i].description) << i;
  }
}

TEST(ObjectTable, RefusesWhatWouldCountOtherLines) {
  struct Case {
    const char* what;
    ObjectTableSpec spec;
    std::size_t cut_to;  // 0: the whole table
    GameTextErrorKind kind;
    std::string message;
  };
  const auto with = [](std::int16_t name, std::int16_t description) {
    ObjectTableSpec spec;
    // The first object is valid and the second carries the values under test, so the expected
    // messages speak of object 2.
    spec.objects = {{1, 1}, {name, description}};
    return spec;
  };
  ObjectTableSpec too_many = with(1, 1);
  // The count claims one record more than is built. Records start at 28 and take 16 bytes each, so
  // three would end at 28 + 48 = 76 while the data ends at 60.
  too_many.object_count = 3;
  ObjectTableSpec negative = with(1, 1);
  negative.names = -2;
  // The offsets in the messages follow from the layout: object 2 starts at 28 + 16 = 44, where its
  // name stands, and its description is 6 bytes further on, at 50. A name may be negative for a
  // hidden object, so its size is what is checked, while a negative description is an error.
  const std::vector<Case> cases = {
      {"counts cut short", with(1, 1), 24, GameTextErrorKind::kObjectTableShort,
       "QUEEN.JAS: header: 24 bytes, too short for the counts at 20"},
      {"records past the end", too_many, 0, GameTextErrorKind::kObjectTableShort,
       "QUEEN.JAS: header: 3 objects run to offset 76, past the end at 60"},
      {"negative count", negative, 0, GameTextErrorKind::kObjectCounts,
       "QUEEN.JAS: header: a negative count of rooms, names, objects or descriptions"},
      {"name past the names", with(326, 1), 0, GameTextErrorKind::kObjectLine,
       "QUEEN.JAS: object 2 (offset 44): name 326 past the 325 object names"},
      {"hidden name past the names", with(-326, 1), 0, GameTextErrorKind::kObjectLine,
       "QUEEN.JAS: object 2 (offset 44): name -326 past the 325 object names"},
      {"description past the descriptions", with(1, 725), 0, GameTextErrorKind::kObjectLine,
       "QUEEN.JAS: object 2 (offset 50): description 725 outside the 724 descriptions"},
      {"negative description", with(1, -1), 0, GameTextErrorKind::kObjectLine,
       "QUEEN.JAS: object 2 (offset 50): description -1 outside the 724 descriptions"},
  };
  for (const Case& c : cases) {
    std::string bytes = BuildObjectTable(c.spec);
    // 24 bytes hold just two of the four 16-bit counts that begin at offset 20.
    if (c.cut_to != 0) bytes.resize(c.cut_to);
    const ObjectTableReadResult read = ReadObjectTable("QUEEN.JAS", bytes);
    ASSERT_FALSE(read.ok()) << c.what;
    EXPECT_EQ(read.error.kind, c.kind) << c.what;
    EXPECT_EQ(read.error.Message(), c.message) << c.what;
  }
}

TEST(ObjectTable, CountsTheObjectsOfEachLineHiddenOnesToo) {
  ObjectTableSpec spec;
  // Name 3 for three objects (one not shown yet), description 5 for two, one object without a
  // description and one without a name.
  spec.objects = {{3, 5}, {-3, 5}, {3, 0}, {0, 7}, {4, 7}};
  const ObjectTableReadResult read = ReadObjectTable("QUEEN.JAS", BuildObjectTable(spec));
  ASSERT_TRUE(read.ok()) << read.error.Message();
  const ObjectsByLineResult by_line = ObjectsByLine(*read.table, "QUEEN.JAS");
  ASSERT_TRUE(by_line.ok()) << by_line.error.Message();
  // The vector is indexed by line number from 1, so 1427 lines need 1428 elements and element 0
  // belongs to no line.
  ASSERT_EQ(by_line.objects.size(), 1428u);
  EXPECT_EQ(by_line.objects[724 + 3], 3);
  EXPECT_EQ(by_line.objects[724 + 4], 1);
  EXPECT_EQ(by_line.objects[5], 2);
  EXPECT_EQ(by_line.objects[7], 2);
  EXPECT_EQ(by_line.objects[1], 0);
  EXPECT_EQ(by_line.objects[0], 0);  // no line; objects without a name or description

  // A string counts the objects of all its places.
  GameString shared;
  shared.places = {724 + 3, 724 + 4};
  // Three objects on the line of name 3 and one on that of name 4.
  EXPECT_EQ(ObjectsOfString(shared, by_line.objects), 4);
}

TEST(ObjectTable, CountsOnlyWithTheStringsFilesLayout) {
  ObjectTableSpec spec;
  // Name 1 and description 1 fit within each row's counts, so the table itself reads well and the
  // mismatch shows up only in ObjectsByLine.
  spec.objects = {{1, 1}};
  const struct {
    std::int16_t rooms, names, descriptions;
    const char* message;
  } cases[] = {
      {126, 325, 700, "QUEEN.JAS: header: 700 descriptions where QUEEN2.JAS has 724"},
      {126, 300, 724, "QUEEN.JAS: header: 300 object names where QUEEN2.JAS has 325"},
      {120, 325, 724, "QUEEN.JAS: header: 120 rooms where QUEEN2.JAS has 126"},
  };
  for (const auto& c : cases) {
    spec.rooms = c.rooms;
    spec.names = c.names;
    spec.descriptions = c.descriptions;
    const ObjectTableReadResult read = ReadObjectTable("QUEEN.JAS", BuildObjectTable(spec));
    ASSERT_TRUE(read.ok()) << read.error.Message();
    const ObjectsByLineResult by_line = ObjectsByLine(*read.table, "QUEEN.JAS");
    EXPECT_FALSE(by_line.ok());
    EXPECT_EQ(by_line.error.kind, GameTextErrorKind::kObjectCounts);
    EXPECT_EQ(by_line.error.Message(), c.message);
  }
}

}  // namespace
}  // namespace pemo
