// Writes the seed corpora of the game text readers and of QUEEN.JAS's object table reader, made by
// our own generator: whole files, files cut short and files broken on purpose. The one argument is
// the seeds folder; each reader's corpus goes into a folder of its own name under it.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/gametext_builder/gametext_builder.h"

namespace {

namespace fs = std::filesystem;

// Builds valid and deliberately broken files from the generator's specs and writes them into one
// folder for each reader. The specs are changed step by step between writes, so the order of the
// statements decides what a seed holds. Failed writes are gathered in one flag and reported once
// at the end.
bool Write(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

// The strings fuzzer reads the section sizes from its first eight bytes.
std::string WithLayout(const pemo::StringsSpec& spec) {
  std::string prefix;
  // Each size is kept as a single byte, so a section of 256 strings would be recorded as 0.
  for (const int size : pemo::SectionSizes(spec)) prefix += static_cast<char>(size);
  return prefix + pemo::BuildStringsFile(spec);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace pemo;
  if (argc != 2) {
    std::cerr << "usage: gametext_seed_writer DIRECTORY\n";
    return 2;
  }
  const fs::path root = argv[1];
  const fs::path strings = root / "strings_file_reader";
  const fs::path cutscenes = root / "cutscene_reader";
  const fs::path credits = root / "credits_reader";
  const fs::path tmf = root / "game_text_tmf";
  const fs::path objects = root / "object_table_reader";
  // All folders are made before any seed is written; one that cannot be made ends the run with 2,
  // while a failed write gives 1.
  for (const fs::path& directory : {strings, cutscenes, credits, tmf, objects}) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec) {
      std::cerr << directory << ": " << ec.message() << "\n";
      return 2;
    }
  }
  // &= does not short-circuit, so the seeds after a failed write are still attempted.
  bool ok = true;

  StringsSpec small = SmallStrings();
  ok &= Write(strings / "small.jas", WithLayout(small));
  small.line_end = "\n";
  small.tail = "last line without an ending";
  ok &= Write(strings / "lf_and_tail.jas", WithLayout(small));
  // Only the line ending changes here: the unfinished last line set for the seed before stays in
  // this one too.
  small.line_end = "\r";
  ok &= Write(strings / "cr.jas", WithLayout(small));
  StringsSpec few;
  // "door" stands twice in one section to give the reader a repeated string, and the last three
  // sections are empty.
  few.sections = {{{"*01A door."}, {"door", "door"}, {"ROOM"}, {"open"}, {"Yes"}, {}, {}, {}}};
  ok &= Write(strings / "few.jas", WithLayout(few));
  // The size prefix still describes the spec's own sections, so the added line makes the file
  // disagree with it.
  ok &= Write(strings / "wrong_count.jas", WithLayout(few) + "one more\r\n");

  for (int number : {1, 2, 4, 5, 7, 10}) {
    ok &= Write(cutscenes / ("game_" + std::to_string(number) + ".cut"),
                BuildCutscene(GameShapedCutscene(number)).bytes);
  }
  CutsceneSpec odd = GameShapedCutscene(3);
  // The fuzzer wants an accepted file rebuilt byte for byte when nothing is translated, so unusual
  // padding has to survive the reading.
  odd.pad_byte = '\x7F';
  ok &= Write(cutscenes / "odd_padding.cut", BuildCutscene(odd).bytes);
  CutsceneSpec cut = GameShapedCutscene(8);
  cut.truncate_to = 60;
  ok &= Write(cutscenes / "cut_short.cut", BuildCutscene(cut).bytes);
  CutsceneSpec extra = GameShapedCutscene(9);
  extra.object_count = 30;
  ok &= Write(cutscenes / "too_many_objects.cut", BuildCutscene(extra).bytes);
  ok &= Write(cutscenes / "empty.cut", BuildCutscene(CutsceneSpec{}).bytes);

  ok &= Write(credits / "credit1.crd", BuildCreditsFile(GameShapedCredits(1)));
  CreditsSpec lf = GameShapedCredits(2);
  lf.line_end = "\n";
  // The added text has no line ending, so the file stops in the middle of a line.
  ok &= Write(credits / "credit2_lf.crd", BuildCreditsFile(lf) + "tail");

  // Translation files: the first byte picks the strings file (even) or the cutscene (odd).
  ok &= Write(tmf / "strings.tmf",
              "\x00Original DOG file: QUEEN2.JAS\r\n\r\n001 *01Eine Tuer.\r\n004 Tuer\r\n"
              "007 oeffnen\r\n038 Schliessen\r\n006 Dschungel\r\n");
  // 0x02 is even, which picks the strings file, and has the second bit set, which turns force on
  // for these odd lines.
  ok &= Write(tmf / "strings_bad.tmf",
              std::string("\x02Original DOG file: QUEEN2.JAS\r\n\r\n001 *02Tuer*\r\n005 \r\n") +
                  "1000 x\r\n");
  ok &= Write(tmf / "cutscene.tmf",
              "\x01Original DOG file: C70D.CUT\r\n\r\n001 *17Pass auf!\r\n003 *19Wo*22Egal.\r\n");
  // The header names C1.CUT, while the odd first byte picks the fuzzer's cutscene, read as
  // C70D.CUT.
  ok &= Write(tmf / "other_entry.tmf", "\x01Original DOG file: C1.CUT\r\n\r\n");
  ok &= Write(tmf / "lf.tmf", "\x00Original DOG file: QUEEN2.JAS\n\n004 Tuer\n");
  ObjectTableSpec few_objects;
  // The fuzzer compares a name's absolute value with the name count, so -2 is held to the same
  // limit as 2.
  few_objects.objects = {{1, 1}, {-2, 3}, {0, 0}, {325, 724}};
  ok &= Write(objects / "few.jas", BuildObjectTable(few_objects));
  ok &= Write(objects / "game.jas", BuildObjectTable(GameShapedObjects()) + std::string(64, '\0'));
  few_objects.object_count = 9;
  ok &= Write(objects / "count_past_end.jas", BuildObjectTable(few_objects));
  // The forced count of 9 has to go first, so that the next seed is wrong only in the object added
  // to it.
  few_objects.object_count.reset();
  few_objects.objects.push_back({400, 1});
  ok &= Write(objects / "name_past_names.jas", BuildObjectTable(few_objects));

  if (!ok) {
    std::cerr << "gametext_seed_writer: cannot write the seeds under " << root << "\n";
    return 1;
  }
  return 0;
}
