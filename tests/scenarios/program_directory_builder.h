// Builds the program directory a scenario runs in: the temporary root, the files, folders,
// images, dialogue files and settings its statements describe.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "scenario_run.h"
#include "scenario_script.h"
#include "scenario_values.h"
#include "tools/dog_builder/dog_builder.h"

namespace pemo::scenario {

class ProgramDirectoryBuilder {
 public:
  explicit ProgramDirectoryBuilder(ScenarioRun& run) : run_(run) {}

  Status CreateRoot();
  // Removes the root with everything in it, read-only folders too.
  void RemoveRoot();

  // sample, archive, file, append, lines, image, mkdir, remove, copy, readonly, writable,
  // require and setting.
  static bool IsDirectoryCommand(std::string_view command);
  Status DirectoryStatement(const std::vector<Token>& t);

  // A dialogue-file block: begun, filled line by line, written to path at its end.
  void BeginDog();
  Status DogStatement(const std::vector<Token>& t);
  Status EndDog(const std::filesystem::path& path);

 private:
  Status WriteFile(const std::filesystem::path& path, const std::string& bytes, bool append);
  Status Require(const std::vector<Token>& t);
  Status Archive(const std::vector<Token>& t);
  Status ControlBytes(const std::vector<Token>& t, std::size_t& at, std::array<std::uint8_t, 3>& cc,
                      bool& given);

  ScenarioRun& run_;
  DogSpec dog_;
  int block1_ids_ = 0;
  int block2_ids_ = 100;
};

}  // namespace pemo::scenario
