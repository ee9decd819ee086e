/*
 * Checks the archive builder against the layout written out by hand: a 15-byte header, records of
 * 21 bytes sorted by name, then the file data without gaps. Building in memory and streaming must
 * give the same bytes.
 */
#include "tools/archive_builder/archive_builder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace pemo {
namespace {

std::uint32_t Word(const std::string& bytes, std::uint64_t at) {
  std::uint32_t value = 0;
  // Reads big-endian: 00 01 11 70 gives 70000. The cast keeps bytes from 0x80 up from turning
  // negative.
  for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

TEST(ArchiveBuilder, LaysTheArchiveOutAsTheGameDoes) {
  ArchiveSpec spec;
  spec.compression = 2;
  // Given out of order to show the sorting. C has a size but no bytes, and 70000 does not fit in
  // 16 bits.
  spec.files = {{"B.DOG", "bbb"}, {"A.JAS", "a"}, {"C", {}, 70000}};
  const BuiltArchive built = BuildArchive(spec);
  EXPECT_EQ(built.bytes.substr(0, 15), std::string("QTBLCEM10\0\0\0\x02\0\x03", 15));
  ASSERT_EQ(built.placements.size(), 3u);
  EXPECT_EQ(built.placements[0].name, "A.JAS");
  EXPECT_EQ(built.bytes.substr(15, 13), std::string("A.JAS\0\0\0\0\0\0\0\x01", 13));
  // Data starts at 15 + 63 = 78, so the files lie at 78, 79 and 82 and the archive ends at 70082.
  std::uint64_t next = 15 + 3 * 21;
  for (const ArchivePlacement& p : built.placements) {
    EXPECT_EQ(p.offset, next) << p.name;
    EXPECT_EQ(Word(built.bytes, p.record_offset + 13), p.offset);
    EXPECT_EQ(Word(built.bytes, p.record_offset + 17), p.size);
    next += p.size;
  }
  EXPECT_EQ(built.bytes.size(), next);
  EXPECT_EQ(built.bytes.substr(built.placements[1].offset, 3), "bbb");

  std::ostringstream streamed;
  const WrittenArchive written = WriteArchive(spec, streamed);
  EXPECT_TRUE(written.ok);
  EXPECT_EQ(streamed.str(), built.bytes);
  EXPECT_EQ(written.size, built.bytes.size());
}

TEST(ArchiveBuilder, StandInQueenJasCarriesTheVersionWhereTheGameChecksIt) {
  const std::string jas = StandInQueenJas(std::string("CGM10\0", 6));
  ASSERT_GT(jas.size(), 0x12484u + 6);
  EXPECT_EQ(jas.substr(0x12484, 6), std::string("CGM10\0", 6));
}

TEST(ArchiveBuilder, LargeArchivesHaveTheSizeAndCountAskedFor) {
  const ArchiveSpec spec = LargeArchiveSpec(2 << 20, 500);
  EXPECT_EQ(spec.files.size(), 500u);
  std::ostringstream out;
  const WrittenArchive written = WriteArchive(spec, out);
  // The 2097152 bytes include header and records.
  EXPECT_EQ(written.size, std::uint64_t{2} << 20);
  EXPECT_EQ(out.str().size(), std::uint64_t{2} << 20);
}

}  // namespace
}  // namespace pemo
