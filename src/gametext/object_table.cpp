/*
 * Decodes the binary object table, then works out for each line of the strings file how many
 * objects use it. Reading tests each record's name and description numbers against the table's own
 * counts, and the counting step tests those counts against the strings layout. Together the two
 * tests keep the unchecked vector indexing in range. The last step adds up the counts over one
 * string's places. The first failure ends the work and comes back as an error in the result.
 */
#include "gametext/object_table.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "gametext/text_units.h"

namespace pemo {
namespace {

using gametext_internal::MakeError;

// The caller must have checked that at + 1 lies within bytes. Going through std::uint8_t stops a
// byte of 0x80 or more from being sign-extended before the two are joined: FF FE gives 0xFFFE,
// which becomes -2.
int SignedWordAt(std::string_view bytes, std::size_t at) {
  const auto high = static_cast<std::uint8_t>(bytes[at]);
  const auto low = static_cast<std::uint8_t>(bytes[at + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(high << 8 | low));
}

std::string ObjectPlace(std::size_t index, std::size_t at) {
  return "object " + std::to_string(index + 1) + " (offset " + std::to_string(at) + ")";
}

}  // namespace

ObjectTableReadResult ReadObjectTable(std::string_view entry_name, std::string_view bytes) {
  ObjectTableReadResult result;
  if (bytes.size() < kObjectRecordsAt) {
    result.error = MakeError(GameTextErrorKind::kObjectTableShort, entry_name, "header",
                             std::to_string(bytes.size()) + " bytes, too short for the counts at " +
                                 std::to_string(kObjectCountsAt));
    return result;
  }
  ObjectTable table;
  table.rooms = SignedWordAt(bytes, kObjectCountsAt);
  table.names = SignedWordAt(bytes, kObjectCountsAt + 2);
  const int objects = SignedWordAt(bytes, kObjectCountsAt + 4);
  table.descriptions = SignedWordAt(bytes, kObjectCountsAt + 6);
  // This must come before the casts to std::size_t below, where -1 would turn into a huge number
  // of records.
  if (table.rooms < 0 || table.names < 0 || objects < 0 || table.descriptions < 0) {
    result.error = MakeError(GameTextErrorKind::kObjectCounts, entry_name, "header",
                             "a negative count of rooms, names, objects or descriptions");
    return result;
  }
  // Two objects end at 28 + 2 * 16 = 60. Bytes past the end are accepted and ignored.
  const std::size_t end = kObjectRecordsAt + static_cast<std::size_t>(objects) * kObjectRecordSize;
  if (end > bytes.size()) {
    result.error =
        MakeError(GameTextErrorKind::kObjectTableShort, entry_name, "header",
                  std::to_string(objects) + " objects run to offset " + std::to_string(end) +
                      ", past the end at " + std::to_string(bytes.size()));
    return result;
  }
  table.objects.reserve(static_cast<std::size_t>(objects));
  for (std::size_t index = 0; index < static_cast<std::size_t>(objects); ++index) {
    const std::size_t at = kObjectRecordsAt + index * kObjectRecordSize;
    // A record: name, x, y, description, then what the game draws and where.
    GameObject object{SignedWordAt(bytes, at), SignedWordAt(bytes, at + 6)};
    // The sign only marks visibility, so the range test drops it while the stored name keeps it:
    // with 325 names, -325 passes and -326 is refused.
    if (std::abs(object.name) > table.names) {
      result.error = MakeError(GameTextErrorKind::kObjectLine, entry_name, ObjectPlace(index, at),
                               "name " + std::to_string(object.name) + " past the " +
                                   std::to_string(table.names) + " object names");
      return result;
    }
    if (object.description < 0 || object.description > table.descriptions) {
      result.error =
          MakeError(GameTextErrorKind::kObjectLine, entry_name, ObjectPlace(index, at + 6),
                    "description " + std::to_string(object.description) + " outside the " +
                        std::to_string(table.descriptions) + " descriptions");
      return result;
    }
    table.objects.push_back(object);
  }
  // Set only once all the records have passed, so a result never carries a partly read table.
  result.table = std::move(table);
  return result;
}

ObjectsByLineResult ObjectsByLine(const ObjectTable& table, std::string_view entry_name,
                                  const StringsLayout& layout) {
  ObjectsByLineResult result;
  const auto differs = [&](std::string_view what, int ours, StringsSection section) {
    if (ours == layout.Count(section)) return false;
    result.error = MakeError(GameTextErrorKind::kObjectCounts, entry_name, "header",
                             std::to_string(ours) + " " + std::string(what) + " where " +
                                 std::string(kStringsFileName) + " has " +
                                 std::to_string(layout.Count(section)));
    return true;
  };
  // The first mismatch stops the chain, so the error names one count even when several differ.
  if (differs("descriptions", table.descriptions, StringsSection::kDescriptions) ||
      differs("object names", table.names, StringsSection::kObjectNames) ||
      differs("rooms", table.rooms, StringsSection::kRoomNames)) {
    return result;
  }
  result.objects.assign(static_cast<std::size_t>(layout.Total()) + 1, 0);
  const int first_name_line = layout.Count(StringsSection::kDescriptions);
  for (const GameObject& object : table.objects) {
    // Objects not yet shown are counted too. The index relies on the ranges ReadObjectTable
    // enforced.
    if (object.name != 0)
      ++result.objects[static_cast<std::size_t>(first_name_line + std::abs(object.name))];
    if (object.description != 0) ++result.objects[static_cast<std::size_t>(object.description)];
  }
  return result;
}

// Places outside the vector add nothing, so an empty vector from a failed ObjectsByLine gives 0.
// Places 725 and 730 with counts 2 and 3 give 5.
int ObjectsOfString(const GameString& string, const std::vector<int>& objects_by_line) {
  int objects = 0;
  for (const int place : string.places) {
    if (place > 0 && static_cast<std::size_t>(place) < objects_by_line.size()) {
      objects += objects_by_line[static_cast<std::size_t>(place)];
    }
  }
  return objects;
}

}  // namespace pemo
