// The word list file: read line by line, and added to one line at a time with every line already
// in it kept byte for byte.
#include "spelling/word_list_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/file_io.h"
#include "temp_dir.h"

namespace pemo {
namespace {

using Words = std::vector<std::string>;

TEST(ReadWordList, OneWordALineWhateverTheLineEnds) {
  struct Case {
    std::string bytes;
    Words words;
  };
  // A byte order mark is dropped, blank lines give no entry, and spaces are trimmed at the ends of
  // a line but kept inside it, so "  Amazon Queen " stays one entry of two words.
  const Case cases[] = {
      {"Zorkmid\nFloda\n", {"Zorkmid", "Floda"}},
      {"Zorkmid\r\nFloda", {"Zorkmid", "Floda"}},
      {"Zorkmid\rFloda\r", {"Zorkmid", "Floda"}},
      {"\xEF\xBB\xBFZorkmid\n\n  \t\n  Amazon Queen \n", {"Zorkmid", "Amazon Queen"}},
      {"\xCE\xA3\xCE\xAF\xCF\x83\xCF\x85\xCF\x86\xCE\xBF\xCF\x82\n", {"Σίσυφος"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    const WordListRead read = ReadWordList(c.bytes, "words.txt");
    EXPECT_FALSE(read.error) << c.bytes;
    EXPECT_EQ(read.words, c.words) << c.bytes;
  }
}

TEST(ReadWordList, ALineThatIsNotUtf8MakesItNoWordList) {
  // The second text holds a NUL, so its length of 11 is given; without it the string would end at
  // "nul" and its second line would read as a good word.
  for (const std::string& bytes :
       {std::string("good\ncaf\xE9\n"), std::string("good\nnul\0l\n", 11)}) {
    const WordListRead read = ReadWordList(bytes, "words.txt");
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->what, FileFailure::kBadContent);
    EXPECT_EQ(read.error->line, 2);
    // One bad line discards the whole list, even the good word read before it.
    EXPECT_TRUE(read.words.empty());
  }
}

class WordListFile : public ::testing::Test {
 protected:
  std::string Bytes() const { return ReadFileBytes(path_).bytes; }
  // Declared before path_, whose initialiser uses it: members are built in the order they are
  // declared.
  test_support::TempDir dir_;
  std::string path_ = dir_.File(std::string(kWordListFileName));
};

TEST_F(WordListFile, AWordIsAddedAsALineAndTheRestKept) {
  // Nothing has been written at path_ yet, and that counts as an empty list, not an error.
  EXPECT_TRUE(LoadWordListFile(path_).words.empty());
  EXPECT_FALSE(LoadWordListFile(path_).error);
  ASSERT_EQ(AddToWordListFile(path_, "Zorkmid"), std::nullopt);
  ASSERT_EQ(AddToWordListFile(path_, "Σίσυφος"), std::nullopt);
  // Adding a word already listed succeeds but writes no second line.
  ASSERT_EQ(AddToWordListFile(path_, "Zorkmid"), std::nullopt);
  EXPECT_EQ(Bytes(), "Zorkmid\nΣίσυφος\n");
  EXPECT_EQ(LoadWordListFile(path_).words, (Words{"Zorkmid", "Σίσυφος"}));
}

TEST_F(WordListFile, TheFilesOwnLineEndsAreFollowed) {
  struct Case {
    std::string before;
    std::string after;
  };
  // "one\r\ntwo" lacks a last line end, so "\r\n" goes in before the added word as well as after
  // it; otherwise the two would join as "twoadded". Spaces and blank lines that reading would skip
  // stay in the file.
  const Case cases[] = {
      {"one\r\ntwo", "one\r\ntwo\r\nadded\r\n"},
      {"one\rtwo\r", "one\rtwo\radded\r"},
      {"  one  \n\n", "  one  \n\nadded\n"},
  };
  for (const Case& c : cases) {
    test_support::WriteBytes(path_, c.before);
    ASSERT_EQ(AddToWordListFile(path_, "added"), std::nullopt);
    EXPECT_EQ(Bytes(), c.after);
  }
}

TEST_F(WordListFile, WhatIsNoWordOrNoWordListIsRefusedAndNothingWritten) {
  test_support::WriteBytes(path_, "kept\n");
  // Reading would not give these back as they were: " padded" would lose its space and
  // "two\nlines" would become two entries.
  for (const std::string word : {"", " padded", "two\nlines", "caf\xE9"}) {
    const std::optional<FileError> error = AddToWordListFile(path_, word);
    ASSERT_TRUE(error) << word;
    EXPECT_EQ(error->what, FileFailure::kCannotStore);
  }
  // Here the word is good and the file is not, so the failure is kBadContent instead of
  // kCannotStore, and the bytes stay as they were.
  const std::string latin1 = "caf\xE9\nkept\n";
  test_support::WriteBytes(path_, latin1);
  const std::optional<FileError> error = AddToWordListFile(path_, "added");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->what, FileFailure::kBadContent);
  EXPECT_EQ(Bytes(), latin1);
}

}  // namespace
}  // namespace pemo
