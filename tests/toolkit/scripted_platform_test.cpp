/*
 * Checks the platform object that answers dialogs from queued results and keeps a record of what
 * it was asked. A test queues the answers first, then makes the calls, directly or through a
 * CommonDialog that has the platform as its host, and reads the records at the end. A dialog with
 * no answer waiting counts as cancelled and is tallied. Image loading reads real files, so those
 * tests write them into a TempDir, and the header check behind the accepted formats is also tested
 * on plain byte strings.
 */
#include "ui/scripted_platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_dir.h"
#include "ui/toolkit/common_dialog.h"
#include "ui/toolkit/window.h"

namespace pemo {
namespace {

using ::testing::ElementsAre;

// Builds a byte string from ints, which lets values such as 0xFF be listed without narrowing
// errors. pad_to is a minimum length filled up with zero bytes; a longer list is not cut. It
// counts only these bytes, so "BM" + Bytes({...}, 54) is 56 bytes long.
std::string Bytes(std::initializer_list<int> values, std::size_t pad_to = 0) {
  std::string out;
  for (const int v : values) out += static_cast<char>(v);
  if (out.size() < pad_to) out.resize(pad_to, '\0');
  return out;
}

TEST(ScriptedPlatform, FileDialogsAreAnsweredInOrderAndRecorded) {
  ScriptedPlatform platform("/opt/pemo");
  Window window("Form1");
  CommonDialog dialog(window, "CommonDialog1", &platform);
  platform.QueueFileAnswer("/opt/pemo/DOG/FAYE1.DOG");
  // An empty answer is still an answer. It cancels the dialog but is not counted as unanswered,
  // which is why that count is 0 at the end.
  platform.QueueFileAnswer("");  // the user cancels the second one

  dialog.SetDialogTitle("Open Flight of the Amazon Queen Dialogue files (.DOG)");
  dialog.SetInitDir("/opt/pemo/DOG");
  dialog.SetFilter("Flight of the Amazon Queen Dialogue files (*.DOG)|*.dog");
  EXPECT_EQ(dialog.ShowOpen(), "/opt/pemo/DOG/FAYE1.DOG");
  dialog.SetFileName("New FAYE1.DOG");
  EXPECT_EQ(dialog.ShowSave(), "");
  EXPECT_EQ(dialog.FileName(), "");

  ASSERT_EQ(platform.FileDialogs().size(), 2u);
  EXPECT_EQ(platform.FileDialogs()[0].title,
            "Open Flight of the Amazon Queen Dialogue files (.DOG)");
  EXPECT_EQ(platform.FileDialogs()[0].initial_directory, "/opt/pemo/DOG");
  EXPECT_EQ(platform.FileDialogs()[0].mode, FileDialogMode::kOpen);
  EXPECT_EQ(platform.FileDialogs()[1].file_name, "New FAYE1.DOG");
  EXPECT_EQ(platform.FileDialogs()[1].mode, FileDialogMode::kSave);
  // Both queued answers were used up; one left over would mean that a dialog did not open.
  EXPECT_EQ(platform.PendingFileAnswers(), 0u);
  EXPECT_EQ(platform.UnansweredDialogs(), 0);
}

TEST(ScriptedPlatform, DialogWithoutAQueuedAnswerIsCancelledAndCounted) {
  ScriptedPlatform platform("/opt/pemo");
  EXPECT_EQ(platform.RunFileDialog({}), "");
  // File and font dialogs share one count of unanswered dialogs, so this second one brings it to
  // 2.
  const FontDialogResult font = platform.ShowFontDialog({});
  EXPECT_EQ(font.outcome, FontDialogOutcome::kCancelled);
  EXPECT_EQ(platform.UnansweredDialogs(), 2);
}

TEST(ScriptedPlatform, MessageBoxesAreRecordedWithTextTitleAndIcon) {
  ScriptedPlatform platform("/opt/pemo");
  std::vector<std::string> seen_inside;
  // The hook gets each box as it is shown, so a test can look at the program's state at that
  // moment instead of after the call.
  platform.on_message_box = [&](const MessageBoxRecord& box) { seen_inside.push_back(box.text); };
  platform.ShowMessageBox("DOG file is created!", "Pemo", MessageIcon::kInformation);
  platform.ShowMessageBox("Error in /x/A.DOG", "Error", MessageIcon::kCritical);
  EXPECT_THAT(
      platform.MessageBoxes(),
      ElementsAre(MessageBoxRecord{"DOG file is created!", "Pemo", MessageIcon::kInformation},
                  MessageBoxRecord{"Error in /x/A.DOG", "Error", MessageIcon::kCritical}));
  EXPECT_THAT(seen_inside, ElementsAre("DOG file is created!", "Error in /x/A.DOG"));
}

TEST(ScriptedPlatform, FontDialogGetsTheRequestAndGivesTheQueuedChoice) {
  ScriptedPlatform platform("/opt/pemo");
  FontDialogResult choice;
  choice.outcome = FontDialogOutcome::kConfirmed;
  choice.font.face = "Liberation Serif";
  choice.font.size = 10.5;
  choice.font.script = 161;
  choice.color = 255;
  platform.QueueFontAnswer(choice);
  FontDialogRequest request;
  request.font.face = "Arial";
  // The requested colour differs from the queued one, so a platform that merely handed the request
  // back would fail.
  request.color = 65280;

  const FontDialogResult got = platform.ShowFontDialog(request);

  EXPECT_EQ(got.outcome, FontDialogOutcome::kConfirmed);
  EXPECT_EQ(got.font, choice.font);
  EXPECT_EQ(got.color, 255);
  EXPECT_THAT(platform.FontDialogs(), ElementsAre(request));
  // The test sets no size limits, so 8 and 24 are the defaults of FontDialogRequest.
  EXPECT_EQ(platform.FontDialogs()[0].min_size, 8);
  EXPECT_EQ(platform.FontDialogs()[0].max_size, 24);
}

TEST(ScriptedPlatform, WindowCallsAreRecordedAndSetTheWindowFlags) {
  ScriptedPlatform platform("/opt/pemo");
  Window form("Form1");
  // The call does two things: it sets the flag on the window and stores a record with the window's
  // name. Both calls stay in the record, although the second one undoes the first.
  platform.PlaceTopmost(form, true);
  EXPECT_TRUE(form.Topmost());
  platform.PlaceTopmost(form, false);
  EXPECT_FALSE(form.Topmost());
  platform.RemoveCloseCommand(form);
  EXPECT_TRUE(form.CloseRemoved());
  EXPECT_THAT(platform.TopmostCalls(),
              ElementsAre(TopmostRecord{"Form1", true}, TopmostRecord{"Form1", false}));
  EXPECT_THAT(platform.CloseRemovedWindows(), ElementsAre("Form1"));
}

TEST(ScriptedPlatform, EndingTheProgramIsAFlagNotAnExit) {
  ScriptedPlatform platform("/opt/pemo");
  EXPECT_FALSE(platform.EndRequested());
  // The call returns and only raises a flag, so the test can go on and check the state afterwards.
  platform.EndProgram();
  EXPECT_TRUE(platform.EndRequested());
  EXPECT_EQ(platform.EndProgramCalls(), 1);
  EXPECT_EQ(platform.ProgramDirectory(), "/opt/pemo");
}

TEST(ScriptedPlatform, LinksAreRecordedAndMayFail) {
  ScriptedPlatform platform("/opt/pemo");
  // Failure is set for one address; other links still open. The failed attempt is recorded too, so
  // the list shows what was tried and not what succeeded.
  platform.SetLinkFails("https://broken.example/");
  EXPECT_TRUE(platform.OpenLink("https://www.example.org/"));
  EXPECT_FALSE(platform.OpenLink("https://broken.example/"));
  EXPECT_THAT(platform.OpenedLinks(),
              ElementsAre("https://www.example.org/", "https://broken.example/"));
}

TEST(ScriptedPlatform, BuiltInImagesAnswerUnlessMissing) {
  ScriptedPlatform platform("/opt/pemo");
  platform.SetBuiltInImageMissing("PictureBud");
  const auto faye = platform.BuiltInImage("PictureFaye");
  ASSERT_TRUE(faye.has_value());
  // The "builtin:" prefix keeps built-in images apart from loaded ones, whose source is the file
  // path.
  EXPECT_EQ(platform.ImageSource(*faye), "builtin:PictureFaye");
  EXPECT_EQ(platform.BuiltInImage("PictureBud"), std::nullopt);
  EXPECT_EQ(platform.BuiltInImage(""), std::nullopt);
}

TEST(ScriptedPlatform, ImagesLoadFromFilesWithAKnownHeaderOnly) {
  test_support::TempDir dir;
  ScriptedPlatform platform(dir.path().string());
  const std::string bmp = dir.File("FAYE1.bmp");
  const std::string text = dir.File("FAYE1.gif");
  // The 40 is the 13th value and follows the two letters, so it sits at offset 14, where a bitmap
  // stores the size of its info header.
  test_support::WriteBytes(bmp, "BM" + Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40}, 60));
  // The name ends in .gif but the content is text: the bytes decide, not the extension.
  test_support::WriteBytes(text, "not an image at all, just some text");

  const auto loaded = platform.LoadImage(bmp);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_TRUE(static_cast<bool>(*loaded));
  EXPECT_EQ(platform.ImageSource(*loaded), bmp);
  EXPECT_EQ(platform.LoadImage(text), std::nullopt);
  EXPECT_EQ(platform.LoadImage(dir.File("missing.jpg")), std::nullopt);
  EXPECT_EQ(platform.LoadImage(dir.path().string()), std::nullopt);  // a directory
  // Each request is recorded in order, the three that failed included.
  EXPECT_THAT(platform.ImageRequests(),
              ElementsAre(bmp, text, dir.File("missing.jpg"), dir.path().string()));
}

TEST(ScriptedPlatform, EachLoadGivesItsOwnHandle) {
  test_support::TempDir dir;
  ScriptedPlatform platform(dir.path().string());
  const std::string gif = dir.File("a.gif");
  // Six signature bytes and a seven-byte screen descriptor make 13 bytes, the fixed start of a GIF
  // file.
  test_support::WriteBytes(gif, "GIF89a" + Bytes({1, 0, 1, 0, 0, 0, 0}));
  const auto first = platform.LoadImage(gif);
  const auto second = platform.LoadImage(gif);
  ASSERT_TRUE(first && second);
  // Loading the same path again gives a new handle, so equal handles mean the same load and not
  // merely the same file.
  EXPECT_NE(*first, *second);
}

// bytes is a std::string so that the zero bytes in these headers count towards its length.
struct HeaderCase {
  const char* name;
  std::string bytes;
  bool known;
};

class ImageHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ImageHeaderTest, RecognisesTheFormatsAPictureBoxShows) {
  EXPECT_EQ(HasKnownImageHeader(GetParam().bytes), GetParam().known);
}

// A matching signature is not enough. Bitmaps also need a known info header size at offset 14: 40
// and 12 pass, 41 does not. A PNG must have IHDR as its first chunk. Icons and cursors differ in
// the third byte (1 or 2) and need an image count above zero in the fifth; their 22 bytes are a
// 6-byte header and one 16-byte entry. The enhanced metafile has its " EMF" mark at offset 40,
// right after the padding.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageHeaderTest,
    ::testing::Values(HeaderCase{"Bitmap",
                                 "BM" + Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40}, 54), true},
                      HeaderCase{"BitmapWithCoreHeader",
                                 "BM" + Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12}, 26), true},
                      HeaderCase{"BitmapWithOddHeaderSize",
                                 "BM" + Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 41}, 54), false},
                      HeaderCase{"TruncatedBitmap", "BM", false},
                      HeaderCase{"Gif87", "GIF87a" + Bytes({}, 13), true},
                      HeaderCase{"Gif89", "GIF89a" + Bytes({}, 13), true},
                      HeaderCase{"Jpeg", Bytes({0xFF, 0xD8, 0xFF, 0xE0}), true},
                      HeaderCase{"Png", "\x89PNG\r\n\x1A\n" + Bytes({0, 0, 0, 13}) + "IHDR", true},
                      HeaderCase{"PngWithoutHeaderChunk",
                                 "\x89PNG\r\n\x1A\n" + Bytes({0, 0, 0, 13}) + "IDAT", false},
                      HeaderCase{"Icon", Bytes({0, 0, 1, 0, 1, 0}, 22), true},
                      HeaderCase{"Cursor", Bytes({0, 0, 2, 0, 1, 0}, 22), true},
                      HeaderCase{"IconWithNoImages", Bytes({0, 0, 1, 0, 0, 0}, 22), false},
                      HeaderCase{"PlaceableMetafile", Bytes({0xD7, 0xCD, 0xC6, 0x9A}, 40), true},
                      HeaderCase{"PlainMetafile", Bytes({1, 0, 9, 0, 0, 3}, 18), true},
                      HeaderCase{"EnhancedMetafile", Bytes({1, 0, 0, 0}, 40) + " EMF", true},
                      HeaderCase{"Text", "hello, world", false}, HeaderCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pemo
