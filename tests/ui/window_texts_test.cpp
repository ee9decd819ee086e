/*
 * Pins the exact wording of the questions, warnings and error messages the windows show. The
 * functions under test turn numbers, load results and file errors into text or into a
 * WindowMessage of text, title and icon. Where whole WindowMessage values are compared, a changed
 * title or icon fails too.
 */
#include "ui/window_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pemo {
namespace {

TEST(WindowTexts, MessageNumberListsAndTheInvalidMessagesWarning) {
  EXPECT_EQ(MessageNumberList({}), "");
  EXPECT_EQ(MessageNumberList({3, 5, 12}), "3, 5, 12");
  // One number gives a sentence with an ordinal, where 11 takes "th" despite ending in 1. Several
  // give a count and a list whose last comma becomes "and": 3, 5, 12 turns into "3, 5 and 12".
  const struct {
    std::vector<int> numbers;
    std::string warning;
  } cases[] = {
      {{1}, "The 1st message is invalid."},
      {{2}, "The 2nd message is invalid."},
      {{3}, "The 3rd message is invalid."},
      {{11}, "The 11th message is invalid."},
      {{3, 5}, "There are 2 invalid messages:\r\n3 and 5."},
      {{3, 5, 12}, "There are 3 invalid messages:\r\n3, 5 and 12."},
      // A last number of three digits is not joined.
      {{99, 100}, "There are 2 invalid messages:\r\n99, 100"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InvalidMessagesWarning(c.numbers), c.warning) << MessageNumberList(c.numbers);
  }
  EXPECT_EQ(ReplaceFileQuestion("A.TMF"),
            "File A.TMF already exists.\r\nDo you want to replace it?");
}

TEST(WindowTexts, RefusedFilesAsTheWindowShowsThem) {
  const std::string title(kApplicationTitle);
  EXPECT_EQ(TooManyBackupFilesMessage(),
            (WindowMessage{"There are too many TMF files in the backup directory.\r\n"
                           "Please delete some of them for the automatic backup.",
                           title, MessageIcon::kNone}));
  EXPECT_EQ(
      NotDialogueFileMessage({FileFailure::kBadContent, "/p/DOG/A.DOG", "not a dialogue file"}),
      (WindowMessage{"Error in /p/DOG/A.DOG", title, MessageIcon::kNone}));

  TmfLoadResult other;
  other.status = TmfLoadStatus::kOtherDialogueFile;
  other.named_file = "FAYE1.DOG";
  EXPECT_EQ(TranslationFileRefusal(other),
            (WindowMessage{"This file is for FAYE1.DOG.", title, MessageIcon::kNone}));
  TmfLoadResult short_file;
  // One status covers two texts, and error.line chooses between them: 1 means the file is empty, 2
  // that it stops after its first line.
  short_file.status = TmfLoadStatus::kEndsBeforeSecondLine;
  short_file.error.line = 1;
  EXPECT_EQ(TranslationFileRefusal(short_file).text,
            "The file is empty: it is not a Temporary Messages File.");
  EXPECT_EQ(TranslationFileRefusal(short_file).icon, MessageIcon::kExclamation);
  // Only the line changes, so the different text below can come from nothing else.
  short_file.error.line = 2;
  EXPECT_EQ(TranslationFileRefusal(short_file).text,
            "The file ends after its first line: it is not a Temporary Messages File.");

  // The custom-order file is named as the dialogue file was chosen.
  EXPECT_EQ(CustomOrderFailure(62, "faye1.dog"),
            (WindowMessage{"There is a problem with file \"faye1.smf\"and it won't be loaded.",
                           "Error code 62", MessageIcon::kNone}));
  EXPECT_EQ(FontDialogFailure(4).text, "Common Dialog Error 4");
}

TEST(WindowTexts, FileErrorsSayWhatFailedWhereAndWhy) {
  const struct {
    FileError error;
    std::string text;
  } cases[] = {
      {{FileFailure::kCannotRead, "/d/A.DOG", "No such file or directory"},
       "Could not read /d/A.DOG:\r\nNo such file or directory"},
      {{FileFailure::kCannotWrite, "/d/B.TMF", "Permission denied"},
       "Could not write /d/B.TMF:\r\nPermission denied"},
      {{FileFailure::kCannotStore, "/d/B.DOG", "the new file would be too large"},
       "Could not create /d/B.DOG:\r\nthe new file would be too large"},
      {{FileFailure::kBadContent, "/d/A.DOG", "the file ends inside block 2", 700},
       "Could not use /d/A.DOG:\r\nthe file ends inside block 2 (at byte 700)"},
      {{FileFailure::kBadContent, "/d/A.smf", "too few lines", 9, 3},
       "Could not use /d/A.smf:\r\ntoo few lines (line 3)"},
  };
  for (const auto& c : cases) {
    const WindowMessage message = FileErrorMessage(c.error);
    EXPECT_EQ(message.text, c.text);
    // Title and icon are the same for every kind of failure; only the text varies.
    EXPECT_EQ(message.title, kApplicationTitle);
    EXPECT_EQ(message.icon, MessageIcon::kCritical);
  }
  // The labels are strings, so a message number and a name such as "row 9" can share one list.
  EXPECT_EQ(MessagesTooLongMessage({"4", "row 9"}).text,
            "These messages are longer than 255 bytes, which a dialogue file cannot hold: 4, "
            "row 9.\r\nNo file was written.");
}

}  // namespace
}  // namespace pemo
