// The message list window on the real widgets: F9 in the new-message box opens it, its table
// shows every message with line breaks as one sign, a click or Enter on a row shows that
// message, and typing redraws the row.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include "qt_test_support.h"
#include "ui/form_message_list.h"
#include "ui/qt/row_list_view.h"

namespace pemo {
namespace {

class MessageListViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    editor = std::make_unique<Editor>();
    ASSERT_TRUE(editor->StartWithExample());
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor->Top()));
  }

  RowListView* Table() {
    return dynamic_cast<RowListView*>(editor->message_list_window.ControlWidget("ListMessages"));
  }

  std::unique_ptr<Editor> editor;
};

TEST_F(MessageListViewTest, F9OpensTheListOnTheCurrentMessage) {
  QPlainTextEdit* box = editor->Box("TextMessageGR");
  PressKey(box, Qt::Key_F9);
  WindowView* list_window = editor->message_list_window.Widget();
  ASSERT_TRUE(list_window->isVisible());
  RowListView* table = Table();
  ASSERT_NE(table, nullptr);
  const int messages = editor->form.Session().Table().real_message_count;
  EXPECT_EQ(table->model()->rowCount(), messages);
  EXPECT_EQ(table->model()->columnCount(), kListColumnCount);
  EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Real A/A"));
  EXPECT_EQ(table->currentIndex().row(), 0);
  // F9 went to the model, not into the box.
  EXPECT_EQ(editor->form.TextMessageGR.Text(), "");
  // A second F9 brings the same window forward.
  PressKey(box, Qt::Key_F9);
  EXPECT_TRUE(list_window->isVisible());
}

TEST_F(MessageListViewTest, LineBreaksShowAsOneSignAndTypingRedrawsTheRow) {
  // Codes shown: a line break typed into the new message is stored and shown in the list.
  editor->form.CheckHideControlCharacters.UserClick();
  editor->form.ShowMessageList(false);
  RowListView* table = Table();
  ASSERT_NE(table, nullptr);
  const int new_column = static_cast<int>(ListColumn::kNew);
  editor->form.TextMessageGR.UserEdit("Uno\r\nDos", 8, 0);
  QApplication::processEvents();
  EXPECT_EQ(table->ShownCell(0, new_column), QString::fromUtf8("Uno\u23CEDos"));
  EXPECT_TRUE(table->ShownCell(0, static_cast<int>(ListColumn::kState))
                  .startsWith(QStringLiteral("invalid: a line break")));
  const QColor red = table->model()
                         ->data(table->model()->index(0, new_column), Qt::ForegroundRole)
                         .value<QColor>();
  EXPECT_EQ(red, QColor(255, 0, 0));
}

TEST_F(MessageListViewTest, ACodeAmongHebrewLettersReadsAsInTheBox) {
  editor->form.CheckHideControlCharacters.UserClick();
  Font hebrew = editor->form.TextMessageGR.GetFont();
  hebrew.script = 177;
  editor->form.TextMessageGR.SetFont(hebrew);
  editor->form.TextMessageGR.UserEdit("\x80*01\x81", 5, 0);
  editor->form.ShowMessageList(false);
  RowListView* table = Table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->ShownCell(0, static_cast<int>(ListColumn::kNew)),
            QString::fromUtf16(u"\u05D0\u2066*01\u2069\u05D1"));
}

TEST_F(MessageListViewTest, AClickOrEnterOnARowShowsItsMessage) {
  editor->form.ShowMessageList(false);
  RowListView* table = Table();
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(editor->message_list_window.Widget()));
  const QRect third = table->visualRect(table->model()->index(2, 1));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
  EXPECT_EQ(editor->form.Slider1.Value(), 3);
  EXPECT_EQ(editor->form.LabelOriginalMessage.Caption(), "3");
  // Arrow keys move the selection only; Enter chooses.
  table->setFocus(Qt::OtherFocusReason);
  PressKey(table, Qt::Key_Down);
  EXPECT_EQ(editor->form.Slider1.Value(), 3);
  EXPECT_EQ(editor->form.MessageList()->ListMessages.SelectedRow(), 3);
  PressKey(table, Qt::Key_Return);
  EXPECT_EQ(editor->form.Slider1.Value(), 4);
  // Moving in the main window moves the list's selection.
  editor->form.btnNextMessage.UserClick();
  QApplication::processEvents();
  EXPECT_EQ(table->currentIndex().row(), 4);
}

TEST_F(MessageListViewTest, AChoiceGivesTheKeyboardBackToTheNewMessageBox) {
  editor->form.ShowMessageList(true);
  WindowView* list_window = editor->message_list_window.Widget();
  ASSERT_TRUE(QTest::qWaitForWindowActive(list_window));
  // Enter in the search field shows the first match and goes back to the main window.
  QWidget* search = editor->message_list_window.ControlWidget("TextSearch");
  ASSERT_NE(search, nullptr);
  TypeText(search, QStringLiteral("crocodiles"));
  PressKey(search, Qt::Key_Return);
  EXPECT_EQ(editor->form.LabelOriginalMessage.Caption(), "10");
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor->Top()));
  EXPECT_EQ(QApplication::focusWidget(), editor->Box("TextMessageGR"));
  // Typing goes on in the box.
  TypeText(QApplication::focusWidget(), QStringLiteral("Ojo"));
  EXPECT_EQ(editor->form.TextMessageGR.Text(), "Ojo");
  // A click on a row does the same.
  editor->form.ShowMessageList(false);
  ASSERT_TRUE(QTest::qWaitForWindowActive(list_window));
  RowListView* table = Table();
  const QRect second = table->visualRect(table->model()->index(0, 1));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor->Top()));
  EXPECT_EQ(QApplication::focusWidget(), editor->Box("TextMessageGR"));
}

TEST_F(MessageListViewTest, SizedByTheUserItsControlsFollow) {
  editor->form.ShowMessageList(false);
  WindowView* list_window = editor->message_list_window.Widget();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list_window));
  const QSize before = list_window->size();
  list_window->resize(before.width() - 150, before.height() - 100);
  QApplication::processEvents();
  const Window& model = editor->form.MessageList()->window;
  EXPECT_EQ(WindowBinding::ClientSize(model), list_window->size());
  QWidget* table = Table();
  QWidget* close = editor->message_list_window.ControlWidget("cmdClose");
  // The table gave up the room; the button keeps to the corner.
  EXPECT_EQ(list_window->width() - (table->x() + table->width()), 10);
  EXPECT_EQ(list_window->width() - (close->x() + close->width()), 10);
  EXPECT_LT(close->y() + close->height(), list_window->height());
  // It cannot be made smaller than it lets itself be.
  EXPECT_GT(list_window->minimumWidth(), 0);
  list_window->resize(10, 10);
  EXPECT_EQ(list_window->size(), list_window->minimumSize());
}

}  // namespace
}  // namespace pemo
