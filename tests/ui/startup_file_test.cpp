/*
 * Tries the checks on file names given to the program against real files in a temporary folder,
 * fresh for each test that needs the disk. StartupFileProblem answers with a full message, or with
 * nullopt when there is nothing to report. A translation file is followed further: its ending
 * identifies it, its first line yields the name of a dialogue file, and that name is looked for in
 * the translation's own folder before the given dialogue folder. The answers depend on what lies
 * on the disk, so each test writes its files before it asks.
 */
#include "ui/startup_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "temp_dir.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using test_support::WriteBytes;

TEST(StartupFile, ReadableFilesPassWhateverTheLetterCase) {
  TempDir temp;
  fs::create_directory(temp.path() / "DOG");
  WriteBytes(temp.path() / "DOG" / "TALK.DOG", "bytes");
  WriteBytes(temp.path() / "DOG" / "EMPTY.DOG", "");
  // "DOG/talk.dog" must find the stored TALK.DOG, since the file's name is matched without regard
  // to case. The file of no bytes passes as well: only being there and readable counts, not the
  // content.
  for (const char* name : {"DOG/TALK.DOG", "DOG/talk.dog", "DOG/EMPTY.DOG"}) {
    EXPECT_EQ(StartupFileProblem((temp.path() / name).string()), std::nullopt) << name;
  }
}

TEST(StartupFile, NoFileBehindTheNameIsToldAsTheDialogTellsIt) {
  TempDir temp;
  fs::create_directory(temp.path() / "DOG");
  const struct {
    const char* what;
    fs::path path;
  } cases[] = {
      {"a missing file", temp.path() / "DOG" / "MISSING.DOG"},
      {"a missing folder", temp.path() / "NOWHERE" / "TALK.DOG"},
      {"a folder", temp.path() / "DOG"},
      {"a name in a folder's other letter case", temp.path() / "dog"},
  };
  for (const auto& c : cases) {
    const auto problem = StartupFileProblem(c.path.string());
    ASSERT_TRUE(problem.has_value()) << c.what;
    // The message starts with the path exactly as passed in, so the last case must show "dog"
    // although the folder on disk is "DOG".
    EXPECT_EQ(*problem, c.path.string() +
                            "\r\nFile not found.\r\nPlease verify the correct file name was given.")
        << c.what;
  }
}

TEST(StartupFile, AFileThatCannotBeReadIsNamed) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions stop no reads for root";
  TempDir temp;
  const fs::path path = temp.path() / "LOCKED.DOG";
  WriteBytes(path, "bytes");
  // Takes the read permission from the owner too, who is the user running the test.
  fs::permissions(path, fs::perms::all, fs::perm_options::remove);
  const auto problem = StartupFileProblem(path.string());
  // Restored before the assertions, because a failing ASSERT_TRUE leaves the test at once and
  // would skip this step.
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(*problem,
            path.string() + "\r\nThe file cannot be read.\r\nPlease check its permissions.");
}

TEST(StartupFile, TranslationFilesAreKnownByTheirEnding) {
  for (const char* name : {"a.tmf", "/x/B_1.TMF", "c.Tmf", ".tmf"}) {
    EXPECT_TRUE(IsTranslationFileName(name)) << name;
  }
  // Each name misses by one thing: another ending, no dot, the ending not last, another character
  // where the dot belongs, or no text.
  for (const char* name : {"a.dog", "tmf", "a.tmf.bak", "a_tmf", ""}) {
    EXPECT_FALSE(IsTranslationFileName(name)) << name;
  }
}

TEST(StartupFile, TheDialogueOfATranslationIsLookedForBesideItThenInTheDogFolder) {
  TempDir temp;
  const fs::path work = temp.path() / "work";
  const fs::path dog = temp.path() / "DOG";
  fs::create_directories(work);
  fs::create_directories(dog);
  // TALK.DOG lies in both folders, so the first case shows which is searched first; FAYE1.DOG lies
  // only in the second and is reached when the first search fails.
  WriteBytes(work / "TALK.DOG", "beside");
  WriteBytes(dog / "TALK.DOG", "in DOG");
  WriteBytes(dog / "FAYE1.DOG", "in DOG");
  const struct {
    const char* what;
    std::string first_line;
    std::optional<fs::path> expected;
  } cases[] = {
      {"beside it first", "Original DOG file: TALK.DOG", work / "TALK.DOG"},
      {"the name as line 1 writes it", "Original DOG file: talk.dog", work / "talk.dog"},
      {"else in the DOG folder", "Original DOG file: FAYE1.DOG", dog / "FAYE1.DOG"},
      {"any 19 characters before the name", "XXXXXXXXXXXXXXXXXXXFAYE1.DOG", dog / "FAYE1.DOG"},
      {"nowhere", "Original DOG file: GONE.DOG", std::nullopt},
  };
  for (const auto& c : cases) {
    WriteBytes(work / "w.tmf", c.first_line + "\r\n\r\n001 x\r\n");
    const StartupTranslation found =
        FindDialogueOfTranslation((work / "W.TMF").string(), dog.string());
    EXPECT_EQ(found.translation_path, (work / "w.tmf").string()) << c.what;
    // The name begins after 19 characters, the length of "Original DOG file: ". It is reported
    // even when no such file is found, as for GONE.DOG.
    EXPECT_EQ(found.named_file, c.first_line.substr(19)) << c.what;
    if (c.expected) {
      EXPECT_EQ(found.dialogue_path, c.expected->string()) << c.what;
    } else {
      EXPECT_EQ(found.dialogue_path, std::nullopt) << c.what;
      EXPECT_NE(
          found.message.find("GONE.DOG, which is neither in its folder nor in " + dog.string()),
          std::string::npos)
          << found.message;
    }
  }
}

TEST(StartupFile, ATranslationFileSavedByATextEditorNamesItsDialogueFile) {
  // UTF-8 with a byte order mark, UTF-16 with one: what a text editor may save.
  std::string utf16 = "\xFF\xFE";
  // The mark FF FE announces little-endian UTF-16, so each ASCII character is followed by a zero
  // byte.
  for (const char c : std::string("Original DOG file: TALK.DOG\r\n\r\n")) {
    utf16 += c;
    utf16 += '\0';
  }
  EXPECT_EQ(DialogueNameOfTranslation("\xEF\xBB\xBFOriginal DOG file: TALK.DOG\r\n\r\n"),
            "TALK.DOG");
  EXPECT_EQ(DialogueNameOfTranslation(utf16), "TALK.DOG");
  // Cut short inside a unit where the program stops reading, after the line end.
  EXPECT_EQ(DialogueNameOfTranslation(utf16.substr(0, 2 + 2 * 28 + 1)), "TALK.DOG");
}

TEST(StartupFile, ATranslationFileThatNamesNoDialogueFileIsSaidSo) {
  TempDir temp;
  const fs::path path = temp.path() / "w.tmf";
  // A name is refused when it is absent, holds a folder separator or a zero byte, or is far too
  // long. The string with the zero byte needs its length of 33 spelled out, as a constructor
  // without it would stop at that byte.
  const std::string cases[] = {
      "",
      "Original DOG file: ",
      "short",
      "Original DOG file: ../DOG/TALK.DOG\r\n\r\n",
      std::string("Original DOG file: TALK.DOG\0x\r\n\r\n", 33),
      "Original DOG file: " + std::string(5000, 'A') + "\r\n\r\n",
  };
  for (const std::string& bytes : cases) {
    WriteBytes(path, bytes);
    const StartupTranslation found = FindDialogueOfTranslation(path.string(), temp.path().string());
    // A refused name is not handed on: the field stays empty, unlike that of a well-formed name
    // whose file is missing.
    EXPECT_EQ(found.named_file, "") << bytes.substr(0, 40);
    EXPECT_EQ(found.dialogue_path, std::nullopt);
    EXPECT_NE(found.message.find("its first line names no dialogue file"), std::string::npos);
  }
}

}  // namespace
}  // namespace pemo
