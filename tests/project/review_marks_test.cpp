// The marks of messages to review: their file read and written with every text it may hold, the
// errors of a damaged one, and a mark that holds only while its message holds what it was filled
// with.
#include "project/review_marks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace pemo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Comparing the exact bytes pins the escaping as well as the round trip: a tab, backslash, CR or
// LF becomes a two-character escape, another control byte becomes \x and two hex digits, and UTF-8
// bytes stay as they are.
TEST(ReviewFile, WritesEveryTextAndReadsItBack) {
  // The explicit length 4 keeps the trailing NUL in the original, which a plain C string would
  // lose. The final "e" is spelled \x65 because a bare e would be read as one more hex digit of
  // \xAF.
  const std::vector<ReviewMark> marks = {
      {"FAYE2.DOG", 3, "*03Thanks\tfor\\nothing.", "*03Merci\r\npour rien."},
      {"C1A.CUT", 12, std::string("a\x01z\0", 4), "Fa\xC3\xAF\x65"},
  };
  const std::string bytes = FormatReviewFile(marks);
  EXPECT_EQ(bytes,
            "entry\tmessage\toriginal\ttranslation\n"
            "FAYE2.DOG\t3\t*03Thanks\\tfor\\\\nothing.\t*03Merci\\r\\npour rien.\n"
            "C1A.CUT\t12\ta\\x01z\\x00\tFa\xC3\xAF\x65\n");
  const ReviewReadResult read = ReadReviewFile(bytes, "pemo-review.tsv");
  ASSERT_FALSE(read.error) << *read.error;
  EXPECT_EQ(read.marks, marks);
}

TEST(ReviewFile, NamesTheLineOfWhatIsWrong) {
  const std::string header = "entry\tmessage\toriginal\ttranslation\n";
  struct Case {
    std::string bytes;
    int line;
    std::string reason;
  };
  const Case cases[] = {
      {"entry\tmessage\n", 1, "the first line is to name the columns entry, message, original"},
      {header + "FAYE1.DOG\t3\tx\n", 2, "3 fields"},
      {header + "\t3\tx\ty\n", 2, "names no entry"},
      {header + "FAYE1.DOG\t0\tx\ty\n", 2, "\"0\" is no message number"},
      {header + "FAYE1.DOG\t-3\tx\ty\n", 2, "is no message number"},
      {header + "FAYE1.DOG\t1234567890\tx\ty\n", 2, "is no message number"},
      {header + "FAYE1.DOG\t3\tx\\q\ty\n", 2, "a backslash that starts none of"},
      {header + "FAYE1.DOG\t3\tx\ty\\x4\n", 2, "a backslash"},
      {header + "FAYE1.DOG\t3\tx\ty\\\n", 2, "a backslash"},
      // Only a control character is written so: another byte could make text that is no UTF-8.
      {header + "FAYE1.DOG\t3\tx\\xC0\ty\n", 2, "a backslash"},
      {header + "FAYE1.DOG\t3\tx\ty\nfaye1.dog\t3\tx\tz\n", 3,
       "message 3 of faye1.dog is marked on line 2 already"},
      {header + "FAYE1.DOG\t3\t\xC3\tz\n", 2, "is not UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const ReviewReadResult read = ReadReviewFile(c.bytes, "r.tsv");
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->what, FileFailure::kBadContent);
    EXPECT_EQ(read.error->line, c.line);
    // Only a part of the reason is compared, so the rest of the wording may change without
    // breaking the table.
    EXPECT_THAT(read.error->reason, HasSubstr(c.reason));
    EXPECT_TRUE(read.marks.empty());
  }
}

TEST(ReviewMarks, AMarkHoldsWhileItsMessageHoldsWhatItWasFilledWith) {
  // The first code page is the original's, the second the translation's. That is why byte 0xC1
  // comes back below as U+0391, CE 91 in UTF-8.
  ReviewMarks marks(CodePage::kRegular, CodePage::kGreek);
  // Greek bytes: 0xC1 is alpha.
  marks.Mark("FAYE2.DOG", 3, "*03Thanks.", "*03\xC1.");
  // The entry name matches in any case, while the number and both texts must match exactly. The
  // three checks after this one change one of those at a time.
  EXPECT_TRUE(marks.IsToReview("faye2.dog", 3, "*03Thanks.", "*03\xC1."));
  EXPECT_FALSE(marks.IsToReview("FAYE2.DOG", 3, "*03Thanks.", "*03\xC2."));
  EXPECT_FALSE(marks.IsToReview("FAYE2.DOG", 3, "*03Thanks!", "*03\xC1."));
  EXPECT_FALSE(marks.IsToReview("FAYE2.DOG", 4, "*03Thanks.", "*03\xC1."));
  EXPECT_EQ(marks.Marks()[0].translation, "*03\xCE\x91.");  // the text as the font draws it

  marks.Mark("FAYE2.DOG", 4, "Hi.", "\xC3.");
  // Message 3 still holds what it was marked with, message 4 now ends in "!" instead of ".". So
  // one of the two marks counts, and EndChanged removes and reports the other.
  TranslationTable table{"FAYE2.DOG", {{3, "*03Thanks.", "*03\xC1."}, {4, "Hi.", "\xC3!"}}};
  EXPECT_EQ(marks.CountToReview(table), 1);
  EXPECT_EQ(marks.EndChanged(table), 1);
  EXPECT_EQ(marks.size(), 1u);
  // Changed back, an ended mark stays ended.
  table.messages[1].translation = "\xC3.";
  EXPECT_EQ(marks.CountToReview(table), 1);
  // The result tells whether there was a mark to end, so the same call a second time gives false.
  EXPECT_TRUE(marks.End("FAYE2.DOG", 3));
  EXPECT_FALSE(marks.End("FAYE2.DOG", 3));
  EXPECT_EQ(marks.CountToReview(table), 0);
}

TEST(ReviewMarks, AreReadFromTheFolderAndWrittenBackThroughNoLinkTheyDidNotFind) {
  test_support::TempDir dir;
  ReviewMarks::ReadResult none =
      ReviewMarks::ReadFrom(dir.path().string(), CodePage::kRegular, CodePage::kRegular);
  // A folder without the file is no error: it reads as an empty set of marks, ready to be filled.
  ASSERT_FALSE(none.error);
  EXPECT_EQ(none.marks.size(), 0u);
  none.marks.Mark("SMUG2.DOG", 1, "*05Hello again.", "*05Rebonjour.");
  // WriteTo returns an error or nothing, so false here means that the file was written.
  ASSERT_FALSE(none.marks.WriteTo(dir.path().string()));
  const ReviewMarks::ReadResult again =
      ReviewMarks::ReadFrom(dir.path().string(), CodePage::kRegular, CodePage::kRegular);
  ASSERT_FALSE(again.error);
  EXPECT_TRUE(again.marks.IsToReview("SMUG2.DOG", 1, "*05Hello again.", "*05Rebonjour."));

  // A link the translator made to the file is written through; one that leads nowhere is not.
  test_support::TempDir other;
  const std::filesystem::path elsewhere = other.path() / "elsewhere.tsv";
  std::filesystem::create_symlink(elsewhere, other.path() / std::string(kReviewFileName));
  const std::optional<FileError> refused = again.marks.WriteTo(other.path().string());
  EXPECT_TRUE(refused);
  // exists() looks at the place the link leads to, so this shows that the refused write did not
  // create the target.
  EXPECT_FALSE(std::filesystem::exists(elsewhere));

  test_support::WriteBytes(dir.File(std::string(kReviewFileName)), "not marks\n");
  const ReviewMarks::ReadResult damaged =
      ReviewMarks::ReadFrom(dir.path().string(), CodePage::kRegular, CodePage::kRegular);
  ASSERT_TRUE(damaged.error);
  EXPECT_EQ(damaged.error->path, dir.File(std::string(kReviewFileName)));
  EXPECT_EQ(damaged.error->line, 1);
}

}  // namespace
}  // namespace pemo
