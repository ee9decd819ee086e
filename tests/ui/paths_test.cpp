#include "ui/paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pemo {
namespace {

TEST(WithDefaultExtension, AddsTheExtensionOnlyToANameWithoutOne) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/work/TAM1", "/work/TAM1.tmf"},
      {"/work/TAM1.tmf", "/work/TAM1.tmf"},
      {"/work/TAM1.TMF", "/work/TAM1.TMF"},
      {"/work/notes.txt", "/work/notes.txt"},
      // A dot in a folder's name is not the file's extension, nor one that starts the name.
      {"/work.d/TAM1", "/work.d/TAM1.tmf"},
      {"/work/.tam", "/work/.tam.tmf"},
      {"TAM1", "TAM1.tmf"},
      {"/work/", "/work/"},
      {"", ""},
  };
  for (const auto& [path, expected] : cases) {
    EXPECT_EQ(WithDefaultExtension(path, ".tmf"), expected) << path;
  }
}

}  // namespace
}  // namespace pemo
