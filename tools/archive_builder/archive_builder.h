// Builds game archives from a description, laid out the way the game's own archive is: the
// header, the table sorted by name, the entries back to back. Tests, fuzz seeds, the benchmark
// and the sample archive are made with it; it shares no code with the program's archive reader,
// so it can check it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "tools/dog_builder/dog_builder.h"
#include "tools/gametext_builder/gametext_builder.h"

namespace pemo {

struct ArchiveFile {
  std::string name;
  std::string bytes;
  // When not 0: the entry holds this many made-up bytes instead, made while they are written, so
  // that a large archive never has to be held in memory.
  std::uint64_t filler_size = 0;

  std::uint64_t Size() const { return filler_size != 0 ? filler_size : bytes.size(); }
};

struct ArchiveSpec {
  std::string version{"CEM10\0", 6};  // 6 bytes, written as they stand
  std::uint8_t floppy = 0;
  std::uint8_t demo = 0;
  std::uint8_t compression = 0;
  std::vector<ArchiveFile> files;
  bool sort_names = true;  // off: the table keeps the order of files

  // Raw overrides, for archives that are broken on purpose.
  std::optional<std::string> magic;
  std::optional<std::uint16_t> entry_count;
};

// Where an entry ended up, for tests that break a table on purpose.
struct ArchivePlacement {
  std::string name;
  std::uint64_t record_offset = 0;  // of its 21 bytes in the table
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
};

struct BuiltArchive {
  std::string bytes;
  std::vector<ArchivePlacement> placements;  // in table order
};

BuiltArchive BuildArchive(const ArchiveSpec& spec);

// Streams the archive to out and returns the placements; false in `ok` when out failed.
struct WrittenArchive {
  bool ok = false;
  std::uint64_t size = 0;
  std::vector<ArchivePlacement> placements;
};
WrittenArchive WriteArchive(const ArchiveSpec& spec, std::ostream& out);

// Overwrites a 32-bit big-endian number of bytes, for offsets and sizes set on purpose.
void PutBigEndian32(std::string& bytes, std::uint64_t at, std::uint32_t value);

// A stand-in for the game's QUEEN.JAS: an object table (GameShapedObjects unless given) and
// made-up bytes, with version at offset 0x12484, where the game checks it.
std::string StandInQueenJas(const std::string& version);
std::string StandInQueenJas(const std::string& version, const ObjectTableSpec& objects);

// A handful of entries: three dialogue files (one the character table does not list), a
// stand-in QUEEN.JAS matching the version, the strings file, a cutscene and a credits file
// (tools/gametext_builder) and a speech entry.
ArchiveSpec SampleArchiveSpec();

// The sample with two more conversations, FAYE2.DOG and SMUG2.DOG, that repeat lines of FAYE1.DOG,
// SMUG1.DOG and each other (the same text with its codes: "*05Hello again." three times) and
// name a character of the game ("Faye Russell"), for the repeats, the memory and the glossary.
ArchiveSpec RepeatsArchiveSpec();

// The sample grown to about total_size bytes by made-up entries, entry_count entries in all,
// like the game's archive (54 MB in 7,671 entries).
ArchiveSpec LargeArchiveSpec(std::uint64_t total_size, int entry_count);

// An invented archive of the game's shape: 73 dialogue files of the game's shape
// (tools/dog_builder), QUEEN.JAS, and all the other text (tools/gametext_builder) of 304 entries,
// 377 entries that hold text, some 4,900 messages and strings; and, as the game's archive has
// them, the speech files of each conversation and cutscene beside it and the rooms' pictures and
// sounds: 7,671 entries, 54 MB, made-up bytes but for the text.
ArchiveSpec GameShapedArchiveSpec();

// The dialogue files of the sample, by name.
DogSpec SampleDialogueSpec(const std::string& name);

// A conversation of the game's shape whose lines the game voices, BOB1.DOG: talk key 6, the
// protagonist's opening line (id 0) and options, one of them repeating an id, the record the
// reader takes into block 1 after them (id 0), the other character's lines (an empty one, a
// repeated id, codes alone, a segment before *GD), the cutscene name and the two "talked before"
// lines with a third after them.
DogSpec VoicedDialogueSpec();
// A cutscene C70D.CUT whose sentences are spoken, empty, "*" alone, before *GD and *GM.
CutsceneSpec VoicedCutsceneSpec();

// The game's voice in small: BOB1.DOG, C70D.CUT and a strings file of the game's layout
// (description 1 "A rusty key.", reply 15 "*01I can't do that."), with speech entries of clip's
// bytes under the names the game plays for most of their segments (some missing, as in the game)
// and a few it never plays, and the header's compression MP3.
ArchiveSpec VoicedArchiveSpec(const std::string& clip);

}  // namespace pemo
