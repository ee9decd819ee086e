// What the tests of pemo-batch's commands share: a folder of their own, files written into it and
// read back, and a run of a command that keeps what it printed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "archive/archive_table.h"
#include "batch_commands.h"
#include "temp_dir.h"
#include "tmf/tmf_writer.h"

namespace pemo::batch {

class BatchCommandTest : public ::testing::Test {
 protected:
  ~BatchCommandTest() override {
    // A test may leave its folder read-only; it goes all the same.
    std::error_code ec;
    std::filesystem::permissions(dir_.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  }

  std::string Path(const std::string& name) const { return dir_.File(name); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    test_support::WriteBytes(Path(name), bytes);
    return Path(name);
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // Replaces the text of the string or message numbered key in the translation file `tmf`.
  void SetLine(const std::string& tmf, int key, const std::string& text) {
    std::string bytes = Read(Path(tmf));
    const std::string number = "\r\n" + TmfNumber(key) + " ";
    const std::size_t start = bytes.find(number);
    ASSERT_NE(start, std::string::npos) << key;
    const std::size_t end = bytes.find("\r\n", start + 2);
    bytes.replace(start + number.size(), end - start - number.size(), text);
    Write(tmf, bytes);
  }
  // Every entry of an archive file by name.
  static std::map<std::string, std::string> Entries(const std::string& path) {
    const std::string bytes = Read(path);
    const ArchiveTableResult table = ReadArchiveTable(bytes, bytes.size());
    EXPECT_TRUE(table.ok()) << table.problem.message;
    std::map<std::string, std::string> entries;
    for (const ArchiveEntry& entry : table.table.entries) {
      entries[entry.name] = bytes.substr(entry.offset, entry.size);
    }
    return entries;
  }
  int Run(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunBatch(args, out, err);
    out_ = out.str();
    err_ = err.str();
    return code;
  }

  test_support::TempDir dir_;
  std::string out_;  // what the last run printed on standard output
  std::string err_;  // and on standard error
};

}  // namespace pemo::batch
