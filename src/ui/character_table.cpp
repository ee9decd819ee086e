/*
 * Forms the list of image files that could replace a character's built-in portrait, one for each
 * extension, without opening any of them.
 */
#include "ui/character_table.h"

#include <array>
#include <string>
#include <system_error>

#include "files/file_names.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 8> kPortraitExtensions{".cur", ".ico", ".emf", ".wmf",
                                                              ".dib", ".gif", ".jpg", ".bmp"};

}  // namespace

std::span<const std::string_view> PortraitExtensions() { return kPortraitExtensions; }

std::vector<fs::path> ReplacementPortraitCandidates(const fs::path& program_directory,
                                                    std::string_view dog_file_name) {
  // FAYE1.DOG gives the base FAYE1 and so FAYE1.cur first and FAYE1.bmp last. A name of four
  // characters or fewer gives an empty base.
  const std::string_view base =
      dog_file_name.size() > 4 ? dog_file_name.substr(0, dog_file_name.size() - 4) : "";
  const fs::path pics =
      FindEntryIgnoringCase(program_directory, "Pics").value_or(program_directory / "Pics");
  std::vector<fs::path> candidates;
  candidates.reserve(kPortraitExtensions.size());
  for (std::string_view extension : kPortraitExtensions) {
    const std::string name = std::string(base) + std::string(extension);
    // A candidate that is not found still takes its place, so the list keeps the length and order
    // of the extensions.
    candidates.push_back(FindEntryIgnoringCase(pics, name).value_or(pics / name));
  }
  return candidates;
}

}  // namespace pemo
