// QUEEN.JAS's table of the game's objects. The file holds no text, but each object names the
// lines of QUEEN2.JAS that are its name and its description, which is how a translator learns
// that one line ("door") is shown for many objects.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "gametext/game_text.h"
#include "gametext/strings_file.h"

namespace pemo {

inline constexpr std::string_view kObjectTableFileName = "QUEEN.JAS";

// Where the table stands: after the 20-byte bank header, four big-endian 16-bit counts (rooms,
// object names, objects, descriptions), then one 16-byte record per object.
inline constexpr std::size_t kObjectCountsAt = 20;
inline constexpr std::size_t kObjectRecordsAt = 28;
inline constexpr std::size_t kObjectRecordSize = 16;

struct GameObject {
  // The object's name, from 1 within the object names; negative while the game does not show
  // the object yet, 0 for none.
  int name = 0;
  int description = 0;  // from 1 within the descriptions; 0 for none
};

struct ObjectTable {
  int rooms = 0;
  int names = 0;
  int descriptions = 0;
  std::vector<GameObject> objects;  // in the file's order
};

struct ObjectTableReadResult {
  std::optional<ObjectTable> table;
  GameTextError error;  // when there is no table
  bool ok() const { return table.has_value(); }
};

// Reads the counts and the object records; an object naming a line past its section is an
// error, so that every count made from the table stands for lines the strings file has.
ObjectTableReadResult ReadObjectTable(std::string_view entry_name, std::string_view bytes);

// How many objects show each line of a strings file of the layout, as name or description,
// indexed by line (from 1; index 0 is unused). An error when the table's counts are not the
// layout's: its line numbers would then point at other lines.
struct ObjectsByLineResult {
  std::vector<int> objects;
  GameTextError error;
  bool ok() const { return error.kind == GameTextErrorKind::kNone; }
};
ObjectsByLineResult ObjectsByLine(const ObjectTable& table, std::string_view entry_name,
                                  const StringsLayout& layout = GameStringsLayout());

// The objects a string shows for: the sum over its places (each object has one name and one
// description, so none is counted twice for one string).
int ObjectsOfString(const GameString& string, const std::vector<int>& objects_by_line);

}  // namespace pemo
