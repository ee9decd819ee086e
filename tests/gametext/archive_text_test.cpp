#include "gametext_translation/archive_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "archive/byte_source.h"
#include "tools/archive_builder/archive_builder.h"
#include "tools/gametext_builder/gametext_builder.h"

namespace pemo {
namespace {

// Text entries side by side, and others far apart behind a large entry between them: each is
// read whole and exactly, whether with its neighbours or alone.
TEST(ArchiveText, EntriesReadTogetherOrAloneAreTheEntriesBytes) {
  ArchiveSpec spec;
  std::vector<GeneratedEntry> entries = GameShapedTextEntries();
  entries.resize(12);
  for (const GeneratedEntry& entry : entries) spec.files.push_back({entry.name, entry.bytes});
  // Sorted by name: a filler stands between the C0... cutscenes and CREDIT1.CRD.
  spec.files.push_back({"CAAA.BIN", {}, 200000});
  entries.push_back({"CREDIT1.CRD", BuildCreditsFile(GameShapedCredits(1))});
  spec.files.push_back({entries.back().name, entries.back().bytes});
  spec.files.push_back({"DAAA.BIN", {}, 200000});  // and QUEEN2.JAS stands alone
  const std::string bytes = BuildArchive(spec).bytes;
  MemorySource source(bytes);
  const ArchiveTableResult table = ReadArchiveTable(source);
  ASSERT_TRUE(table.ok()) << table.problem.message;

  std::vector<std::string> names = GameTextEntryNames(table.table);
  ASSERT_EQ(names.size(), entries.size());
  names.push_back("NONE.CUT");
  const std::vector<GameTextReadResult> read = ReadArchiveTexts(source, table.table, names);
  ASSERT_EQ(read.size(), names.size());
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    ASSERT_TRUE(read[i].ok()) << read[i].error.Message();
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const GeneratedEntry& e) { return e.name == names[i]; });
    ASSERT_NE(entry, entries.end());
    EXPECT_EQ(read[i].text->bytes, entry->bytes);
    EXPECT_EQ(read[i].text->name, names[i]);
  }
  ASSERT_FALSE(read.back().ok());
  EXPECT_EQ(read.back().error.kind, GameTextErrorKind::kCannotRead);
  EXPECT_EQ(read.back().error.file, "NONE.CUT");
}

}  // namespace
}  // namespace pemo
