/*
 * Turns an ArchiveSpec into archive bytes and supplies ready-made specs for small, repeating,
 * voiced and game-sized archives. WriteArchive does the layout: it orders the files, builds the
 * header and the 21-byte records in memory while adding up offsets, then streams the contents in
 * that same order. BuildArchive runs it into a string. The spec functions take dialogue from
 * dog_builder and other text from gametext_builder; where content does not matter they give an
 * entry a size, and Filler makes its bytes during writing.
 */
#include "tools/archive_builder/archive_builder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ostream>
#include <sstream>

#include "tools/gametext_builder/gametext_builder.h"

namespace pemo {
namespace {

constexpr std::uint64_t kJasVersionAt = 0x12484;

void Put16(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value >> 8);
  out += static_cast<char>(value & 0xFF);
}

void Put32(std::string& out, std::uint64_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// Made-up bytes that differ from entry to entry, so that a copy that mixes entries up shows.
class Filler {
 public:
  explicit Filler(const std::string& name) {
    for (const char c : name) state_ = state_ * 131 + static_cast<unsigned char>(c);
    // A xorshift state of 0 would stay 0 and give nothing but zero bytes.
    if (state_ == 0) state_ = 1;
  }
  // The state carries on between calls, so filling in several pieces gives the same bytes as one
  // call for the whole size.
  void Fill(char* out, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      state_ ^= state_ << 13;
      state_ ^= state_ >> 7;
      state_ ^= state_ << 17;
      out[i] = static_cast<char>(state_ >> 24);
    }
  }

 private:
  std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace

WrittenArchive WriteArchive(const ArchiveSpec& spec, std::ostream& out) {
  std::vector<const ArchiveFile*> files;
  for (const ArchiveFile& file : spec.files) files.push_back(&file);
  if (spec.sort_names) {
    std::stable_sort(files.begin(), files.end(),
                     [](const ArchiveFile* a, const ArchiveFile* b) { return a->name < b->name; });
  }

  std::string head = spec.magic.value_or("QTBL");
  std::string version = spec.version;
  version.resize(6, '\0');
  head += version;
  head += static_cast<char>(spec.floppy);
  head += static_cast<char>(spec.demo);
  head += static_cast<char>(spec.compression);
  // An override changes just this number; every file still gets its record and contents. Without
  // one, the count is taken modulo 65536.
  Put16(head, spec.entry_count.value_or(static_cast<std::uint16_t>(files.size())));

  WrittenArchive written;
  // The first entry starts right after the table: with a 4-byte magic and 2 files, at 15 + 21 * 2
  // = 57. Using head.size() keeps this right for a magic of another length.
  std::uint64_t offset = head.size() + 21 * files.size();
  for (const ArchiveFile* file : files) {
    // Made before the record is appended, while head.size() is still where the record begins. It
    // keeps the full name, though the table holds at most 12 bytes of it.
    ArchivePlacement placement{file->name, head.size(), offset, file->Size()};
    std::string name = file->name;
    name.resize(12, '\0');
    head += name;
    head += '\x01';
    Put32(head, offset);
    Put32(head, file->Size());
    offset += file->Size();
    written.placements.push_back(placement);
  }
  out.write(head.data(), static_cast<std::streamsize>(head.size()));
  std::vector<char> block(1 << 16);
  for (const ArchiveFile* file : files) {
    // The same test as in ArchiveFile::Size(), so that the bytes written match the size in the
    // table.
    if (file->filler_size == 0) {
      out.write(file->bytes.data(), static_cast<std::streamsize>(file->bytes.size()));
      continue;
    }
    Filler filler(file->name);
    for (std::uint64_t left = file->filler_size; left > 0;) {
      const std::size_t piece =
          static_cast<std::size_t>(std::min<std::uint64_t>(left, block.size()));
      filler.Fill(block.data(), piece);
      out.write(block.data(), static_cast<std::streamsize>(piece));
      left -= piece;
    }
  }
  written.size = offset;
  // A buffered stream can still fail when it is flushed, so a caller writing to a file must check
  // it again after closing.
  written.ok = static_cast<bool>(out);
  return written;
}

BuiltArchive BuildArchive(const ArchiveSpec& spec) {
  std::ostringstream out;
  WrittenArchive written = WriteArchive(spec, out);
  return {out.str(), std::move(written.placements)};
}

// The caller must make sure that at + 4 <= bytes.size(). In a table record the offset field is at
// record_offset + 13 and the size at record_offset + 17: for a first record at 15, at 28 and 32.
void PutBigEndian32(std::string& bytes, std::uint64_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    bytes[at + static_cast<std::uint64_t>(i)] = static_cast<char>(value >> (24 - 8 * i) & 0xFF);
  }
}

std::string StandInQueenJas(const std::string& version) {
  return StandInQueenJas(version, GameShapedObjects());
}

std::string StandInQueenJas(const std::string& version, const ObjectTableSpec& objects) {
  // 74,884 bytes before the version, 6 for it and 58 after. The filler goes in first, as the table
  // and version overwrite parts of it.
  std::string bytes(kJasVersionAt + 6 + 58, '\0');
  Filler("QUEEN.JAS").Fill(bytes.data(), bytes.size());
  const std::string table = BuildObjectTable(objects);
  // Replaces as many bytes as it inserts, so the version's offset does not move; a table that
  // would reach past that offset is cut there.
  bytes.replace(0, std::min(table.size(), kJasVersionAt), table, 0, kJasVersionAt);
  std::string six = version;
  six.resize(6, '\0');
  bytes.replace(kJasVersionAt, 6, six);
  return bytes;
}

DogSpec SampleDialogueSpec(const std::string& name) {
  if (name == "FAYE1.DOG") {
    DogSpec spec;
    spec.level_count = 2;
    spec.block1 = {
        Line(1, "*01Good morning. Is this the harbour office?"),
        Line(2, "*02I need a boat, and a map, and a cold drink."),
        Line(3, "*03Thanks for nothing."),
    };
    spec.block2 = {
        Line(101, "*21It is. We close in five minutes.*22"),
        Line(102, "*23Boats are rented by the week.*24Maps are not for sale."),
    };
    spec.cutscene = {{1, 0, 0}, "c02b.CUT"};
    spec.block4 = {"*25Back so soon?", "*04I forgot my hat."};
    return spec;
  }
  if (name == "SMUG1.DOG") {
    DogSpec spec;
    spec.level_count = 1;
    spec.block1 = {Line(1, "*01Psst. Want a parrot?"), Line(2, "*02No.")};
    spec.block2 = {Line(101, "*21Your loss.")};
    spec.cutscene = {{0, 0, 0}, ""};
    spec.block4 = {"", ""};
    return spec;
  }
  return ExampleDogSpec();
}

ArchiveSpec SampleArchiveSpec() {
  ArchiveSpec spec;
  for (const char* name : {"EXAMPLE1.DOG", "FAYE1.DOG", "SMUG1.DOG"}) {
    spec.files.push_back({name, BuildDog(SampleDialogueSpec(name)).bytes});
  }
  // Built from spec.version so that both agree; changing spec.version afterwards means rebuilding
  // this entry.
  spec.files.push_back({"QUEEN.JAS", StandInQueenJas(spec.version)});
  // The game's other text, as its own generator makes it: a strings file of the game's layout,
  // a cutscene and a credits file.
  StringsSpec strings = GameShapedStrings();
  strings.sections[0][0] = "A rusty key.";
  spec.files.push_back({"QUEEN2.JAS", BuildStringsFile(strings)});
  spec.files.push_back({"C1A.CUT", BuildCutscene(GameShapedCutscene(1)).bytes});
  spec.files.push_back({"CREDIT1.CRD", BuildCreditsFile(GameShapedCredits(1))});
  spec.files.push_back({"AQ0001.SB", {}, 3001});
  return spec;
}

// The repeats depend on these strings matching those in SampleDialogueSpec byte for byte, codes
// included, so a text changed there must be changed here too.
ArchiveSpec RepeatsArchiveSpec() {
  ArchiveSpec spec = SampleArchiveSpec();
  DogSpec faye;
  faye.level_count = 2;
  faye.block1 = {Line(1, "*01Good morning. Is this the harbour office?"),
                 Line(2, "*05Hello again.")};
  faye.block2 = {Line(101, "*21It is. We close in five minutes.*22"),
                 Line(102, "*26Faye Russell, is it? Hello again.")};
  faye.cutscene = {{0, 0, 0}, ""};
  faye.block4 = {"*25Back so soon?", "*07The pilot, Faye Russell."};
  DogSpec smug;
  smug.block1 = {Line(1, "*05Hello again."), Line(2, "*02No.")};
  smug.block2 = {Line(101, "*21Your loss."), Line(102, "*05Hello again.")};
  smug.cutscene = {{0, 0, 0}, ""};
  smug.block4 = {"", ""};
  spec.files.push_back({"FAYE2.DOG", BuildDog(faye).bytes});
  spec.files.push_back({"SMUG2.DOG", BuildDog(smug).bytes});
  return spec;
}

DogSpec VoicedDialogueSpec() {
  DogSpec spec;
  spec.talk_key = 6;
  spec.block1 = {
      Line(0, "Excuse me Bob.*03"),
      Line(9, "I think I'll browse.*03"),
      Line(838, "Yeah!*15That's the one!*16In stock?*03"),
      Line(9, "Browsing again.*03"),
      Line(0, "Howdy Bob.*02"),
  };
  spec.block2 = {
      Line(1, "What can I do for you?"), Line(8, "Here.*00Take it."), Line(7, ""),
      Line(7, "Never heard of it."),     Line(5, "Bye*GDgone"),       Line(4, "*05*06"),
  };
  spec.cutscene = {{1, 0, 0}, "c02b.CUT"};
  spec.block4 = {"Hello again Joe.", "Howdy Bob.*02", "Stray line."};
  return spec;
}

CutsceneSpec VoicedCutsceneSpec() {
  CutsceneSpec spec;
  spec.entry = "ENTRY";
  spec.sentences = {"*01Look out!", "", "Gone*GDAway*GMx", "#credits", "Plain", "*"};
  return spec;
}

ArchiveSpec VoicedArchiveSpec(const std::string& clip) {
  ArchiveSpec spec;
  spec.compression = 1;
  spec.files.push_back({"BOB1.DOG", BuildDog(VoicedDialogueSpec()).bytes});
  spec.files.push_back({"C70D.CUT", BuildCutscene(VoicedCutsceneSpec()).bytes});
  StringsSpec strings = GameShapedStrings();
  strings.sections[0][0] = "A rusty key.";
  strings.sections[4][14] = "*01I can't do that.";
  spec.files.push_back({"QUEEN2.JAS", BuildStringsFile(strings)});
  spec.files.push_back({"QUEEN.JAS", StandInQueenJas(spec.version)});
  for (const char* name :
       {"06SSSSJ1.SB", "060009J1.SB", "060346J1.SB", "060346J2.SB", "060001P1.SB", "060008P1.SB",
        "060008P2.SB", "060005P2.SB", "06XXXXP1.SB", "06XXXXJ1.SB", "C70D_012.SB", "C70D_051.SB",
        "JOE00411.SB", "JOE00152.SB",
        // Clips the game never plays: for an id 0, a repeated id, a line it never reads, the
        // cutscene's entry string.
        "060000P1.SB", "060007P1.SB", "06XXXXJ2.SB", "C70D_001.SB"}) {
    spec.files.push_back({name, clip});
  }
  return spec;
}

ArchiveSpec GameShapedArchiveSpec() {
  ArchiveSpec spec;
  constexpr int kDialogueFiles = 73;
  for (int i = 0; i < kDialogueFiles; ++i) {
    std::array<char, 16> name{};
    std::snprintf(name.data(), name.size(), "TALK%02d.DOG", i + 1);
    spec.files.push_back({name.data(), BuildDog(GameShapedDialogueSpec(i)).bytes});
  }
  spec.files.push_back({"QUEEN.JAS", StandInQueenJas(spec.version)});
  for (GeneratedEntry& entry : GameShapedTextEntries()) {
    spec.files.push_back({std::move(entry.name), std::move(entry.bytes)});
  }
  // Each conversation's and cutscene's speech follows it in the table, a few KB a line.
  const std::size_t text_entries = spec.files.size();
  for (std::size_t i = 0; i < text_entries; ++i) {
    // The push_back below can move the vector's storage and leave this reference dangling, so the
    // stem is copied out first.
    const std::string& name = spec.files[i].name;
    const std::string stem = name.substr(0, name.rfind('.'));
    for (std::size_t line = 0; line < 1 + (i * 7) % 12; ++line) {
      std::array<char, 16> speech{};
      std::snprintf(speech.data(), speech.size(), "%.8s%03zu.SB", stem.c_str(), line);
      spec.files.push_back({speech.data(), {}, 2000 + (i * 131 + line * 977) % 6000});
    }
  }
  // The rooms' pictures, masks and sounds make up the rest.
  constexpr std::size_t kEntries = 7671;
  constexpr std::uint64_t kSize = 54'000'000;
  std::uint64_t used = 0;
  for (const ArchiveFile& file : spec.files) used += file.Size();
  // Both subtractions are unsigned: the entries so far must stay below kEntries and kSize, or the
  // results wrap to huge values.
  const std::size_t others = kEntries - spec.files.size();
  const std::uint64_t each = (kSize - used) / others;
  for (std::size_t i = 0; i < others; ++i) {
    std::array<char, 16> name{};
    std::snprintf(name.data(), name.size(), "R%04u.%s", static_cast<unsigned>(i / 4 % 10000),
                  std::array{"BBK", "LUM", "MSK", "PCX"}[i % 4]);
    spec.files.push_back({name.data(), {}, i % 2 == 0 ? each / 2 + 1 : each + each / 2});
  }
  return spec;
}

ArchiveSpec LargeArchiveSpec(std::uint64_t total_size, int entry_count) {
  ArchiveSpec spec = SampleArchiveSpec();
  std::uint64_t used = 15;
  for (const ArchiveFile& file : spec.files) used += 21 + file.Size();
  const int fillers = std::max(1, entry_count - static_cast<int>(spec.files.size()));
  used += 21 * static_cast<std::uint64_t>(fillers);
  // When the total is too small for the sample and the table, each filler gets 1 byte and the
  // archive comes out larger than asked.
  const std::uint64_t left = total_size > used ? total_size - used : fillers;
  const std::uint64_t mean = left / static_cast<std::uint64_t>(fillers);
  std::uint64_t so_far = 0;
  for (int i = 0; i < fillers; ++i) {
    std::array<char, 16> name{};
    std::snprintf(name.data(), name.size(), "F%05d.BIN", i);
    // Sizes vary around the mean, as the game's do, and add up to what is left.
    std::uint64_t size = i % 2 == 0 ? mean / 2 + 1 : mean + mean / 2;
    // The last entry takes the remainder: 100 bytes left for 4 fillers make 13, 37, 13 and 37. If
    // rounding up has already used everything, it gets 1 byte.
    if (i == fillers - 1) size = left > so_far ? left - so_far : 1;
    so_far += size;
    spec.files.push_back({name.data(), {}, size});
  }
  return spec;
}

}  // namespace pemo
