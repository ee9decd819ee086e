/*
 * Generates strings, cutscene, credits and object table files by arithmetic on indexes, so the
 * same call gives the same bytes each time. The GameShaped functions for single files and
 * SmallStrings fill a description, and the Build functions turn one into bytes, so a caller can
 * alter it in between. Cutscenes and object tables share a 20-byte bank header and big-endian
 * words, while strings and credits files are plain lines. The object table refers to strings by
 * line number, so its ranges and the section sizes must change together.
 */
#include "tools/gametext_builder/gametext_builder.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace pemo {
namespace {

constexpr const char* kNouns[] = {"door",   "lamp",   "crate",  "parrot", "totem", "rope",
                                  "bottle", "map",    "statue", "hatch",  "vine",  "radio",
                                  "canoe",  "temple", "skull",  "ladder", "idol",  "barrel"};
constexpr const char* kAdjectives[] = {"dusty", "heavy",  "old",   "strange", "broken",
                                       "shiny", "wooden", "small", "rusty",   "painted"};
constexpr const char* kVerbs[] = {"open",    "close",   "move",    "----",    "give", "use",
                                  "pick up", "talk to", "look at", "walk to", "on",   "to"};
constexpr const char* kJournalButtons[] = {"Close",      "Give Up", "Make Entry",
                                           "Read Entry", "Yes",     "No"};

// The remainder keeps the index in range, so words repeat: seed 20 among 18 nouns gives index 2,
// "crate".
template <typename T, std::size_t N>
const char* Pick(const T (&words)[N], int seed) {
  return words[static_cast<std::size_t>(seed) % N];
}

// Three characters, as the remainder leaves at most two digits: 107 gives "*07".
std::string Code(int seed) {
  char code[8];
  std::snprintf(code, sizeof code, "*%02u", static_cast<unsigned>(seed) % 100);
  return code;
}

void AppendWord16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
  out.push_back(static_cast<char>(value & 0xFF));
}

void PutWord16(std::string& out, std::size_t at, std::uint32_t value) {
  out[at] = static_cast<char>((value >> 8) & 0xFF);
  out[at + 1] = static_cast<char>(value & 0xFF);
}

// A length byte, the text, and the byte that brings a non-empty string to an even offset.
void AppendString(std::string& out, const std::string& text, char pad) {
  out.push_back(static_cast<char>(text.size() & 0xFF));
  out += text;
  // Tests the file's size, not the text's: a 2-byte text whose length byte is at 40 ends at 42 and
  // gets a pad. An empty string is one lone byte, so the next may start at an odd offset.
  if (!text.empty() && out.size() % 2 == 1) out.push_back(pad);
}

// Six sentence shapes in turn, with codes in front, in the middle, doubled or absent. The noun
// changes on each line and the adjective on every third; 1 gives "A dusty lamp, nothing more."
std::string Description(int i) {
  const std::string noun = Pick(kNouns, i);
  const std::string adjective = Pick(kAdjectives, i / 3);
  switch (i % 6) {
    case 0:
      return Code(i) + "It's a " + adjective + " " + noun + ".";
    case 1:
      return "A " + adjective + " " + noun + ", nothing more.";
    case 2:
      return Code(i) + "I wonder who left this " + noun + " here." + Code(i + 7) +
             "Probably nobody I know.";
    case 3:
      return "That " + noun + " looks " + adjective + " to me.";
    case 4:
      return Code(i) + "Hmm." + Code(i + 1) + Code(i + 2) + "A " + noun + " in the jungle?";
    default:
      return "The " + noun + " is too " + adjective + " to be of any use right now.";
  }
}

// QUEEN.JAS's bank header after the magic: made-up words and the bank's name.
constexpr std::string_view kObjectTableHeader = std::string_view(
    "\x00\x02\x00\x00\x80\x00\x10\x00"
    "Objects ",
    16);

}  // namespace

std::string BuildStringsFile(const StringsSpec& spec) {
  std::string out;
  // Nothing marks where a section stops, so a reader needs the counts that SectionSizes gives.
  for (const std::vector<std::string>& section : spec.sections) {
    for (const std::string& line : section) {
      out += line;
      out += spec.line_end;
    }
  }
  out += spec.tail;
  return out;
}

std::array<int, 8> SectionSizes(const StringsSpec& spec) {
  std::array<int, 8> sizes{};
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    sizes[i] = static_cast<int>(spec.sections[i].size());
  }
  return sizes;
}

StringsSpec GameShapedStrings() {
  StringsSpec spec;
  // Bound by reference so that the lines land in spec.sections; a copy would leave spec empty.
  auto& [descriptions, names, rooms, verbs, replies, animations, actors, actor_files] =
      spec.sections;
  for (int i = 0; i < 724; ++i) {
    char file[16];
    // The first test that matches wins. 102 % 97 is 5, so index 102 becomes "C12A.CUT".
    if (i % 97 == 5) {
      std::snprintf(file, sizeof file, "C%02dA.CUT", i % 90);
      descriptions.push_back(file);
    } else if (i % 113 == 9) {
      std::snprintf(file, sizeof file, "GUARD%d.dog", i % 7);
      descriptions.push_back(file);
    } else if (i % 50 == 17) {
      descriptions.push_back("It's a door.");  // the same description for many doors
    } else {
      descriptions.push_back(Description(i));
    }
  }
  // The adjectives wrap after 180 names, so others than "door" repeat too: indexes 1 and 181 are
  // both "dusty lamp".
  for (int i = 0; i < 325; ++i) {
    // Every ninth name is "door", as the game names many objects alike.
    names.push_back(i % 9 == 0 ? "door"
                               : std::string(Pick(kAdjectives, i / 18)) + " " + Pick(kNouns, i));
  }
  for (int i = 0; i < 126; ++i) rooms.push_back("ROOM" + std::to_string(i + 1));
  for (const char* verb : kVerbs) verbs.push_back(verb);
  // Counted from 1, like the button places: reply 30 takes button 0 and reply 35 button 5.
  for (int i = 1; i <= 40; ++i) {
    if (i >= 30 && i <= 35) {
      replies.push_back(kJournalButtons[i - 30]);
    } else {
      replies.push_back(Code(i) + "I can't " + Pick(kVerbs, i) + " that, can I?");
    }
  }
  for (int i = 0; i < 62; ++i) {
    animations.push_back(std::to_string(i % 9 + 1) + "," + std::to_string(i % 5 + 2) + "," +
                         std::to_string(i % 7) + ",0,0,1");
  }
  for (int i = 0; i < 74; ++i) actors.push_back("Actor" + std::to_string(i + 1));
  for (int i = 0; i < 64; ++i) actor_files.push_back("ACT" + std::to_string(i + 1));
  return spec;
}

StringsSpec SmallStrings() {
  StringsSpec spec;
  auto& [descriptions, names, rooms, verbs, replies, animations, actors, actor_files] =
      spec.sections;
  descriptions = {"*01It's a door.", "C01A.CUT", "It's a door."};
  names = {"door", "lamp"};
  rooms = {"JUNGLE"};
  verbs = {"open", "on"};
  for (int i = 1; i <= 36; ++i) {
    replies.push_back(i >= 30 && i <= 35 ? std::string(kJournalButtons[i - 30])
                                         : "*0" + std::to_string(i % 10) + "No.");
  }
  animations = {"1,2,0"};
  actors = {"Joe"};
  actor_files = {"JOE"};
  return spec;
}

BuiltCutscene BuildCutscene(const CutsceneSpec& spec) {
  BuiltCutscene built;
  std::string& out = built.bytes;
  out += spec.magic ? spec.magic->substr(0, 4) : std::string("AmBk");
  out.resize(4, ' ');
  AppendWord16(out, spec.bank_number);
  AppendWord16(out, 0);
  out.append(4, '\0');  // the length word, filled in at the end
  out += "Datas   ";

  const std::size_t data = out.size();
  const int count = static_cast<int>(spec.sentences.size());
  AppendWord16(out, spec.panel);
  // Five sentences are stored as 5, or as -5 (0xFFFB) when not skippable. An override changes this
  // word alone; the records below still follow the sentences.
  AppendWord16(out,
               static_cast<std::uint16_t>(spec.object_count ? *spec.object_count
                                                            : (spec.skippable ? count : -count)));
  AppendWord16(out, spec.flags);
  out.append(6, '\0');  // the three block offsets, filled in below
  for (int i = 0; i < count; ++i) out += spec.object_bytes_each;
  const std::size_t game_state = out.size();
  out += spec.game_state;

  // The entry string opens this block, so the first sentence comes after it, one byte later when
  // the entry is empty.
  built.sentences = out.size();
  AppendString(out, spec.entry, spec.pad_byte);
  for (const std::string& sentence : spec.sentences) {
    built.sentence_offsets.push_back(out.size());
    AppendString(out, sentence, spec.pad_byte);
  }
  built.bank_names = out.size();
  for (const std::string& name : spec.bank_names) AppendString(out, name, '\0');
  out.append(4, '\0');

  // Offsets count from the end of the bank header. Three objects of 14 bytes put the game state at
  // 12 + 42 = 54, and its default 8 bytes put the sentences at 62.
  PutWord16(out, data + 6, static_cast<std::uint32_t>(game_state - data));
  PutWord16(out, data + 8,
            spec.sentences_offset ? *spec.sentences_offset
                                  : static_cast<std::uint32_t>(built.sentences - data));
  PutWord16(out, data + 10,
            spec.bank_names_offset ? *spec.bank_names_offset
                                   : static_cast<std::uint32_t>(built.bank_names - data));
  // The top bit is set over the count of bytes after this field: a 100-byte file gives 0x80000058.
  const std::uint32_t length = spec.length_word
                                   ? *spec.length_word
                                   : 0x80000000u | static_cast<std::uint32_t>(out.size() - 12);
  PutWord16(out, 8, length >> 16);
  PutWord16(out, 10, length & 0xFFFF);
  // Cut last, so the header words still describe the whole layout and the offsets in built may lie
  // past the end.
  if (spec.truncate_to && *spec.truncate_to < out.size()) out.resize(*spec.truncate_to);
  return built;
}

CutsceneSpec GameShapedCutscene(int number) {
  CutsceneSpec spec;
  spec.bank_number = static_cast<std::uint16_t>(number % 16);
  spec.panel = static_cast<std::uint16_t>(number % 3);
  spec.skippable = number % 4 != 0;
  spec.flags = static_cast<std::uint16_t>(number % 2);
  spec.entry = number % 5 == 0 ? "" : "C" + std::to_string(number) + "ENTRY";
  // 3 to 11 objects. The shapes below come in a fixed order, so a short cutscene has just the
  // first ones: an empty sentence needs 5 objects, that is number % 9 of 2 or more.
  const int objects = 3 + number % 9;
  for (int i = 0; i < objects; ++i) {
    const int seed = number * 31 + i;
    switch (i % 7) {
      case 0:
        spec.sentences.push_back(Code(seed) + "Look out, the " + Pick(kNouns, seed) + "!");
        break;
      case 1:
        spec.sentences.push_back("*");
        break;
      case 2:
        spec.sentences.push_back(Code(seed) + "Where did that " + std::string(Pick(kNouns, seed)) +
                                 " come from?" + Code(seed + 3) + "Never mind.");
        break;
      case 3:
        spec.sentences.push_back(number % 2 == 0 ? "#credits" : Code(seed) + Code(seed + 1));
        break;
      case 4:
        spec.sentences.push_back("");
        break;
      case 5:
        spec.sentences.push_back("We have to get off this island before the " +
                                 std::string(Pick(kNouns, seed)) + " falls apart.");
        break;
      default:
        spec.sentences.push_back(Code(seed) + "Hmm.");
        break;
    }
  }
  // 4, 6 or 8 bytes: even, so that after 14-byte records the sentence block starts at an even
  // offset, and long enough for the write to index 1.
  spec.game_state = std::string(4 + 2 * (number % 3), '\0');
  spec.game_state[1] = static_cast<char>(number & 0xFF);
  spec.bank_names = {"C" + std::to_string(number) + "A.BBK", "JOE_A.BBK"};
  return spec;
}

std::string BuildCreditsFile(const CreditsSpec& spec) {
  std::string out;
  for (const std::string& line : spec.lines) {
    out += line;
    out += spec.line_end;
  }
  return out;
}

CreditsSpec GameShapedCredits(int number) {
  CreditsSpec spec;
  spec.lines = {".C", ".1", "Escape from Parrot Island", ".P50", ".Z 0 0 320 200", ".2", ".K7"};
  const char* jobs[] = {"Design", "Programming", "Graphics", "Music", "Testing"};
  // The number rotates the jobs and keeps the names apart: 1 starts with Programming and has
  // Person 10 to 14, 2 has Person 20 to 24.
  for (int i = 0; i < 5; ++i) {
    spec.lines.push_back(jobs[(i + number) % 5]);
    spec.lines.push_back("Person " + std::to_string(number * 10 + i));
    spec.lines.push_back("");
    spec.lines.push_back(".P30");
  }
  spec.lines.push_back("Thank you for playing");
  spec.lines.push_back(".EN");
  spec.lines.push_back("not shown after the end");
  return spec;
}

std::vector<GeneratedEntry> GameShapedTextEntries() {
  std::vector<GeneratedEntry> entries;
  entries.push_back({"QUEEN2.JAS", BuildStringsFile(GameShapedStrings())});
  for (int i = 1; i <= 301; ++i) {
    char name[16];
    // Two files share each printed number: 1 and 2 give C001A.CUT and C001B.CUT, 301 gives
    // C151A.CUT.
    std::snprintf(name, sizeof name, "C%03d%c.CUT", (i + 1) / 2, i % 2 == 0 ? 'B' : 'A');
    entries.push_back({name, BuildCutscene(GameShapedCutscene(i)).bytes});
  }
  entries.push_back({"CREDIT1.CRD", BuildCreditsFile(GameShapedCredits(1))});
  entries.push_back({"CREDIT2.CRD", BuildCreditsFile(GameShapedCredits(2))});
  return entries;
}

std::string BuildObjectTable(const ObjectTableSpec& spec) {
  std::string out = "AmBk";
  out.resize(kObjectTableHeader.size() + 4, '\0');
  out.replace(4, kObjectTableHeader.size(), kObjectTableHeader);
  // Going through uint16_t makes an override of -1 store 65535. The number of records written
  // stays that of spec.objects.
  const std::size_t count =
      spec.object_count ? static_cast<std::size_t>(static_cast<std::uint16_t>(*spec.object_count))
                        : spec.objects.size();
  // Zero-filled at full size, so the words at 8 and 12 of each record, not set below, stay 0.
  // Object 2 starts at 28 + 32 = 60.
  out.resize(20 + 8 + spec.objects.size() * 16, '\0');
  PutWord16(out, 20, static_cast<std::uint16_t>(spec.rooms));
  PutWord16(out, 22, static_cast<std::uint16_t>(spec.names));
  PutWord16(out, 24, static_cast<std::uint32_t>(count));
  PutWord16(out, 26, static_cast<std::uint16_t>(spec.descriptions));
  for (std::size_t i = 0; i < spec.objects.size(); ++i) {
    const std::size_t at = 28 + i * 16;
    PutWord16(out, at, static_cast<std::uint16_t>(spec.objects[i].name));
    PutWord16(out, at + 2, static_cast<std::uint32_t>(40 + i % 200));  // x
    PutWord16(out, at + 4, static_cast<std::uint32_t>(60 + i % 90));   // y
    PutWord16(out, at + 6, static_cast<std::uint16_t>(spec.objects[i].description));
    PutWord16(out, at + 10, static_cast<std::uint32_t>(1 + i / 7));  // room
    PutWord16(out, at + 14, static_cast<std::uint32_t>(i % 5));      // image
  }
  return out;
}

ObjectTableSpec GameShapedObjects() {
  ObjectTableSpec spec;
  for (int i = 0; i < 792; ++i) {
    ObjectTableSpec::Object object;
    // 7 and 325 share no factor, so the first 325 objects use every name line once and the rest
    // repeat them. Lines count from 1, which leaves the sign free to mark hidden objects: index 5
    // gives 36, then -36.
    object.name = static_cast<std::int16_t>(i * 7 % 325 + 1);
    if (i % 6 == 5) object.name = static_cast<std::int16_t>(-object.name);
    // 0 means no description; the others lie in 1 to 724, index 5 giving 66.
    object.description = static_cast<std::int16_t>(i % 11 == 0 ? 0 : i * 13 % 724 + 1);
    spec.objects.push_back(object);
  }
  return spec;
}

}  // namespace pemo
