// Writes a sample game archive, made-up entries around three invented dialogue files, to the
// path given; with --size it is grown to about that many bytes, like the game's own archive.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/archive_builder/archive_builder.h"

int main(int argc, char** argv) {
  std::string target;
  std::uint64_t size = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--size" && i + 1 < argc) {
      size = std::strtoull(argv[++i], nullptr, 10);
    } else if (target.empty() && !arg.empty() && arg[0] != '-') {
      target = arg;
    } else {
      target.clear();
      break;
    }
  }
  if (target.empty()) {
    std::cerr << "usage: make_example_archive OUTPUT.1c [--size BYTES]\n";
    return 2;
  }
  const std::filesystem::path path(target);
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const pemo::ArchiveSpec spec =
      size > 0 ? pemo::LargeArchiveSpec(size, 7671) : pemo::SampleArchiveSpec();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const pemo::WrittenArchive written = pemo::WriteArchive(spec, out);
  out.close();
  if (!written.ok || !out) {
    std::cerr << "make_example_archive: cannot write " << target << "\n";
    return 1;
  }
  return 0;
}
