// Writes the seed corpus of the archive reader's fuzzer into the directory given: small archives
// of the generator, one that the rebuild accepts, and a few broken on purpose.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/archive_builder/archive_builder.h"
#include "tools/dog_builder/dog_builder.h"

namespace {

using pemo::ArchiveSpec;

std::vector<std::pair<std::string, std::string>> Seeds() {
  std::vector<std::pair<std::string, std::string>> seeds;
  const auto add = [&](const std::string& name, const ArchiveSpec& spec) {
    seeds.emplace_back(name, pemo::BuildArchive(spec).bytes);
  };

  // Small entries keep the seeds small; QUEEN.JAS is too short for its version, which the
  // reader accepts and the rebuild refuses.
  ArchiveSpec small;
  small.files = {{"A.DOG", pemo::BuildDog(pemo::SampleDialogueSpec("SMUG1.DOG")).bytes},
                 {"B.TXT", "some text"},
                 {"QUEEN.JAS", "short"},
                 {"Z.SB", "", 40}};
  add("small", small);

  ArchiveSpec one;
  one.files = {{"ONLY.BIN", "x"}};
  add("one_entry", one);

  ArchiveSpec empty_entries;
  empty_entries.files = {{"A", ""}, {"B", ""}, {"C", "c"}};
  add("empty_entries", empty_entries);

  ArchiveSpec unsorted = small;
  unsorted.sort_names = false;
  std::swap(unsorted.files[0], unsorted.files[1]);
  add("unsorted", unsorted);

  ArchiveSpec no_entries;
  no_entries.entry_count = 0;
  add("no_entries", no_entries);

  // The rebuild's checks pass on this one: QUEEN.JAS holds the version where the game looks.
  // Larger than the others, but it takes the fuzzer through the copy and the replacement.
  ArchiveSpec accepted;
  accepted.files = {
      {"A.TXT", "text"}, {"QUEEN.JAS", pemo::StandInQueenJas(accepted.version)}, {"Z.BIN", "zz"}};
  add("accepted", accepted);

  // The game's other text beside a dialogue file: cutscenes and credits side by side, read in
  // runs, and a strings file too short for the game's layout.
  ArchiveSpec text;
  text.files = {{"A.DOG", pemo::BuildDog(pemo::SampleDialogueSpec("SMUG1.DOG")).bytes},
                {"C1A.CUT", pemo::BuildCutscene(pemo::GameShapedCutscene(1)).bytes},
                {"C1B.CUT", pemo::BuildCutscene(pemo::GameShapedCutscene(2)).bytes},
                {"CREDIT1.CRD", pemo::BuildCreditsFile(pemo::GameShapedCredits(1))},
                {"QUEEN2.JAS", pemo::BuildStringsFile(pemo::SmallStrings())}};
  add("game_text", text);

  // The generator's sample, which the rebuild accepts: every kind of entry the commands read.
  add("sample", pemo::SampleArchiveSpec());
  return seeds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: archive_seed_writer DIRECTORY\n";
    return 2;
  }
  const std::filesystem::path directory(argv[1]);
  std::filesystem::create_directories(directory);
  for (const auto& [name, bytes] : Seeds()) {
    std::ofstream out(directory / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::cerr << "archive_seed_writer: cannot write " << name << "\n";
      return 1;
    }
  }
  return 0;
}
