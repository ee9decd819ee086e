// Writes the seed corpus of the dialogue reader's fuzzer into the directory given.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/dog_builder/dog_builder.h"

namespace {

using pemo::DogSpec;
using pemo::Line;

// Builds named dialogue files in memory, then main writes each one as NAME.DOG. Apart from the
// generator's example, the seeds derive from one small spec, by changing a few of its fields or by
// cutting its built bytes short. A change to that spec therefore moves nearly the whole corpus.
std::vector<std::pair<std::string, std::string>> Seeds() {
  std::vector<std::pair<std::string, std::string>> seeds;
  const auto add = [&](const std::string& name, const DogSpec& spec) {
    seeds.emplace_back(name, pemo::BuildDog(spec).bytes);
  };
  const DogSpec example = pemo::ExampleDogSpec();
  add("example", example);

  DogSpec small;
  small.level_count = 0;
  small.block1 = {Line(1, "*01Hi."), Line(2, "")};
  small.block2 = {Line(3, "A")};
  small.cutscene = {{1, 0, 0}, "c01a.CUT"};
  small.block4 = {"*02Again?", "*03Yes."};
  small.trailing_zeros = 2;
  add("small", small);

  DogSpec negative = small;
  negative.level_count = -2;
  add("negative_levels", negative);

  DogSpec one_row = small;
  one_row.block1 = {Line(1, "*01Only.")};
  one_row.block2.clear();
  one_row.block4 = {"x"};
  add("one_row", one_row);

  DogSpec plain = small;
  plain.game_block4_layout = false;
  plain.block4 = {"", "a", "", "bc", "def", ""};
  add("plain_block4", plain);

  DogSpec empty = small;
  empty.block1 = {Line(1, ""), Line(2, "")};
  empty.block2 = {Line(3, "")};
  empty.cutscene.text = "";
  empty.block4 = {"", ""};
  add("all_empty", empty);

  DogSpec long_texts = small;
  long_texts.block1[0].text = std::string(255, 'a');
  long_texts.block2[0].text = std::string(200, 'b');
  long_texts.block4 = {std::string(255, 'c'), std::string(254, 'd')};
  add("long_texts", long_texts);

  DogSpec cut_block4 = small;
  // The hex escape ends at 's', which is no hex digit, so the tail is six bytes: 0x20 and "short".
  cut_block4.tail = "\x20short";
  add("cut_block4", cut_block4);

  DogSpec limits = small;
  limits.word1 = 32752;
  add("word1_at_limit", limits);
  // add has already built the bytes for 32752, so reusing the spec for 32753 leaves the first seed
  // as it was.
  limits.word1 = 32753;
  add("word1_above_limit", limits);

  DogSpec wrong_magic = small;
  wrong_magic.magic = "AMBK";
  add("wrong_magic", wrong_magic);
  DogSpec wrong_name = small;
  wrong_name.bank_name = "Datas  x";
  add("wrong_bank_name", wrong_name);

  const std::string whole = pemo::BuildDog(small).bytes;
  // Each seed is a prefix of the same file. substr from 0 clamps its length, so a size past the
  // end would give the whole file again, not an exception.
  for (std::size_t size : {10u, 30u, 52u, 60u, 70u, 78u}) {
    seeds.emplace_back("cut_at_" + std::to_string(size), whole.substr(0, size));
  }
  return seeds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: dog_seed_writer DIRECTORY\n";
    return 2;
  }
  const std::filesystem::path directory(argv[1]);
  // With an error code the call does not throw. If the directory is still missing, opening the
  // first seed fails and main returns 1.
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  for (const auto& [name, bytes] : Seeds()) {
    std::ofstream out(directory / (name + ".DOG"), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::cerr << "dog_seed_writer: cannot write " << (directory / name).string() << "\n";
      return 1;
    }
  }
  return 0;
}
