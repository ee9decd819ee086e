// QtPlatform: the real file dialogs and message boxes as they are set up and answered, images of
// every format Qt reads, the built-in pictures, which links open, and the window flags.
#include "ui/qt/qt_platform.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <filesystem>
#include <ostream>

#include "qt_test_support.h"
#include "ui/form_about.h"
#include "ui/qt/qt_conversions.h"

namespace pemo {
namespace {

// SetUp creates the one QApplication before a test body builds a widget, because Qt aborts when a
// QWidget is made without it. The directory belongs to the fixture, so every test starts with an
// empty one.
class QtPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override { TestApplication(); }
  TempDir dir;
};

// Runs once the next modal dialog is up.
template <typename Dialog, typename Action>
void WhenModal(Action action) {
  // A zero timer fires only once an event loop runs, so this must be called before the blocking
  // call that opens the dialog; the dialog's own nested loop then delivers it. Actions may capture
  // a test's locals by reference because that call does not return while the dialog is up.
  QTimer::singleShot(0, [action] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    // The assertion leaves only this lambda, not the test, and keeps the action from running on a
    // null dialog.
    ASSERT_NE(dialog, nullptr);
    action(dialog);
  });
}

struct FilterCase {
  const char* filter;
  QStringList expected;
};

// GoogleTest finds this through the type's namespace and prints the filter instead of the struct's
// raw bytes.
void PrintTo(const FilterCase& c, std::ostream* out) { *out << '"' << c.filter << '"'; }

class NameFiltersTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(NameFiltersTest, TurnsTheProgramsFilterIntoQtsFilters) {
  EXPECT_EQ(NameFiltersFor(GetParam().filter), GetParam().expected);
}

// Qt reads the patterns from the parentheses at the end of a filter, and the cases follow from
// that. A description that already ends in its pattern stays as it is, *.* becomes *, and
// "Pictures|*.bmp;*.gif" turns into "Pictures (*.bmp *.gif)". Parentheses holding other words are
// replaced, an empty pattern matches every file, and an empty filter gives an empty list.
INSTANTIATE_TEST_SUITE_P(
    Filters, NameFiltersTest,
    ::testing::Values(
        FilterCase{"Flight of the Amazon Queen Dialogue files (*.DOG)|*.dog",
                   {"Flight of the Amazon Queen Dialogue files (*.DOG)"}},
        FilterCase{"Temporary Messages Files (*.TMF)|*.tmf|Text files (*.TXT)|*.txt|All files "
                   "(*.*)|*.*",
                   {"Temporary Messages Files (*.TMF)", "Text files (*.TXT)", "All files (*)"}},
        FilterCase{"Pictures|*.bmp;*.gif", {"Pictures (*.bmp *.gif)"}},
        FilterCase{"Odd (tmf files)|*.tmf", {"Odd (*.tmf)"}},
        FilterCase{"Nothing given|", {"Nothing given (*)"}}, FilterCase{"", {}}));

TEST_F(QtPlatformTest, TheOpenDialogIsQtsOwnWithTitleDirectoryAndFilter) {
  QFileDialog dialog;
  FileDialogRequest request;
  request.title = "Open Flight of the Amazon Queen Dialogue files (.DOG)";
  request.initial_directory = dir.String();
  request.filter = "Flight of the Amazon Queen Dialogue files (*.DOG)|*.dog";
  ConfigureFileDialog(dialog, request);
  // The tests that answer a running dialog look for a QFileDialog among Qt's modal widgets, which
  // a native dialog would not be.
  EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_EQ(dialog.windowTitle(),
            QStringLiteral("Open Flight of the Amazon Queen Dialogue files (.DOG)"));
  // Both sides pass through QDir, so a difference in separators or a trailing slash does not
  // count.
  EXPECT_EQ(dialog.directory().absolutePath(), QDir(PathToQString(dir.String())).absolutePath());
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(dialog.nameFilters(),
            QStringList{QStringLiteral("Flight of the Amazon Queen Dialogue files (*.DOG)")});
}

TEST_F(QtPlatformTest, TheSaveDialogProposesTheNameAddsNoExtensionAndAsksNothing) {
  QFileDialog dialog;
  FileDialogRequest request;
  request.mode = FileDialogMode::kSave;
  request.title = "Save";
  request.initial_directory = dir.String();
  request.file_name = "New EXAMPLE1.DOG";
  ConfigureFileDialog(dialog, request);
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
  // Together with the empty default suffix this hands the typed name on unchanged: Qt neither asks
  // about an existing file nor appends an extension.
  EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
  // Stops the test here when nothing is selected, since first() on an empty list is invalid.
  ASSERT_EQ(dialog.selectedFiles().size(), 1);
  EXPECT_EQ(QFileInfo(dialog.selectedFiles().first()).fileName(),
            QStringLiteral("New EXAMPLE1.DOG"));
}

TEST_F(QtPlatformTest, ACancelledFileDialogGivesAnEmptyPath) {
  QtPlatform platform;
  FileDialogRequest request;
  request.title = "Open it";
  request.initial_directory = dir.String();
  QString title_seen;
  WhenModal<QFileDialog>([&](QFileDialog* dialog) {
    title_seen = dialog->windowTitle();
    dialog->reject();
  });
  EXPECT_EQ(platform.RunFileDialog(request), "");
  EXPECT_EQ(title_seen, QStringLiteral("Open it"));
}

TEST_F(QtPlatformTest, TheChosenFileComesBackAsItsPath) {
  const auto file = dir.Path() / "FAYE1.DOG";
  WriteFile(file, "AmBk");
  QtPlatform platform;
  FileDialogRequest request;
  request.initial_directory = dir.String();
  request.filter = "Flight of the Amazon Queen Dialogue files (*.DOG)|*.dog";
  WhenModal<QFileDialog>([&](QFileDialog* dialog) {
    dialog->selectFile(PathToQString(file.string()));
    // QFileDialog's accept is protected while QDialog's is public, so the cast makes it callable;
    // being virtual, it still runs the file dialog's own version.
    static_cast<QDialog*>(dialog)->accept();
  });
  // Compared as paths rather than strings, so that Qt's forward slashes equal the native
  // separators.
  EXPECT_EQ(std::filesystem::path(platform.RunFileDialog(request)), file);
}

TEST_F(QtPlatformTest, TheSaveDialogTakesANameAsTypedEvenOverAFile) {
  const auto file = dir.Path() / "work.tmf";
  WriteFile(file, "old");
  QtPlatform platform;
  FileDialogRequest request;
  request.mode = FileDialogMode::kSave;
  request.initial_directory = dir.String();
  request.file_name = "work.tmf";
  request.filter = "Temporary Messages Files (*.TMF)|*.tmf";
  // The file exists already. If Qt asked about overwriting it, accept would open a second modal
  // box that nothing answers, and the test would hang.
  WhenModal<QFileDialog>([](QFileDialog* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  EXPECT_EQ(std::filesystem::path(platform.RunFileDialog(request)), file);
  // A name without extension stays without one.
  request.file_name = "plain";
  // The first timer was spent on the first dialog, so this one needs its own. The filter still
  // names *.tmf, which must not find its way onto "plain".
  WhenModal<QFileDialog>([](QFileDialog* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  EXPECT_EQ(std::filesystem::path(platform.RunFileDialog(request)), dir.Path() / "plain");
}

TEST_F(QtPlatformTest, MessageBoxesHaveOkOnlyTheTextTitleAndIcon) {
  const auto box =
      MakeMessageBox("Error in /x/a<b>.DOG\r\nsecond", " PEMO dialogue editor v.1.0 - Tovarin",
                     MessageIcon::kCritical, nullptr);
  // The carriage return is dropped and the line feed kept, so the text breaks into two lines.
  EXPECT_EQ(box->text(), QStringLiteral("Error in /x/a<b>.DOG\nsecond"));
  // Under Qt's automatic detection the <b> in the file name could be taken for markup and
  // disappear from the text.
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  EXPECT_EQ(box->windowTitle(), QStringLiteral(" PEMO dialogue editor v.1.0 - Tovarin"));
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
  EXPECT_EQ(MakeMessageBox("a", "", MessageIcon::kNone, nullptr)->icon(), QMessageBox::NoIcon);
  EXPECT_EQ(MakeMessageBox("a", "", MessageIcon::kExclamation, nullptr)->icon(),
            QMessageBox::Warning);
  EXPECT_EQ(MakeMessageBox("a", "", MessageIcon::kInformation, nullptr)->icon(),
            QMessageBox::Information);
}

// A short text no longer makes the box too narrow for the window manager to show its title
// beside the title bar's icon and buttons; an empty title shows as the program's name.
TEST_F(QtPlatformTest, AMessageBoxIsWideEnoughForItsTitle) {
  struct Case {
    const char* text;
    const char* title;
    const char* shown;
  };
  const Case cases[] = {
      {"DOG file is created!", "", "Pemo"},
      {"Tempory Messages File is saved!", "", "Pemo"},
      {"x", " PEMO dialogue editor v.1.0 - Tovarin", " PEMO dialogue editor v.1.0 - Tovarin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto box = MakeMessageBox(c.text, c.title, MessageIcon::kNone, nullptr);
    box->show();
    // Lets the show and the layout take effect before the width is read.
    QApplication::processEvents();
    QFont bold = box->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The bound is the title's width in the box's font made bold, plus six line heights for the
    // icon and buttons. With a line height of 20 pixels, that is 120 pixels more than the title.
    EXPECT_GE(box->width(),
              metrics.horizontalAdvance(QString::fromLatin1(c.shown)) + 6 * metrics.height());
    EXPECT_LE(box->width(), QGuiApplication::primaryScreen()->availableGeometry().width());
    box->hide();
  }
}

TEST_F(QtPlatformTest, AMessageBoxWaitsForOk) {
  QtPlatform platform;
  QString text_seen;
  WhenModal<QMessageBox>([&](QMessageBox* box) {
    text_seen = box->text();
    // ShowMessageBox returns only after this click ends the box's loop. The text is stored first
    // and compared afterwards, which also proves that the action ran.
    box->button(QMessageBox::Ok)->click();
  });
  platform.ShowMessageBox("DOG file is created!", "", MessageIcon::kNone);
  EXPECT_EQ(text_seen, QStringLiteral("DOG file is created!"));
}

class ImageLoading : public QtPlatformTest {
 protected:
  // Returns the path even when saving fails. The check is an EXPECT because GoogleTest's ASSERT
  // macros cannot be used in a function that returns a value.
  std::string Save(const char* name, const QImage& image, const char* format) {
    const auto path = dir.Path() / name;
    EXPECT_TRUE(image.save(PathToQString(path.string()), format)) << name;
    return path.string();
  }
  // The sides differ so that a size check would notice width and height being swapped.
  static QImage Sample() {
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 40));
    return image;
  }
  QtPlatform platform;
};

TEST_F(ImageLoading, EveryFormatQtReadsLoads) {
  const std::string bmp = Save("a.bmp", Sample(), "BMP");
  const std::string jpg = Save("a.jpg", Sample(), "JPG");
  const std::string ico = Save("a.ico", Sample(), "ICO");
  const std::string png = Save("a.png", Sample(), "PNG");
  // A .dib is a bitmap; a cursor is an icon file of type 2.
  const auto dib = dir.Path() / "a.dib";
  WriteFile(dib, ReadFile(bmp));
  std::string cursor = ReadFile(ico);
  // The type is a little-endian number at offset 2 of the header, so changing its low byte is
  // enough; the rest of the icon file stays valid for a cursor.
  cursor[2] = 2;
  const auto cur = dir.Path() / "a.cur";
  WriteFile(cur, cursor);
  const auto gif = dir.Path() / "a.gif";
  // The length is given because the data contains zero bytes, at the first of which a plain C
  // string would end.
  WriteFile(gif, std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                             "!\xf9\x04\x00\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00"
                             "\x02\x02\x44\x01\x00;",
                             43));
  for (const std::string& path : {bmp, jpg, ico, png, dib.string(), cur.string(), gif.string()}) {
    SCOPED_TRACE(path);
    const auto handle = platform.LoadImage(path);
    ASSERT_TRUE(handle.has_value());
    EXPECT_FALSE(platform.Images().Get(*handle).isNull());
  }
  EXPECT_EQ(platform.Images().Get(*platform.LoadImage(bmp)).size(), QSize(7, 5));
  // Checking a pixel shows that the picture was really decoded, beyond a handle having been
  // returned.
  EXPECT_EQ(platform.Images().Get(*platform.LoadImage(gif.string())).pixelColor(0, 0),
            QColor(255, 0, 0));
}

TEST_F(ImageLoading, MetafilesAndWhatIsNoImageFail) {
  const std::string bmp_bytes = ReadFile(Save("a.bmp", Sample(), "BMP"));
  const auto emf = dir.Path() / "a.emf";
  const auto wmf = dir.Path() / "a.WMF";
  const auto text = dir.Path() / "a.gif";
  const auto cut = dir.Path() / "cut.bmp";
  // These bytes are a valid bitmap, so only the extension can make the two metafile names fail.
  // The capital .WMF shows that case does not matter.
  WriteFile(emf, bmp_bytes);
  WriteFile(wmf, bmp_bytes);
  WriteFile(text, "not an image at all");
  WriteFile(cut, bmp_bytes.substr(0, 20));
  // The last entry is the directory itself, which exists but cannot be read as a picture.
  for (const auto& path : {emf, wmf, text, cut, dir.Path() / "missing.bmp", dir.Path()}) {
    SCOPED_TRACE(path.string());
    EXPECT_FALSE(platform.LoadImage(path.string()).has_value());
  }
  // A failed load must leave no entry behind in the image store.
  EXPECT_EQ(platform.Images().Size(), 0u);
}

TEST_F(QtPlatformTest, BuiltInImagesComeFromTheResources) {
  QtPlatform platform;
  for (const char* name : {"Picture1", "PictureFaye", "AboutPicture"}) {
    SCOPED_TRACE(name);
    const auto handle = platform.BuiltInImage(name);
    ASSERT_TRUE(handle.has_value());
    EXPECT_FALSE(platform.Images().Get(*handle).isNull());
    EXPECT_EQ(platform.BuiltInImage(name), handle);  // loaded once
  }
  EXPECT_EQ(platform.Images().Get(*platform.BuiltInImage("Picture1")).size(), QSize(72, 72));
  // An unknown or empty name gives an empty optional, not a handle to a null image.
  EXPECT_FALSE(platform.BuiltInImage("PictureNobody").has_value());
  EXPECT_FALSE(platform.BuiltInImage("").has_value());
}

TEST_F(QtPlatformTest, OnlyWebLinksAreOpened) {
  QtPlatform platform;
  std::vector<QUrl> opened;
  // The hook takes the place of the desktop's link handling, so no browser starts, and it records
  // what would have been opened.
  platform.open_url_hook = [&](const QUrl& url) {
    opened.push_back(url);
    return true;
  };
  EXPECT_TRUE(platform.OpenLink("https://www.scummvm.org/"));
  EXPECT_TRUE(platform.OpenLink("HTTP://forums.scummvm.org/"));
  for (const char* refused : {"", "ftp://example.org/", "file:///etc/passwd", "javascript:alert(1)",
                              "https://", "www.scummvm.org", "mailto:someone@example.org"}) {
    SCOPED_TRACE(refused);
    EXPECT_FALSE(platform.OpenLink(refused));
  }
  // Exactly two calls means that the refused links never reached the hook.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://www.scummvm.org/")));
}

TEST_F(QtPlatformTest, WindowFlagsEndAndTheProgramDirectory) {
  QtPlatform platform;
  Window window("W");
  platform.PlaceTopmost(window, true);
  EXPECT_TRUE(window.Topmost());
  platform.PlaceTopmost(window, false);
  EXPECT_FALSE(window.Topmost());
  platform.RemoveCloseCommand(window);
  EXPECT_TRUE(window.CloseRemoved());
  EXPECT_FALSE(platform.EndRequested());
  platform.EndProgram();
  EXPECT_TRUE(platform.EndRequested());
  EXPECT_EQ(platform.ProgramDirectory(), PathFromQString(QCoreApplication::applicationDirPath()));
  // A directory given to the constructor takes precedence over the application's own.
  EXPECT_EQ(QtPlatform("/some/where").ProgramDirectory(), "/some/where");
}

TEST_F(QtPlatformTest, EndingLeavesTheRunningEventLoop) {
  QtPlatform platform;
  // Queued so that EndProgram runs inside exec; Qt ignores a request to quit while no loop is
  // running.
  QTimer::singleShot(0, [&] { platform.EndProgram(); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(platform.EndRequested());
}

TEST_F(QtPlatformTest, EndingBeforeTheEventLoopRunsLeavesLaterDialogsWorking) {
  QtPlatform platform;
  // No event loop runs yet, so the request may only be remembered. A quit left pending would end
  // the loop of the next dialog before anyone could answer it.
  platform.EndProgram();
  bool shown = false;
  WhenModal<QFileDialog>([&](QFileDialog* dialog) {
    shown = true;
    dialog->reject();
  });
  EXPECT_EQ(platform.RunFileDialog(FileDialogRequest{}), "");
  // A dialog whose loop ended early would also give an empty path; only this flag tells the two
  // apart.
  EXPECT_TRUE(shown);
}

TEST(LinksFile, TheProgramsLinksFileNamesTheThreeWebAddresses) {
  const auto addresses = ReadLinkAddresses(PEMO_PROGRAM_DIRECTORY);
  EXPECT_EQ(addresses[2], "https://www.scummvm.org/");
  EXPECT_EQ(addresses[3], "https://en.wikipedia.org/wiki/Flight_of_the_Amazon_Queen");
  EXPECT_EQ(addresses[6], "https://forums.scummvm.org/");
  // Positions without a web address hold an empty string.
  for (int i : {0, 1, 4, 5}) EXPECT_EQ(addresses[i], "") << i;
}

}  // namespace
}  // namespace pemo
