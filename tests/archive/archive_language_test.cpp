// An archive's language letter, set in the header and in QUEEN.JAS together.
#include "archive/archive_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/game_archive.h"
#include "archive/game_checks.h"
#include "files/file_io.h"
#include "temp_dir.h"
#include "tools/archive_builder/archive_builder.h"

namespace pemo {
namespace {

using test_support::TempDir;
using test_support::WriteBytes;

// EXPECT_TRUE is used because gtest's ASSERT macros need a void function. A member of a local is
// not moved on return by itself, hence std::move.
ArchiveTable TableOf(const std::string& bytes) {
  ArchiveTableResult read = ReadArchiveTable(bytes, bytes.size());
  EXPECT_TRUE(read.ok()) << read.problem.message;
  return std::move(read.table);
}

std::string Entry(const std::string& archive, const std::string& name) {
  MemorySource source(archive);
  const ArchiveTable table = TableOf(archive);
  const ArchiveEntry* entry = table.Find(name);
  if (entry == nullptr) return "<none>";
  return ReadEntryBytes(source, table, *entry).bytes;
}

// substr throws when the entry is shorter than the offset, so this needs a QUEEN.JAS long enough
// to hold its version.
std::string JasVersion(const std::string& archive) {
  return Entry(archive, "QUEEN.JAS").substr(kJasVersionOffset, kArchiveVersionSize);
}

// Each pass starts from the untouched source and overwrites the same out.1c, so no letter builds
// on the one before.
TEST(ArchiveLanguage, TheRebuiltArchiveCarriesTheLetterInBothPlaces) {
  TempDir dir;
  const std::string source = dir.File("queen.1c");
  const std::string original = BuildArchive(SampleArchiveSpec()).bytes;
  WriteBytes(source, original);
  for (const char letter : {'E', 'F', 'G', 'I', 'S', 'g', 'R', 'H'}) {
    SCOPED_TRACE(letter);
    const std::string target = dir.File("out.1c");
    const RebuildResult result =
        RebuildArchiveFile(source, target, {}, {}, WriteDurability::kCached, letter);
    ASSERT_TRUE(result.ok()) << result.problem.message;
    const FileReadResult written = ReadFileBytes(target);
    ASSERT_TRUE(written.ok);
    // The length 4 keeps the NUL: for 'F' this makes the six bytes CFM10 and a NUL.
    const std::string version = std::string("C") + letter + std::string("M10\0", 4);
    EXPECT_EQ(std::string(TableOf(written.bytes).Version()), version);
    EXPECT_EQ(JasVersion(written.bytes), version);
    // Everything else of QUEEN.JAS and every other entry is as it was.
    std::string jas = Entry(written.bytes, "QUEEN.JAS");
    // Putting back 'E', the source's letter, undoes the one byte that may differ.
    jas[kJasVersionOffset + kVersionLanguageIndex] = 'E';
    EXPECT_EQ(jas, Entry(original, "QUEEN.JAS"));
    EXPECT_EQ(Entry(written.bytes, "FAYE1.DOG"), Entry(original, "FAYE1.DOG"));
    if (letter == 'E') {
      EXPECT_EQ(written.bytes, original);  // the source's own letter
    }
  }
}

TEST(ArchiveLanguage, AReplacedQueenJasTakesTheLetterToo) {
  const std::string original = BuildArchive(SampleArchiveSpec()).bytes;
  MemorySource source(original);
  ArchiveTable table = TableOf(original);
  std::string jas = Entry(original, "QUEEN.JAS");
  jas += "more";
  std::vector<ArchiveReplacement> replacements = {{"queen.jas", jas}};
  ASSERT_TRUE(SetArchiveLanguage(table, source, replacements, 'E').ok());  // the same letter
  ASSERT_TRUE(SetArchiveLanguage(table, source, replacements, 'R').ok());
  // The lower-case queen.jas is matched to the entry and its bytes are edited in place; a second
  // replacement for it would be refused as a duplicate.
  ASSERT_EQ(replacements.size(), 1u);
  EXPECT_EQ(replacements[0].bytes.substr(kJasVersionOffset, 2), "CR");
  EXPECT_EQ(replacements[0].bytes.substr(jas.size() - 4), "more");
  EXPECT_EQ(ArchiveLanguageLetter(table), 'R');
  // Passes only when the table's version and the replacement's agree, so the letter must have
  // changed in both.
  EXPECT_TRUE(CheckReplacements(table, source, replacements).ok());
}

TEST(ArchiveLanguage, LettersTheGameDoesNotKnowAndShortVersionEntriesChangeNothing) {
  const std::string original = BuildArchive(SampleArchiveSpec()).bytes;
  MemorySource source(original);
  ArchiveTable table = TableOf(original);
  std::vector<ArchiveReplacement> replacements;
  for (const char letter : {'e', 'X', '\0'}) {
    EXPECT_EQ(SetArchiveLanguage(table, source, replacements, letter).error,
              ArchiveError::kGameWouldStop);
  }
  replacements.push_back({"QUEEN.JAS", "too short"});
  // A known letter now, but the replacement has no room for a version. The call must fail before
  // it touches the table, or the header would say 'g' while QUEEN.JAS did not.
  EXPECT_EQ(SetArchiveLanguage(table, source, replacements, 'g').error,
            ArchiveError::kGameWouldStop);
  EXPECT_EQ(ArchiveLanguageLetter(table), 'E');
  EXPECT_EQ(replacements[0].bytes, "too short");
}

}  // namespace
}  // namespace pemo
