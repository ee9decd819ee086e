/*
 * Lays out a dialogue file from a DogSpec and supplies two kinds of invented spec, a fixed one and
 * a numbered one. BuildDog appends a 20-byte bank header, a 32-byte dialogue header, the levels
 * and blocks 1 to 4 to one string. The pointer words and the length are known only later, so their
 * places are reserved first and patched at the end. Pointer words count from the end of the bank
 * header, which is why 20 is subtracted from file offsets.
 */
#include "tools/dog_builder/dog_builder.h"

#include <cstdlib>
#include <utility>

namespace pemo {
namespace {

void PutWord(std::string& out, std::size_t at, std::uint32_t value) {
  out[at] = static_cast<char>((value >> 8) & 0xFF);
  out[at + 1] = static_cast<char>(value & 0xFF);
}

void AppendWord(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
  out.push_back(static_cast<char>(value & 0xFF));
}

// Three control bytes, the length byte, the text; the length byte holds the low 8 bits of the
// text's size, so a longer text makes a broken record on purpose.
void AppendRecordHead(std::string& out, const DogRecord& record) {
  for (std::uint8_t byte : record.control_bytes) out.push_back(static_cast<char>(byte));
  out.push_back(static_cast<char>(record.text.size() & 0xFF));
  out += record.text;
}

void AppendFullRecord(std::string& out, const DogRecord& record) {
  AppendRecordHead(out, record);
  // Adds 1 to 4 zeros, never none: a text of 5 bytes gets 3, one of 8 gets 4. With the 4-byte
  // head, the record's length is a multiple of 4.
  out.append(4 - record.text.size() % 4, '\0');
}

void AppendPlainRecord(std::string& out, const std::string& text) {
  out.push_back(static_cast<char>(text.size() & 0xFF));
  out += text;
}

// Offset of the last byte written so far.
std::int64_t LastOffset(const std::string& out) {
  return static_cast<std::int64_t>(out.size()) - 1;
}

}  // namespace

DogRecord Line(std::uint16_t id, std::string text) {
  DogRecord record;
  // High byte first: id 838, which is 0x0346, becomes 0, 0x03, 0x46.
  record.control_bytes = {0, static_cast<std::uint8_t>(id >> 8),
                          static_cast<std::uint8_t>(id & 0xFF)};
  record.text = std::move(text);
  return record;
}

BuiltDog BuildDog(const DogSpec& spec) {
  BuiltDog built;
  std::string& out = built.bytes;
  const int levels = std::abs(static_cast<int>(spec.level_count));
  built.text_start = 52 + 96 * levels;

  // Bank header; the length word is filled in at the end.
  out += spec.magic ? spec.magic->substr(0, 4) : std::string("AmBk");
  out.resize(4, ' ');
  AppendWord(out, 3);  // bank number
  AppendWord(out, 0);  // memory flags
  out.append(4, '\0');
  std::string name = spec.bank_name ? spec.bank_name->substr(0, 8) : std::string("Datas   ");
  name.resize(8, ' ');
  out += name;

  // Dialogue header: level count, keys, the game's record counts, two triples, the pointer
  // words (filled in below) and four more bytes.
  AppendWord(out, static_cast<std::uint16_t>(spec.level_count));
  AppendWord(out, spec.unique_key);
  AppendWord(out, spec.talk_key);
  // The last record of block 1 is counted with block 2 instead: 5 and 5 records are stored as 4
  // and 6.
  const std::size_t protagonist_records = spec.block1.empty() ? 0 : spec.block1.size() - 1;
  AppendWord(out, static_cast<std::uint32_t>(protagonist_records));
  AppendWord(out, static_cast<std::uint32_t>(spec.block2.size() + (spec.block1.empty() ? 0 : 1)));
  for (std::uint32_t value : {5u, 1u, 0u, 7u, 0u, 0u}) AppendWord(out, value);
  out.append(6, '\0');
  for (std::uint32_t value : {0x0A0Bu, 0x0C0Du}) AppendWord(out, value);

  // The levels, 96 bytes each, with a pattern so that copying them can be checked.
  for (int level = 0; level < levels; ++level) {
    for (int i = 0; i < 96; ++i) out.push_back(static_cast<char>((level * 31 + i * 7 + 1) & 0xFF));
  }
  out.push_back('\0');  // the byte at TextStart

  // Stays at the byte before block 1 when the block has no record or just one; otherwise the loop
  // sets it to the end of the last but one, before the last is appended.
  std::int64_t before_last_block1 = built.text_start;
  for (std::size_t i = 0; i < spec.block1.size(); ++i) {
    if (i + 1 == spec.block1.size() && i > 0) before_last_block1 = LastOffset(out);
    AppendFullRecord(out, spec.block1[i]);
  }
  built.word1 = static_cast<int>(before_last_block1 - 20);

  for (const DogRecord& record : spec.block2) AppendFullRecord(out, record);
  built.word2 = static_cast<int>(LastOffset(out) - 20);

  AppendRecordHead(out, spec.cutscene);
  built.end_of_block3 = LastOffset(out);
  const std::int64_t block3_data_end = built.end_of_block3 - 20;

  if (spec.game_block4_layout) {
    // The next multiple of 4 strictly after block 3: an end at 201 gives 204 and 2 zeros, an end
    // at 204 gives 208 and 3.
    const std::int64_t talk = (block3_data_end / 4 + 1) * 4;
    built.word3 = static_cast<int>(talk);
    out.append(static_cast<std::size_t>(talk - block3_data_end - 1), '\0');
    for (std::size_t i = 0; i < spec.block4.size(); ++i) {
      AppendPlainRecord(out, spec.block4[i]);
      // The greeting's length byte is at a multiple of 4, so a text of even length ends on an even
      // offset and gets the zero: 16 characters from 204 end at 220, and the reply starts at 222.
      if (i == 0 && !spec.block4[0].empty() && spec.block4.size() >= 2 &&
          (LastOffset(out) - 20) % 2 == 0) {
        out.push_back('\0');
      }
    }
  } else {
    built.word3 = static_cast<int>(block3_data_end + 4);
    for (const std::string& text : spec.block4) AppendPlainRecord(out, text);
  }
  out.append(static_cast<std::size_t>(spec.trailing_zeros), '\0');
  out += spec.tail;

  // Applied after the layout, so the stored words change while the blocks stay where they are.
  if (spec.word1) built.word1 = *spec.word1;
  if (spec.word2) built.word2 = *spec.word2;
  if (spec.word3) built.word3 = *spec.word3;
  PutWord(out, 42, static_cast<std::uint32_t>(built.word1));
  PutWord(out, 44, static_cast<std::uint32_t>(built.word2));
  PutWord(out, 46, static_cast<std::uint32_t>(built.word3));

  // The number of bytes after this word, so the size less 12, with the flags in the top 4 bits:
  // 1000 bytes and flags 8 give 0x800003DC. An override replaces the flags too.
  const std::uint32_t length_word =
      spec.bank_length_word ? *spec.bank_length_word
                            : (static_cast<std::uint32_t>(out.size() - 12) & 0x0FFFFFFFu) |
                                  (static_cast<std::uint32_t>(spec.length_flags & 0x0F) << 28);
  PutWord(out, 8, length_word >> 16);
  PutWord(out, 10, length_word & 0xFFFF);

  // Cut last, so the length word and the offsets in built still describe the whole file.
  if (spec.truncate_to && *spec.truncate_to < out.size()) out.resize(*spec.truncate_to);
  return built;
}

DogSpec ExampleDogSpec() {
  DogSpec spec;
  spec.level_count = 3;
  spec.block1 = {
      Line(1, "*01Hello there.*02*03Who are you?*04"),
      Line(2, "*05I am looking for a way off this island."),
      Line(3, "*06Nice weather for a crash landing, isn't it?"),
      Line(4, "*07That map on the wall: is it for sale?"),
      Line(5, "*08Never mind. Goodbye!"),
  };
  spec.block2 = {
      Line(101, "*21Who wants to know?*22"),
      Line(102, "*23The boat leaves at dawn.*24If it leaves at all."),
      Line(103, "*25We have two kinds of weather here: hot, and hotter."),
      Line(104, "*26That map? Bring me something shiny and we will talk."),
      Line(105, "*27Mind the crocodiles on your way out."),
  };
  spec.cutscene.control_bytes = {1, 0, 0};
  spec.cutscene.text = "c01a.CUT";
  spec.block4 = {"*28You again? What is it this time?", "*09Just passing through."};
  spec.trailing_zeros = 3;
  return spec;
}

// number must not be negative, as its remainders index kWords. A text has at most 3 segments of up
// to 44 bytes, so its size fits the length byte.
DogSpec GameShapedDialogueSpec(int number) {
  static constexpr const char* kWords[] = {"jungle", "plane", "crocodile", "map",    "island",
                                           "boat",   "pilot", "temple",    "parrot", "amazon"};
  const auto sentence = [](int seed, int codes) {
    std::string text;
    for (int i = 0; i < codes; ++i) {
      text += "*" + std::to_string(10 + (seed + i) % 90);
      text += "Did you see the ";
      text += kWords[(seed + i) % 10];
      text += seed % 3 == 0 ? " by the river? " : "? I know a way. ";
    }
    return text;
  };
  DogSpec spec;
  spec.level_count = static_cast<std::int16_t>(2 + number % 5);
  const int protagonist = 10 + number % 16;
  const int other = 14 + (number * 7) % 18;
  for (int i = 0; i < protagonist; ++i) {
    spec.block1.push_back(
        Line(static_cast<std::uint16_t>(i + 1), sentence(number * 31 + i, 1 + i % 2)));
  }
  for (int i = 0; i < other; ++i) {
    spec.block2.push_back(
        Line(static_cast<std::uint16_t>(i + 200), sentence(number * 17 + i, 1 + i % 3)));
  }
  spec.cutscene.text = "c" + std::to_string(number % 70 + 1) + "a.CUT";
  spec.block4 = {sentence(number, 1), sentence(number + 1, 1)};
  return spec;
}

}  // namespace pemo
