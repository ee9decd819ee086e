// The chooser of a dialogue file inside the game's archive, as the user drives it: typing
// filters the list, the arrows move in it, Enter or a double click opens, Esc cancels; and the
// platform shows it modal and hands back the choice.
#include "ui/qt/archive_chooser_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "qt_test_support.h"
#include "ui/qt/qt_platform.h"

namespace pemo {
namespace {

// The tests rely on these rows by number and by text. "f" matches only FAYE1.DOG and FRANK.DOG,
// "russell" matches only through the character name, and SMUG1.DOG, at row 3, has no character
// name, which covers the blank column.
ArchiveChooserRequest Request() {
  ArchiveChooserRequest request;
  request.title = "Dialogue files in queen.1c";
  request.archive_path = "/games/fotaq/queen.1c";
  request.entries = {{"AZURA1.DOG", "Azura", 40},
                     {"FAYE1.DOG", "Faye Russell", 8},
                     {"FRANK.DOG", "Frank", 12},
                     {"SMUG1.DOG", "", 3}};
  return request;
}

// The filter hides rows instead of removing them, so a row counts as shown by its own hidden flag.
// That flag does not depend on the dialog being on the screen.
std::vector<std::string> Shown(const ArchiveChooserDialog& dialog) {
  std::vector<std::string> names;
  QTreeWidget* list = dialog.List();
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    if (!list->topLevelItem(row)->isHidden()) {
      names.push_back(list->topLevelItem(row)->text(0).toStdString());
    }
  }
  return names;
}

// No current row gives an empty string, so a comparison with a file name fails in the ordinary way
// instead of following a null pointer.
std::string Current(const ArchiveChooserDialog& dialog) {
  QTreeWidgetItem* item = dialog.List()->currentItem();
  return item == nullptr ? std::string() : item->text(0).toStdString();
}

class ArchiveChooserDialogTest : public ::testing::Test {
 protected:
  // Qt widgets cannot be constructed without a QApplication, so it has to exist before a test
  // builds its dialog.
  void SetUp() override { TestApplication(); }
};

TEST_F(ArchiveChooserDialogTest, ListsNameCharacterAndMessagesWithTheFirstChosen) {
  ArchiveChooserDialog dialog(Request());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dialogue files in queen.1c"));
  QTreeWidget* list = dialog.List();
  ASSERT_EQ(list->topLevelItemCount(), 4);
  EXPECT_EQ(list->topLevelItem(1)->text(0), QStringLiteral("FAYE1.DOG"));
  EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("Faye Russell"));
  EXPECT_EQ(list->topLevelItem(1)->text(2), QStringLiteral("8"));
  EXPECT_EQ(list->topLevelItem(3)->text(1), QString());
  EXPECT_EQ(Current(dialog), "AZURA1.DOG");
  EXPECT_TRUE(dialog.OpenButton()->isEnabled());
}

TEST_F(ArchiveChooserDialogTest, TypingFiltersTheListAndEnterOpensWhatIsChosen) {
  ArchiveChooserDialog dialog(Request());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QTest::keyClicks(dialog.FilterBox(), "f");
  EXPECT_EQ(Shown(dialog), (std::vector<std::string>{"FAYE1.DOG", "FRANK.DOG"}));
  // AZURA1.DOG was the current row and is now hidden, so the choice has to move to the first row
  // still shown.
  EXPECT_EQ(Current(dialog), "FAYE1.DOG");
  // The key goes to the filter box, not to the list: the user moves the choice without leaving the
  // box.
  QTest::keyClick(dialog.FilterBox(), Qt::Key_Down);
  EXPECT_EQ(Current(dialog), "FRANK.DOG");
  // These letters are added to the first, making "fay". That hides FRANK.DOG, the current row, and
  // the choice goes back to FAYE1.DOG.
  QTest::keyClicks(dialog.FilterBox(), "ay");
  EXPECT_EQ(Shown(dialog), std::vector<std::string>{"FAYE1.DOG"});
  EXPECT_EQ(Current(dialog), "FAYE1.DOG");
  QTest::keyClick(dialog.FilterBox(), Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Chosen(), std::optional<std::string>("FAYE1.DOG"));
}

TEST_F(ArchiveChooserDialogTest, NothingToOpenWhenNothingMatches) {
  ArchiveChooserDialog dialog(Request());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QTest::keyClicks(dialog.FilterBox(), "zzz");
  EXPECT_TRUE(Shown(dialog).empty());
  EXPECT_FALSE(dialog.OpenButton()->isEnabled());
  // With no row shown, Enter must neither accept nor close the dialog.
  QTest::keyClick(dialog.FilterBox(), Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.Chosen(), std::nullopt);
  // Emptying the box shows everything again.
  dialog.FilterBox()->clear();
  EXPECT_EQ(Shown(dialog).size(), 4u);
  EXPECT_TRUE(dialog.OpenButton()->isEnabled());
}

TEST_F(ArchiveChooserDialogTest, ADoubleClickOpensAndEscCancels) {
  {
    ArchiveChooserDialog dialog(Request());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidgetItem* smug = dialog.List()->topLevelItem(3);
    // The rectangle is in the viewport's coordinates, so the clicks below go to the viewport and
    // not to the list widget itself.
    const QRect where = dialog.List()->visualItemRect(smug);
    // An item view takes a double click as one only on the row that was pressed before it.
    QTest::mouseClick(dialog.List()->viewport(), Qt::LeftButton, {}, where.center());
    QTest::mouseDClick(dialog.List()->viewport(), Qt::LeftButton, {}, where.center());
    EXPECT_EQ(dialog.Chosen(), std::optional<std::string>("SMUG1.DOG"));
  }
  {
    ArchiveChooserDialog dialog(Request());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(dialog.FilterBox(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Chosen(), std::nullopt);
  }
}

TEST_F(ArchiveChooserDialogTest, ThePlatformShowsItModalAndHandsBackTheChoice) {
  QtPlatform platform;
  // ChooseArchiveEntry() does not return until the dialog closes, so the typing is queued first
  // and runs from the dialog's own event loop. The timer's lambda copies both parameters because
  // drive() has returned by then.
  const auto drive = [](const char* typed, int key) {
    QTimer::singleShot(0, [typed, key] {
      auto* dialog = dynamic_cast<ArchiveChooserDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      QTest::keyClicks(dialog->FilterBox(), typed);
      QTest::keyClick(dialog->FilterBox(), static_cast<Qt::Key>(key));
    });
  };
  drive("russell", Qt::Key_Return);
  EXPECT_EQ(platform.ChooseArchiveEntry(Request()), std::optional<std::string>("FAYE1.DOG"));
  // A row matches and could be opened, yet Esc still has to give no choice.
  drive("smug", Qt::Key_Escape);
  EXPECT_EQ(platform.ChooseArchiveEntry(Request()), std::nullopt);
}

}  // namespace
}  // namespace pemo
