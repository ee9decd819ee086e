/*
 * The tests build small archives in memory, rebuild them with some entries replaced, and compare
 * the result with the source byte by byte or entry by entry. Most go through Rebuild, which reads
 * the table, feeds a memory source to RebuildArchive and hands back what reached the sink; Entry
 * then reads single files out of the result. The table has to come from the same bytes as the
 * source, since a source of another size is refused. Refusal cases run both CheckReplacements and
 * RebuildArchive on one table and expect the same error, with nothing written. The last two tests
 * repeat the work on real files, where a failure must leave the target and its folder as they
 * were.
 */
#include "archive/archive_rebuild.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "archive/game_archive.h"
#include "files/file_io.h"
#include "temp_dir.h"
#include "tools/archive_builder/archive_builder.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using test_support::WriteBytes;
using ::testing::HasSubstr;

// The length is given because the sixth byte is a NUL: built from the literal alone, the string
// would stop after the five visible characters.
const std::string kVersion("CEM10\0", 6);

// Uses EXPECT rather than ASSERT because ASSERT cannot return from a function that has a result.
// After a failed read the test therefore goes on with whatever table came back, and the first
// reported failure is the one to look at.
ArchiveTable TableOf(const std::string& bytes) {
  ArchiveTableResult read = ReadArchiveTable(bytes, bytes.size());
  EXPECT_TRUE(read.ok()) << read.problem.message;
  return std::move(read.table);
}

// The table is read from the same bytes that serve as the source, so the two agree in size. What
// the sink received is stored in out even when the rebuild fails, replacing the earlier contents,
// which lets a test reuse one string for several rebuilds.
RebuildResult Rebuild(const std::string& bytes, const std::vector<ArchiveReplacement>& replacements,
                      std::string& out) {
  MemorySource source(bytes);
  StringSink sink;
  RebuildResult result = RebuildArchive(TableOf(bytes), source, replacements, sink);
  out = sink.bytes();
  return result;
}

std::string Entry(const std::string& archive, const std::string& name) {
  MemorySource source(archive);
  const ArchiveTable table = TableOf(archive);
  const ArchiveEntry* entry = table.Find(name);
  if (entry == nullptr) return "<none>";
  return ReadEntryBytes(source, table, *entry).bytes;
}

// Only the text of two records changes. The talk key, the level count and the number of records
// stay those of the FAYE1.DOG entry, which is what the checks compare, so this file is accepted as
// its replacement.
std::string TranslatedFaye() {
  DogSpec spec = SampleDialogueSpec("FAYE1.DOG");
  spec.block1[0].text = "*01Bonjour. C'est bien ici, la capitainerie du port ?";
  spec.block2[1].text = "*23On loue les bateaux à la semaine.*24Les cartes ne sont pas à vendre.";
  return BuildDog(spec).bytes;
}

TEST(ArchiveRebuild, WithoutReplacementsTheBytesStayTheSame) {
  for (const ArchiveSpec& spec : {SampleArchiveSpec(), LargeArchiveSpec(3 << 20, 300)}) {
    const std::string bytes = BuildArchive(spec).bytes;
    std::string out;
    const RebuildResult result = Rebuild(bytes, {}, out);
    ASSERT_TRUE(result.ok()) << result.problem.message;
    EXPECT_EQ(result.size, bytes.size());
    // Compared inside EXPECT_TRUE so that a mismatch reports just false; EXPECT_EQ would print
    // both archives.
    EXPECT_TRUE(out == bytes);
  }
}

TEST(ArchiveRebuild, AReplacementOfAnyLengthMovesTheEntriesAfterIt) {
  const std::string bytes = BuildArchive(SampleArchiveSpec()).bytes;
  const std::string faye = TranslatedFaye();
  // The lengths run from empty to 100000 bytes, so later entries move both ways. The lower-case
  // name must find the same entry as the upper-case one. QUEEN.JAS keeps the archive's version and
  // only gains bytes at its end, because a replacement with another version is refused.
  const struct {
    const char* name;
    std::string replacement;
  } cases[] = {
      {"FAYE1.DOG", faye},
      {"faye1.dog", faye},
      {"QUEEN2.JAS", "A key.\r\n"},
      {"QUEEN2.JAS", ""},
      {"AQ0001.SB", std::string(100000, 'S')},
      {"QUEEN.JAS", StandInQueenJas(kVersion) + "longer"},
  };
  for (const auto& c : cases) {
    std::string out;
    const RebuildResult result = Rebuild(bytes, {{c.name, c.replacement}}, out);
    ASSERT_TRUE(result.ok()) << c.name << ": " << result.problem.message;
    EXPECT_EQ(result.size, out.size());
    const ArchiveTable before = TableOf(bytes);
    const ArchiveTable after = TableOf(out);
    EXPECT_TRUE(after.back_to_back) << c.name;
    EXPECT_EQ(after.header, before.header);
    ASSERT_EQ(after.entries.size(), before.entries.size());
    // Table records are 21 bytes long. The first 13 must survive a rebuild, while the offset that
    // starts at byte 13 may change. For entry 2 the compared bytes are 42 to 54 of the raw table.
    for (std::size_t i = 0; i < after.entries.size(); ++i) {
      const std::string& name = before.entries[i].name;
      EXPECT_EQ(after.entries[i].name, name);
      // The name field and the bundle byte as they were.
      EXPECT_EQ(after.raw_table.substr(i * 21, 13), before.raw_table.substr(i * 21, 13));
      // The replaced entry is recognized by its address in the table, not by comparing names, so
      // the case "faye1.dog" marks the entry stored as FAYE1.DOG.
      const bool replaced = after.Find(c.name) == &after.entries[i];
      EXPECT_EQ(Entry(out, name), replaced ? c.replacement : Entry(bytes, name))
          << c.name << " / " << name;
    }
  }
}

TEST(ArchiveRebuild, ReplacesSeveralEntriesAtOnce) {
  const std::string bytes = BuildArchive(SampleArchiveSpec()).bytes;
  DogSpec smug_spec = SampleDialogueSpec("SMUG1.DOG");
  smug_spec.block1[0].text = "*01Psst. Un perroquet ?";
  const std::string smug = BuildDog(smug_spec).bytes;
  std::string out;
  // The replacements are not in name order, and they both grow and shrink entries; each must still
  // land in the entry it names. EXAMPLE1.DOG stands for the entries left alone.
  ASSERT_TRUE(Rebuild(bytes,
                      {{"SMUG1.DOG", smug}, {"AQ0001.SB", "x"}, {"FAYE1.DOG", TranslatedFaye()}},
                      out)
                  .ok());
  EXPECT_EQ(Entry(out, "SMUG1.DOG"), smug);
  EXPECT_EQ(Entry(out, "AQ0001.SB"), "x");
  EXPECT_EQ(Entry(out, "FAYE1.DOG"), TranslatedFaye());
  EXPECT_EQ(Entry(out, "EXAMPLE1.DOG"), Entry(bytes, "EXAMPLE1.DOG"));
}

TEST(ArchiveRebuild, ALayoutWithGapsStaysUnlessAnEntryIsReplaced) {
  BuiltArchive built = BuildArchive(SampleArchiveSpec());
  // The inserted text is 28 bytes long and goes in front of the third entry's data. That entry and
  // those after it now start 28 bytes later, so the loop adds 28 to the offsets in their table
  // records. The placements still hold the offsets from before the insertion.
  built.bytes.insert(built.placements[2].offset, "unused bytes between entries");
  for (std::size_t i = 2; i < built.placements.size(); ++i) {
    PutBigEndian32(built.bytes, built.placements[i].record_offset + 13,
                   static_cast<std::uint32_t>(built.placements[i].offset + 28));
  }
  built.bytes += "and after them";
  std::string out;
  ASSERT_TRUE(Rebuild(built.bytes, {}, out).ok());
  EXPECT_EQ(out, built.bytes) << "with nothing replaced, the gaps stay";
  // The replacement is the entry's own content, so nothing but the layout can differ. Naming one
  // entry is enough to have the archive packed again: the result equals the archive as it was
  // before the gap and the trailing bytes were added.
  const std::string faye = Entry(built.bytes, "FAYE1.DOG");
  ASSERT_TRUE(Rebuild(built.bytes, {{"FAYE1.DOG", faye}}, out).ok());
  EXPECT_EQ(out, BuildArchive(SampleArchiveSpec()).bytes);
}

// One refusal: an optional change to the source archive, the replacements asked for, and the
// problem expected. The change is made to the spec before the archive is built, so the table and
// the data stay consistent with each other.
struct RefusedCase {
  const char* what;
  std::function<void(ArchiveSpec&)> change_source;  // may be empty
  std::vector<ArchiveReplacement> replacements;
  ArchiveError error;
  // The entry the problem must name, empty when the fault lies in the archive's version and not in
  // one entry.
  const char* entry;
  // A part of the expected message, not the whole of it.
  const char* message;
};

std::string CutShortDog() {
  DogSpec spec = SampleDialogueSpec("FAYE1.DOG");
  spec.tail = "\x09only";  // a last record longer than the bytes left
  return BuildDog(spec).bytes;
}

// Everything but the level count stays that of FAYE1.DOG. With 18 the complaint must be about room
// in the game, not about differing from the entry's 2 levels, so that limit is reported first.
std::string DogWithLevels(int levels) {
  DogSpec spec = SampleDialogueSpec("FAYE1.DOG");
  spec.level_count = static_cast<std::int16_t>(levels);
  return BuildDog(spec).bytes;
}

std::string DogWithCutscene(const std::string& name) {
  DogSpec spec = SampleDialogueSpec("FAYE1.DOG");
  spec.cutscene.text = name;
  return BuildDog(spec).bytes;
}

// FAYE1.DOG, translated, and then changed as no translation changes it.
std::string FayeChanged(const std::function<void(DogSpec&)>& change) {
  DogSpec spec = SampleDialogueSpec("FAYE1.DOG");
  // The text changes first, so that the file already differs from the entry as a translation does.
  // The caller's change is applied last and is the one difference that should cause the refusal.
  spec.block1[0].text = "*01Bonjour.";
  change(spec);
  return BuildDog(spec).bytes;
}

// Half of a valid file: its beginning is still a dialogue file, so the expected message tells
// where reading stopped rather than that the format is wrong.
std::string TruncatedDog() {
  std::string bytes = TranslatedFaye();
  bytes.resize(bytes.size() / 2);
  return bytes;
}

// The version stands both in the archive's own field and inside QUEEN.JAS. Both are set together,
// since a source where they differ is refused for that reason before an unknown version could be
// reported.
void SetVersion(ArchiveSpec& spec, const std::string& version) {
  spec.version = version;
  for (ArchiveFile& file : spec.files) {
    if (file.name == "QUEEN.JAS") file.bytes = StandInQueenJas(version);
  }
}

TEST(ArchiveRebuild, RefusesWhatTheGameWouldNotRunNamingTheEntry) {
  std::string other_version = StandInQueenJas(kVersion);
  // One byte changes and the length stays, so this case reaches the comparison of versions; the
  // replacement "short" covers the file that is too small to hold one.
  other_version[0x12485] = 'F';
  const std::vector<RefusedCase> cases = {
      {"an entry the archive lacks",
       {},
       {{"NEW.DOG", TranslatedFaye()}},
       ArchiveError::kUnknownEntry,
       "NEW.DOG",
       "no entry NEW.DOG"},
      {"one entry twice",
       {},
       {{"FAYE1.DOG", TranslatedFaye()}, {"Faye1.Dog", TranslatedFaye()}},
       ArchiveError::kReplacedTwice,
       "FAYE1.DOG",
       "two replacements"},
      {"not a dialogue file",
       {},
       {{"FAYE1.DOG", "plain text"}},
       ArchiveError::kBadDialogueFile,
       "FAYE1.DOG",
       "not a dialogue file"},
      {"a dialogue file cut in two",
       {},
       {{"FAYE1.DOG", TruncatedDog()}},
       ArchiveError::kBadDialogueFile,
       "FAYE1.DOG",
       "stops at offset"},
      {"a dialogue file ending inside a record",
       {},
       {{"SMUG1.DOG", CutShortDog()}},
       ArchiveError::kBadDialogueFile,
       "SMUG1.DOG",
       "does not read it to the end"},
      {"more levels than the game has room for",
       {},
       {{"FAYE1.DOG", DogWithLevels(18)}},
       ArchiveError::kBadDialogueFile,
       "FAYE1.DOG",
       "18 levels"},
      {"a cutscene name the game stops on",
       {},
       {{"FAYE1.DOG", DogWithCutscene("c02b_a_longer_name.CUT")}},
       ArchiveError::kBadDialogueFile,
       "FAYE1.DOG",
       "20"},
      {"another conversation's dialogue file",
       {},
       {{"FAYE1.DOG", FayeChanged([](DogSpec& spec) { spec.talk_key = 7; })}},
       ArchiveError::kBadDialogueFile,
       "FAYE1.DOG",
       "FAYE1.DOG: the file's talk key is 7 where the entry's is 66: it is the dialogue file of "
       "another conversation"},
      {"a dialogue file of other levels",
       {},
       {{"FAYE1.DOG", FayeChanged([](DogSpec& spec) { spec.level_count = 3; })}},
       ArchiveError::kBadDialogueFile,
       "FAYE1.DOG",
       "the file has 3 levels where the entry has 2: it is the dialogue file of another "
       "conversation, or of another version of it"},
      {"a protagonist's line more",
       {},
       {{"FAYE1.DOG",
         FayeChanged([](DogSpec& spec) { spec.block1.push_back(spec.block1.back()); })}},
       ArchiveError::kBadDialogueFile,
       "FAYE1.DOG",
       "the file has 4 records of the protagonist's lines where the entry has 3"},
      {"an answer fewer",
       {},
       {{"FAYE1.DOG", FayeChanged([](DogSpec& spec) { spec.block2.pop_back(); })}},
       ArchiveError::kBadDialogueFile,
       "FAYE1.DOG",
       "the file has 1 record of the other character's lines where the entry has 2"},
      {"QUEEN.JAS of another version",
       {},
       {{"QUEEN.JAS", other_version}},
       ArchiveError::kGameWouldStop,
       "QUEEN.JAS",
       "the game stops when they differ"},
      {"QUEEN.JAS too short for its version",
       {},
       {{"QUEEN.JAS", "short"}},
       ArchiveError::kGameWouldStop,
       "QUEEN.JAS",
       "too short"},
      {"a source whose versions differ",
       [](ArchiveSpec& spec) { spec.version = std::string("CEM11\0", 6); },
       {},
       ArchiveError::kGameWouldStop,
       "QUEEN.JAS",
       "\"CEM11\\x00\""},
      {"a source without QUEEN.JAS",
       [](ArchiveSpec& spec) {
         std::erase_if(spec.files, [](const ArchiveFile& f) { return f.name == "QUEEN.JAS"; });
       },
       {},
       ArchiveError::kGameWouldStop,
       "QUEEN.JAS",
       "no QUEEN.JAS"},
      {"a version of no release",
       [](ArchiveSpec& spec) { SetVersion(spec, std::string("XEM10\0", 6)); },
       {},
       ArchiveError::kGameWouldStop,
       "",
       "XEM10"},
      {"a version of no language",
       [](ArchiveSpec& spec) { SetVersion(spec, std::string("CXM10\0", 6)); },
       {},
       ArchiveError::kGameWouldStop,
       "",
       "CXM10"},
  };
  for (const RefusedCase& c : cases) {
    ArchiveSpec spec = SampleArchiveSpec();
    // Calling an empty std::function throws, so cases that leave the source alone must skip this
    // call.
    if (c.change_source) c.change_source(spec);
    const std::string bytes = BuildArchive(spec).bytes;
    MemorySource source(bytes);
    const ArchiveTable table = TableOf(bytes);
    // The check can be run alone, before any output exists. RebuildArchive is then called with the
    // same table, source and replacements and must come to the same error without relying on the
    // caller to have checked.
    const ArchiveProblem checked = CheckReplacements(table, source, c.replacements);
    EXPECT_EQ(checked.error, c.error) << c.what << ": " << checked.message;
    EXPECT_EQ(checked.entry, c.entry) << c.what;
    EXPECT_THAT(checked.message, HasSubstr(c.message)) << c.what;
    StringSink sink;
    const RebuildResult rebuilt = RebuildArchive(table, source, c.replacements, sink);
    EXPECT_EQ(rebuilt.problem.error, c.error) << c.what;
    EXPECT_EQ(sink.bytes(), "") << c.what << ": nothing is written before the checks pass";
  }
}

TEST(ArchiveRebuild, AcceptsEveryReleaseAndLanguageTheGameKnows) {
  for (const char* version :
       {"CEM10", "PE100", "aGM10", "CFM10", "CHM10", "CIM10", "CSM10", "CgM10", "CRM10"}) {
    ArchiveSpec spec = SampleArchiveSpec();
    // Appends the NUL that completes the five visible characters to the six bytes of a version.
    // SetVersion puts it in both places, so that only acceptance of the version itself is tested.
    SetVersion(spec, std::string(version) + '\0');
    const std::string bytes = BuildArchive(spec).bytes;
    std::string out;
    const RebuildResult result = Rebuild(bytes, {{"FAYE1.DOG", TranslatedFaye()}}, out);
    EXPECT_TRUE(result.ok()) << version << ": " << result.problem.message;
  }
}

TEST(ArchiveRebuild, ASourceChangedSinceItsTableWasReadIsNotCopied) {
  const std::string bytes = BuildArchive(SampleArchiveSpec()).bytes;
  const ArchiveTable table = TableOf(bytes);
  // The entries are still where the table says and hold the same bytes; the size alone tells that
  // the source is not the one the table was read from.
  const std::string longer = bytes + "x";
  MemorySource source(longer);
  StringSink sink;
  EXPECT_EQ(RebuildArchive(table, source, {}, sink).problem.error, ArchiveError::kArchiveChanged);
}

// A sink with limited room. A write either fits as a whole and reduces the room, or is refused
// whole and leaves the room unchanged. An empty optional means success; a string is the reason
// that must reach the rebuild's message.
class FailingSink final : public ByteSink {
 public:
  explicit FailingSink(std::size_t room) : room_(room) {}
  std::optional<std::string> Write(std::string_view bytes) override {
    if (bytes.size() > room_) return std::string("No space left on device");
    room_ -= bytes.size();
    return std::nullopt;
  }

 private:
  std::size_t room_;
};

TEST(ArchiveRebuild, AWriteFailureEndsTheRebuildWithItsReason) {
  const std::string bytes = BuildArchive(SampleArchiveSpec()).bytes;
  // Without replacements the output is exactly as long as the source, so even room for all but one
  // byte has to fail. The other sizes make the failure come at the first byte or soon after the
  // start.
  for (const std::size_t room : {std::size_t{0}, std::size_t{20}, bytes.size() - 1}) {
    MemorySource source(bytes);
    FailingSink sink(room);
    const RebuildResult result = RebuildArchive(TableOf(bytes), source, {}, sink);
    EXPECT_EQ(result.problem.error, ArchiveError::kCannotWrite) << room;
    EXPECT_THAT(result.problem.message, HasSubstr("No space left on device"));
  }
}

TEST(ArchiveRebuild, ProgressRisesToTheWholeSize) {
  const std::string bytes = BuildArchive(LargeArchiveSpec(5 << 20, 40)).bytes;
  MemorySource source(bytes);
  StringSink sink;
  std::uint64_t last = 0;
  int calls = 0;
  const std::vector<ArchiveReplacement> faye = {{"FAYE1.DOG", TranslatedFaye()}};
  const RebuildResult result = RebuildArchive(
      TableOf(bytes), source, faye, sink, [&](std::uint64_t done, std::uint64_t total) {
        EXPECT_GE(done, last);
        // Since total appears on both sides, this holds only when done equals the number of bytes
        // already in the sink. With 40 of 100 bytes done, the sink must hold 40. Progress
        // therefore has to be reported after the write it counts, not before.
        EXPECT_EQ(total, sink.bytes().size() + (total - done));
        last = done;
        ++calls;
      });
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(last, result.size);
  // A single report at the end would satisfy the checks above; at least five calls are required.
  EXPECT_GT(calls, 4);
}

TEST(ArchiveRebuildFile, WritesTheNewArchiveAndMayReplaceItsSource) {
  TempDir dir;
  const std::string bytes = BuildArchive(SampleArchiveSpec()).bytes;
  WriteBytes(dir.path() / "queen.1c", bytes);
  const std::vector<ArchiveReplacement> faye = {{"FAYE1.DOG", TranslatedFaye()}};
  std::string expected;
  // The in-memory rebuild supplies the expected bytes, so the file version is tested only for what
  // it adds: reading the source, writing the target and cleaning up.
  ASSERT_TRUE(Rebuild(bytes, faye, expected).ok());

  const RebuildResult copy = RebuildArchiveFile(dir.File("queen.1c"), dir.File("new.1c"), faye);
  ASSERT_TRUE(copy.ok()) << copy.problem.message;
  EXPECT_EQ(ReadFileBytes(dir.File("new.1c")).bytes, expected);
  EXPECT_EQ(ReadFileBytes(dir.File("queen.1c")).bytes, bytes);

  // Source and target are the same path here. The source has to be read in full before its content
  // is lost, and the result must equal the one written to a separate file.
  const RebuildResult same = RebuildArchiveFile(dir.File("queen.1c"), dir.File("queen.1c"), faye);
  ASSERT_TRUE(same.ok()) << same.problem.message;
  EXPECT_EQ(same.size, expected.size());
  EXPECT_EQ(ReadFileBytes(dir.File("queen.1c")).bytes, expected);
  // A default-constructed directory iterator marks the end, so this counts the folder's entries:
  // queen.1c and new.1c. A temporary file left behind would make it three.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(ArchiveRebuildFile, AFailureLeavesTheTargetAsItWas) {
  TempDir dir;
  const std::string bytes = BuildArchive(SampleArchiveSpec()).bytes;
  WriteBytes(dir.path() / "queen.1c", bytes);
  WriteBytes(dir.path() / "old.1c", "previous archive");
  WriteBytes(dir.path() / "not-an-archive", "AmBk");
  fs::create_directory(dir.path() / "folder");
  // The first three cases aim at old.1c, whose content is compared after the loop. The other two
  // have targets that cannot be written: an existing folder, and a path whose parent folder does
  // not exist.
  const struct {
    const char* what;
    std::string source;
    std::string target;
    std::vector<ArchiveReplacement> replacements;
    ArchiveError error;
  } cases[] = {
      {"refused",
       dir.File("queen.1c"),
       dir.File("old.1c"),
       {{"NEW.DOG", "x"}},
       ArchiveError::kUnknownEntry},
      {"no source", dir.File("missing.1c"), dir.File("old.1c"), {}, ArchiveError::kCannotRead},
      {"not an archive",
       dir.File("not-an-archive"),
       dir.File("old.1c"),
       {},
       ArchiveError::kNotArchive},
      {"a folder as target",
       dir.File("queen.1c"),
       dir.File("folder"),
       {},
       ArchiveError::kCannotWrite},
      {"no such folder",
       dir.File("queen.1c"),
       dir.File("none/new.1c"),
       {},
       ArchiveError::kCannotWrite},
  };
  for (const auto& c : cases) {
    const RebuildResult result = RebuildArchiveFile(c.source, c.target, c.replacements);
    EXPECT_EQ(result.problem.error, c.error) << c.what << ": " << result.problem.message;
  }
  EXPECT_EQ(ReadFileBytes(dir.File("old.1c")).bytes, "previous archive");
  // The four are queen.1c, old.1c, not-an-archive and folder. Neither a temporary file nor the
  // folder "none" may have been created. The iterator does not descend, so the inside of folder is
  // not counted.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 4);
}

}  // namespace
}  // namespace pemo
