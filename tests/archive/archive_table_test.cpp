/*
 * Checks what the table reader takes from valid archives and which error it gives for broken ones.
 * The tests build an archive, often change bytes in it, and read the result. A table is a 15-byte
 * header, with the entry count in its last two bytes, followed by 21-byte records: the name in the
 * first 12 bytes, the offset at 13 and the size at 17, numbers being big-endian. The builder's
 * placements tell where each record and entry lies, and they keep the positions from the build
 * when the bytes are changed afterwards.
 */
#include "archive/archive_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/archive_builder/archive_builder.h"

namespace pemo {
namespace {

using ::testing::HasSubstr;

// The whole file is given as its own start, so the two sizes agree; the last test passes them
// apart.
ArchiveTableResult Read(const std::string& bytes) { return ReadArchiveTable(bytes, bytes.size()); }

ArchiveSpec ThreeEntries() {
  ArchiveSpec spec;
  spec.files = {{"A.DOG", "aaaa"}, {"B.JAS", "bb"}, {"C.CUT", "cccccc"}};
  return spec;
}

TEST(ArchiveTable, ReadsEveryEntryOfTheSample) {
  const BuiltArchive built = BuildArchive(SampleArchiveSpec());
  const ArchiveTableResult read = Read(built.bytes);
  ASSERT_TRUE(read.ok()) << read.problem.message;
  ASSERT_EQ(read.table.entries.size(), built.placements.size());
  for (std::size_t i = 0; i < built.placements.size(); ++i) {
    EXPECT_EQ(read.table.entries[i].name, built.placements[i].name);
    EXPECT_EQ(read.table.entries[i].offset, built.placements[i].offset);
    EXPECT_EQ(read.table.entries[i].size, built.placements[i].size);
  }
  EXPECT_EQ(read.table.Version(), std::string("CEM10\0", 6));
  EXPECT_EQ(read.table.TableEnd(), 15 + 21 * built.placements.size());
  EXPECT_EQ(read.table.file_size, built.bytes.size());
  EXPECT_TRUE(read.table.back_to_back);
  EXPECT_EQ(std::string(read.table.header.data(), 15), built.bytes.substr(0, 15));
}

TEST(ArchiveTable, FindsNamesInUpperCaseAsTheGameDoes) {
  const ArchiveTableResult read = Read(BuildArchive(SampleArchiveSpec()).bytes);
  ASSERT_TRUE(read.ok());
  // FAYE1 and FAYE1.DOGX show that the whole name must match, neither a beginning of it nor a
  // longer one.
  const struct {
    const char* asked;
    const char* found;  // nullptr: none
  } cases[] = {
      {"FAYE1.DOG", "FAYE1.DOG"},   {"faye1.dog", "FAYE1.DOG"},
      {"Queen2.Jas", "QUEEN2.JAS"}, {"AQ0001.SB", "AQ0001.SB"},
      {"SMUG1.DOG", "SMUG1.DOG"},   {"FAYE1", nullptr},
      {"FAYE1.DOGX", nullptr},      {"", nullptr},
      {"ZZZ.DOG", nullptr},
  };
  for (const auto& c : cases) {
    const ArchiveEntry* entry = read.table.Find(c.asked);
    if (c.found == nullptr) {
      EXPECT_EQ(entry, nullptr) << c.asked;
    } else {
      ASSERT_NE(entry, nullptr) << c.asked;
      EXPECT_EQ(entry->name, c.found);
    }
  }
}

TEST(ArchiveTable, NamesOfTwelveCharactersHaveNoTerminator) {
  ArchiveSpec spec;
  // ABCDEFGH.DOG is 12 characters and fills the field, so the reader must stop at its width;
  // reading on to a NUL would take in the byte after it.
  spec.files = {{"ABCDEFGH.DOG", "x"}, {"B", "y"}};
  const ArchiveTableResult read = Read(BuildArchive(spec).bytes);
  ASSERT_TRUE(read.ok()) << read.problem.message;
  EXPECT_EQ(read.table.entries[0].name, "ABCDEFGH.DOG");
  EXPECT_NE(read.table.Find("abcdefgh.dog"), nullptr);
}

// An archive broken on purpose, the error the reader gives and words its message must hold.
struct BrokenCase {
  const char* what;
  // Runs on the finished bytes and may resize them, so each case gets an archive built anew.
  std::function<void(BuiltArchive&)> spoil;
  ArchiveError error;
  const char* message;
  // Empty when the problem concerns the file as a whole.
  const char* entry;
};

// The cuts stop one byte short to test the exact limits: 14 of the 15 header bytes, 77 of the 78
// for header and table, and 89 of the 90 in all.
TEST(ArchiveTable, RefusesBrokenArchivesNamingWhatIsWrong) {
  const std::vector<BrokenCase> cases = {
      {"no magic", [](BuiltArchive& a) { a.bytes[0] = 'X'; }, ArchiveError::kNotArchive, "QTBL",
       ""},
      {"empty file", [](BuiltArchive& a) { a.bytes.clear(); }, ArchiveError::kNotArchive, "QTBL",
       ""},
      {"a dialogue file", [](BuiltArchive& a) { a.bytes = "AmBk" + std::string(40, '\0'); },
       ArchiveError::kNotArchive, "QTBL", ""},
      {"header cut short", [](BuiltArchive& a) { a.bytes.resize(14); }, ArchiveError::kTablePastEnd,
       "header", ""},
      {"no entries",
       [](BuiltArchive& a) {
         a.bytes[13] = 0;
         a.bytes[14] = 0;
       },
       ArchiveError::kNoEntries, "no entries", ""},
      {"table cut short", [](BuiltArchive& a) { a.bytes.resize(15 + 21 * 2 + 20); },
       ArchiveError::kTablePastEnd, "3 entries", ""},
      {"count beyond the table",
       [](BuiltArchive& a) {
         // 0x0100 is 256 entries, which need 15 + 21 * 256 = 5391 bytes; the file has 90.
         a.bytes[13] = 0x01;
         a.bytes[14] = 0x00;
       },
       ArchiveError::kTablePastEnd, "256 entries runs past the end", ""},
      {"entry past the end",
       [](BuiltArchive& a) { PutBigEndian32(a.bytes, a.placements[2].record_offset + 17, 7); },
       ArchiveError::kEntryOutsideFile, "C.CUT", "C.CUT"},
      {"offset past the end",
       [](BuiltArchive& a) {
         // Far beyond the 90 bytes only as an unsigned value; read as signed it would be -16 and
         // seem to lie before the end.
         PutBigEndian32(a.bytes, a.placements[0].record_offset + 13, 0xFFFFFFF0);
       },
       ArchiveError::kEntryOutsideFile, "A.DOG", "A.DOG"},
      {"file cut inside the last entry", [](BuiltArchive& a) { a.bytes.pop_back(); },
       ArchiveError::kEntryOutsideFile, "C.CUT (offset 84, 6 bytes)", "C.CUT"},
      {"entry inside the table",
       [](BuiltArchive& a) { PutBigEndian32(a.bytes, a.placements[1].record_offset + 13, 70); },
       ArchiveError::kEntryInsideTable, "B.JAS", "B.JAS"},
      {"entries overlap",
       [](BuiltArchive& a) { PutBigEndian32(a.bytes, a.placements[1].record_offset + 13, 80); },
       ArchiveError::kEntriesOverlap, "A.DOG (offset 78, 4 bytes) and entry B.JAS", "B.JAS"},
      {"one entry inside another",
       [](BuiltArchive& a) {
         // A.DOG now covers 78 to 90, and B.JAS and C.CUT both lie at 82 to 84 within it. B.JAS,
         // the first of them in the table, is the one reported.
         PutBigEndian32(a.bytes, a.placements[0].record_offset + 17, 12);
         PutBigEndian32(a.bytes, a.placements[2].record_offset + 13, 82);
         PutBigEndian32(a.bytes, a.placements[2].record_offset + 17, 2);
       },
       ArchiveError::kEntriesOverlap, "A.DOG", "B.JAS"},
      {"names not sorted", [](BuiltArchive& a) { a.bytes[a.placements[2].record_offset] = 'A'; },
       ArchiveError::kNamesNotSorted, "A.CUT comes after B.JAS", "A.CUT"},
      {"lower case sorts after upper case",
       [](BuiltArchive& a) { a.bytes[a.placements[0].record_offset] = 'a'; },
       ArchiveError::kNamesNotSorted, "B.JAS comes after a.DOG", "B.JAS"},
      {"name repeated",
       [](BuiltArchive& a) { a.bytes.replace(a.placements[1].record_offset, 5, "A.DOG"); },
       ArchiveError::kNameRepeated, "A.DOG is in the table twice", "A.DOG"},
      {"name that is a path",
       [](BuiltArchive& a) { a.bytes[a.placements[0].record_offset + 1] = '/'; },
       ArchiveError::kNameNotPlain, "A/DOG\" is no plain file name", "A/DOG"},
      {"name that is the folder above",
       [](BuiltArchive& a) {
         // Five bytes replace A.DOG, and the NULs end the name after the two dots.
         a.bytes.replace(a.placements[0].record_offset, 5, std::string("..\0\0\0", 5));
       },
       ArchiveError::kNameNotPlain, "\"..\" is no plain file name", ".."},
  };
  for (const BrokenCase& c : cases) {
    BuiltArchive archive = BuildArchive(ThreeEntries());
    c.spoil(archive);
    const ArchiveTableResult read = Read(archive.bytes);
    EXPECT_EQ(read.problem.error, c.error) << c.what << ": " << read.problem.message;
    EXPECT_THAT(read.problem.message, HasSubstr(c.message)) << c.what;
    EXPECT_EQ(read.problem.entry, c.entry) << c.what;
  }
}

TEST(ArchiveTable, TellsLayoutsThatAreNotBackToBackApart) {
  const struct {
    const char* what;
    std::function<void(BuiltArchive&)> change;
    bool back_to_back;
  } cases[] = {
      {"as built", [](BuiltArchive&) {}, true},
      {"bytes after the last entry", [](BuiltArchive& a) { a.bytes += "tail"; }, false},
      {"a gap before the first entry",
       [](BuiltArchive& a) {
         // Three bytes go in at 78, so the offsets become 81, 85 and 87. p.offset still holds the
         // old value, and the records before 78 do not move.
         a.bytes.insert(a.placements[0].offset, "gap");
         for (const ArchivePlacement& p : a.placements) {
           PutBigEndian32(a.bytes, p.record_offset + 13, static_cast<std::uint32_t>(p.offset + 3));
         }
       },
       false},
      {"entries not in table order",
       [](BuiltArchive& a) {
         // C.CUT's six bytes first, then A.DOG's four, B.JAS's two stay last.
         const std::string a_bytes = a.bytes.substr(78, 4);
         // The offsets written below follow from this order: C.CUT 78 to 84, A.DOG 84 to 88, B.JAS
         // 88 to 90. No byte is unused or shared, yet back_to_back must be false, because it asks
         // for table order too.
         const std::string c_bytes = a.bytes.substr(84, 6);
         a.bytes = a.bytes.substr(0, 78) + c_bytes + a_bytes + a.bytes.substr(82, 2);
         PutBigEndian32(a.bytes, a.placements[2].record_offset + 13, 78);
         PutBigEndian32(a.bytes, a.placements[0].record_offset + 13, 84);
         PutBigEndian32(a.bytes, a.placements[1].record_offset + 13, 88);
       },
       false},
  };
  for (const auto& c : cases) {
    BuiltArchive archive = BuildArchive(ThreeEntries());
    c.change(archive);
    const ArchiveTableResult read = Read(archive.bytes);
    // A gap, a tail or another order is still valid: the reader accepts the archive and only
    // clears back_to_back.
    ASSERT_TRUE(read.ok()) << c.what << ": " << read.problem.message;
    EXPECT_EQ(read.table.back_to_back, c.back_to_back) << c.what;
  }
}

TEST(ArchiveTable, EmptyEntriesOverlapNothing) {
  ArchiveSpec spec;
  spec.files = {{"A", ""}, {"B", "bb"}, {"C", ""}, {"D", ""}};
  BuiltArchive archive = BuildArchive(spec);
  // An empty entry pointing into another one's bytes still shares none of them.
  PutBigEndian32(archive.bytes, archive.placements[3].record_offset + 13,
                 static_cast<std::uint32_t>(archive.placements[1].offset + 1));
  const ArchiveTableResult read = Read(archive.bytes);
  ASSERT_TRUE(read.ok()) << read.problem.message;
  // Header and four records take 99 bytes, so B holds 99 and 100. D now starts at 100 instead of
  // 101, where the entry before it ends, which is enough to lose back_to_back.
  EXPECT_FALSE(read.table.back_to_back);
  EXPECT_EQ(read.table.entries[0].size, 0u);
}

TEST(ArchiveTable, ReadsOnlyTheTableFromALongerStart) {
  const BuiltArchive built = BuildArchive(ThreeEntries());
  const std::string start = built.bytes.substr(0, 15 + 21 * 3);
  // The header's count of 3 gives 78, just what start holds. 14 bytes end before the count is
  // complete, which gives 0.
  EXPECT_EQ(ArchiveTableBytes(start), start.size());
  EXPECT_EQ(ArchiveTableBytes(start.substr(0, 14)), 0u);
  // The size of the whole file is passed apart from the bytes at hand, so entries are checked
  // against 90 though only 78 were read.
  const ArchiveTableResult read = ReadArchiveTable(start, built.bytes.size());
  ASSERT_TRUE(read.ok()) << read.problem.message;
  EXPECT_EQ(read.table.entries[2].End(), built.bytes.size());
  // The same start from a file too short for its entries.
  EXPECT_EQ(ReadArchiveTable(start, start.size()).problem.error, ArchiveError::kEntryOutsideFile);
}

}  // namespace
}  // namespace pemo
