// Writes the sample dialogue file EXAMPLE1.DOG, an invented conversation, to the path given.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/dog_builder/dog_builder.h"

// Builds the example dialogue in memory and writes it in binary mode to the one path given,
// testing the stream after close has flushed it, so that a failed open, write or flush ends in
// exit code 1.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_example_dog OUTPUT.DOG\n";
    return 2;
  }
  const std::filesystem::path target(argv[1]);
  std::error_code ec;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  const std::string bytes = pemo::BuildDog(pemo::ExampleDogSpec()).bytes;
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::cerr << "make_example_dog: cannot write " << target.string() << "\n";
    return 1;
  }
  return 0;
}
