// Small message tables for the tests, numbered the way the dialogue reader numbers its rows, and
// temporary directories that clean up after themselves.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "dialogue/message_table.h"

namespace pemo::test_support {

// An empty original marks a row that takes a place in the table but does not count as a real
// message.
struct TestRow {
  int block = 1;
  std::string original;
  std::string new_message;
};

// Rows of one block must stand together, since a change of block restarts the numbering inside it.
// For rows (1, "a"), (1, ""), (2, "b"), index runs 1, 2, 3 and number_in_block 1, 2, 1. The first
// and third rows get real_index 1 and 2, and real_number_in_block 1 each; the second row's real
// numbers keep their defaults.
inline MessageTable MakeTable(const std::vector<TestRow>& given_rows) {
  MessageTable table;
  int previous_block = 0;
  int number_in_block = 0;
  int real_number_in_block = 0;
  for (const TestRow& given : given_rows) {
    MessageRow row;
    row.index = static_cast<int>(table.rows.size()) + 1;
    row.block = static_cast<TextBlock>(given.block);
    row.original_message = given.original;
    row.new_message = given.new_message;
    if (given.block != previous_block) {
      number_in_block = 0;
      real_number_in_block = 0;
    }
    row.number_in_block = ++number_in_block;
    if (!given.original.empty()) {
      row.real_index = ++table.real_message_count;
      row.real_number_in_block = ++real_number_in_block;
      // Blocks count from 1 and this array from 0, so a row with an original needs a block of at
      // least 1.
      ++table.real_messages_in_block[given.block - 1];
    }
    previous_block = given.block;
    table.rows.push_back(std::move(row));
  }
  return table;
}

// count rows of block 1, each with an original "Original k" and a new message "New k".
inline MessageTable MakeNumberedTable(int count) {
  std::vector<TestRow> given_rows;
  for (int k = 1; k <= count; ++k) {
    given_rows.push_back({1, "Original " + std::to_string(k), "New " + std::to_string(k)});
  }
  return MakeTable(given_rows);
}

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pemo-test-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so path_ can be set only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    // A test may have locked the directory; without these rights its contents could not be
    // removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace pemo::test_support
