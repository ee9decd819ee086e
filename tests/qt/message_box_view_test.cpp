// A real QPlainTextEdit bound to a model text box: line breaks, code pages, echo, selection,
// keys and the mouse.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <memory>
#include <string>
#include <vector>

#include "qt_test_support.h"
#include "ui/qt/control_views.h"
#include "ui/qt/message_text.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/keys.h"
#include "ui/toolkit/text_box.h"

namespace pemo {
namespace {

const QString kAlpha(QChar(0x03B1));
const QString kBeta(QChar(0x03B2));
// The Greek code page has no byte for this Cyrillic letter, and the refusal and paste tests depend
// on that.
const QString kZhe(QChar(0x0436));

// Holds a model window with a text box and a button, bound to real widgets. Tests act on one side,
// through the box or through key and mouse events on the view, and check the other side.
class MessageBoxViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    window.Move(0, 0, 9000, 5000);
    box.Move(120, 120, 6000, 3000);
    other.Move(120, 3300, 1500, 400);
    binding = std::make_unique<WindowBinding>(window, nullptr);
    window.Show();
    view = dynamic_cast<MessageBoxView*>(binding->ControlWidget(box));
    // A fatal failure here keeps the test body from running, so the tests can dereference the view
    // without checking it again.
    ASSERT_NE(view, nullptr);
    box.on_change = [this] { ++changes; };
  }

  // Setting the text from the program raises on_change too, so the count is cleared afterwards and
  // a test sees just the changes that follow.
  void SetBoxText(const std::string& text) {
    box.SetText(text);
    changes = 0;
  }
  // Model positions count bytes, with CR LF as two, so the end is the byte length of the text and
  // not the widget's character count.
  void CaretToEnd() { box.SetSelection(static_cast<int>(box.Text().size()), 0); }
  // Changes a copy of the current font so that its other attributes stay as they are. The new
  // script decides the code page through which the view reads the box's bytes.
  void SetScript(int script) {
    Font font = box.GetFont();
    font.script = script;
    box.SetFont(font);
  }

  Window window{"TestWindow"};
  TextBox box{window, "TextMessageGR"};
  Button other{window, "Other"};
  // Declared after the window and its controls, so it is destroyed before the model objects it
  // refers to.
  std::unique_ptr<WindowBinding> binding;
  MessageBoxView* view = nullptr;
  // Counts on_change calls since the last SetBoxText. A test that installs its own on_change
  // handler stops this count.
  int changes = 0;
};

TEST_F(MessageBoxViewTest, CrLfIsALineBreakInTheWidgetAndBack) {
  SetBoxText("one\r\ntwo");
  EXPECT_EQ(view->toPlainText(), QStringLiteral("one\ntwo"));
  EXPECT_EQ(view->document()->blockCount(), 2);
  CaretToEnd();
  TypeText(view, QStringLiteral("!"));
  EXPECT_EQ(box.Text(), "one\r\ntwo!");
  PressKey(view, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  TypeText(view, QStringLiteral("3"));
  EXPECT_EQ(box.Text(), "one\r\ntwo!\r\n3");
  // The model counts both bytes of a line break: 3 for "one", 2, 4 for "two!", 2 and 1 for "3"
  // make 12.
  EXPECT_EQ(box.SelStart(), 12);
  PressKey(view, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
  // The first Backspace removed "3"; this one must take CR and LF together, since the widget holds
  // them as one break.
  PressKey(view, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
  EXPECT_EQ(box.Text(), "one\r\ntwo!");
  // One change per keystroke: "!", Return, "3" and the two Backspaces.
  EXPECT_EQ(changes, 5);
}

TEST_F(MessageBoxViewTest, TheDocumentHoldsOneCharacterPerByteOfEveryCodePage) {
  std::string all;
  // The counter is an int because a byte-sized one would wrap before reaching 256. The string
  // includes a zero byte, so its length can't be found by looking for a terminator.
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  for (const CodePage page : kAllCodePages) {
    SCOPED_TRACE(std::string(CodePageName(page)));
    // Any script of the page will do; the binding picks the page from the font's script.
    int script = 0;
    for (int candidate = 0; candidate < 256; ++candidate) {
      if (CodePageForScript(candidate) == page) {
        script = candidate;
        break;
      }
    }
    SetScript(script);
    // If no script maps to the page, the search leaves script at 0, and this stops the test unless
    // script 0 gives that page.
    ASSERT_EQ(view->Page(), page);
    SetBoxText(all);
    EXPECT_EQ(view->ShownText(), DisplayMessage(all, page).text);
  }
}

TEST_F(MessageBoxViewTest, ATextPutInAndReadBackUnchangedIsTheSameBytesWithoutAChange) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  // Adds a CR LF pair, a lone LF, a lone CR and a code. Reading the widget back must keep these
  // forms apart, although they may look alike as line breaks.
  all += "\r\n\n\r*01 end";
  SetBoxText(all);
  // Moving about the widget reads the text back; nothing changes.
  PressKey(view, Qt::Key_End);
  // Makes a selection, which the next key collapses, so that selection changes are covered as well
  // as plain caret moves.
  PressKey(view, Qt::Key_Home, Qt::ShiftModifier);
  PressKey(view, Qt::Key_Right);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(box.Text(), all);
  // An edit at the end keeps every byte before it.
  CaretToEnd();
  TypeText(view, QStringLiteral("x"));
  EXPECT_EQ(box.Text(), all + "x");
  EXPECT_EQ(changes, 1);
}

TEST_F(MessageBoxViewTest, SettingTheTextFromTheModelRaisesNoEditBack) {
  std::vector<std::string> edits;
  // Replaces the fixture's counter and records the text at the moment of each call, so an echo
  // from the widget would show up as an extra entry.
  box.on_change = [&] { edits.push_back(box.Text()); };
  box.SetText("first");
  box.SetText("second\r\nline");
  // Only the program's own two changes: the widget did not echo them.
  EXPECT_EQ(edits, (std::vector<std::string>{"first", "second\r\nline"}));
  EXPECT_EQ(view->toPlainText(), QStringLiteral("second\nline"));
}

TEST_F(MessageBoxViewTest, GreekScriptShowsAndTypesTheGreekFontsBytes) {
  SetScript(161);
  SetBoxText("\xE1");
  EXPECT_EQ(view->toPlainText(), kAlpha);
  CaretToEnd();
  TypeText(view, kBeta);
  EXPECT_EQ(box.Text(), "\xE1\xE2");
  EXPECT_EQ(changes, 1);
}

TEST_F(MessageBoxViewTest, ACharacterTheCodePageLacksIsNotTakenIn) {
  SetScript(161);
  SetBoxText("\xE1");
  CaretToEnd();
  TypeText(view, kZhe);
  EXPECT_EQ(box.Text(), "\xE1");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(view->toPlainText(), kAlpha);
  // The caret stays where the refused character would have gone.
  EXPECT_EQ(view->textCursor().position(), 1);
  // Typing on after the refusal shows that the caret and the text of both sides still agree: the
  // letter lands as the second byte.
  TypeText(view, kBeta);
  EXPECT_EQ(box.Text(), "\xE1\xE2");
}

TEST_F(MessageBoxViewTest, ChangingTheScriptShowsTheSameBytesAnew) {
  SetScript(161);
  SetBoxText("\xE1");
  // Just the font changes here. The stored byte stays 0xE1 and is decoded again through the new
  // page, so no change is reported.
  SetScript(204);
  EXPECT_EQ(view->toPlainText(), QString(QChar(0x0441)));  // cp866
  EXPECT_EQ(box.Text(), "\xE1");
  EXPECT_EQ(changes, 0);
}

TEST_F(MessageBoxViewTest, TheSelectionFollowsTheModel) {
  SetBoxText("ab\r\ncdef");
  // Four model bytes from offset 1 are three document characters, since CR LF is one there, so the
  // cursor runs from 1 to 4.
  box.SetSelection(1, 4);  // "b", CR LF, "c"
  const QTextCursor cursor = view->textCursor();
  EXPECT_EQ(cursor.anchor(), 1);
  EXPECT_EQ(cursor.position(), 4);
  EXPECT_EQ(cursor.selectedText(), QStringLiteral("b") + QChar::ParagraphSeparator + "c");
}

TEST_F(MessageBoxViewTest, TheModelFollowsTheUsersSelection) {
  SetBoxText("ab\r\ncdef");
  // Byte 6 is document position 5. Two steps left reach position 3, which is byte 4; the third
  // crosses the line break to position 2, which is byte 2, so the length goes from 2 to 4.
  box.SetSelection(6, 0);  // before "e"
  PressKey(view, Qt::Key_Left, Qt::ShiftModifier);
  PressKey(view, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(box.SelStart(), 4);
  EXPECT_EQ(box.SelLength(), 2);
  // The selection keeps growing from the end the user drags.
  PressKey(view, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(box.SelStart(), 2);
  EXPECT_EQ(box.SelLength(), 4);
  // The model keeps a start and a length, which don't say which end moves. The widget's anchor
  // must stay at 5, or the next Shift+Left would move the wrong end.
  EXPECT_EQ(view->textCursor().anchor(), 5);
  EXPECT_EQ(changes, 0);
}

TEST_F(MessageBoxViewTest, KeyDownReachesTheModelBeforeTheWidget) {
  struct Down {
    int key;
    int shift;
    std::string text_then;
  };
  std::vector<Down> downs;
  std::vector<std::pair<int, int>> ups;
  // The arguments are references, so a handler can alter the key before the widget acts on it.
  // This one just records them with the text at that moment.
  box.on_key_down = [&](int& key, int& shift) { downs.push_back({key, shift, box.Text()}); };
  box.on_key_up = [&](int key, int shift) { ups.emplace_back(key, shift); };
  SetBoxText("x");
  CaretToEnd();
  TypeText(view, QStringLiteral("aB*"));
  PressKey(view, Qt::Key_F12);
  PressKey(view, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
  // Fatal, because the lines below index the vector.
  ASSERT_EQ(downs.size(), 5u);
  EXPECT_EQ(downs[0].key, key::kA);
  EXPECT_EQ(downs[0].shift, 0);
  EXPECT_EQ(downs[0].text_then, "x");  // the widget had not taken the key yet
  EXPECT_EQ(downs[1].key, 66);
  EXPECT_EQ(downs[1].shift, shift::kShift);
  EXPECT_EQ(downs[1].text_then, "xa");
  // Key codes name the key and not the character, so "*" arrives as the 8 key.
  EXPECT_EQ(downs[2].key, '8');
  EXPECT_EQ(downs[3].key, key::kF12);
  EXPECT_EQ(downs[4].key, key::kA);
  EXPECT_EQ(downs[4].shift, shift::kCtrl);
  EXPECT_EQ(box.Text(), "xaB*");
  EXPECT_EQ(ups.size(), 5u);
  EXPECT_EQ(ups.back(), std::make_pair(key::kA, shift::kCtrl));
}

TEST_F(MessageBoxViewTest, AConsumedKeyNeverReachesTheWidget) {
  // Setting the key to 0 consumes it. Letters arrive as upper-case codes, so the typed "q" is
  // matched by 'Q'.
  box.on_key_down = [](int& key, int& shift) {
    if (key == 'Q' || key == key::kReturn) {
      key = 0;
      shift = 0;
    }
  };
  SetBoxText("");
  TypeText(view, QStringLiteral("aqb"));
  PressKey(view, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(box.Text(), "ab");
  EXPECT_EQ(view->toPlainText(), QStringLiteral("ab"));
}

TEST_F(MessageBoxViewTest, AHeldKeyRepeatsItsKeyDownOnly) {
  int downs = 0;
  int ups = 0;
  box.on_key_down = [&](int&, int&) { ++downs; };
  box.on_key_up = [&](int, int) { ++ups; };
  for (int i = 0; i < 3; ++i) {
    // The last argument is the auto-repeat flag: false for the first press, true for the two after
    // it. The releases sent between them carry it too, and the model must not see those as
    // key-ups.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), i > 0);
    QApplication::sendEvent(view, &press);
    if (i < 2) {
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true);
      QApplication::sendEvent(view, &release);
    }
  }
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), false);
  QApplication::sendEvent(view, &release);
  EXPECT_EQ(downs, 3);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(box.Text(), "aaa");
}

TEST_F(MessageBoxViewTest, AModelThatRewritesTheTextIsShown) {
  // The handler sets the text while the widget's own edit is still being reported. "a" becomes "A"
  // with the caret at 0, so "b" goes in front of it, giving "bA" and then "BA".
  box.on_change = [this] {
    std::string upper = box.Text();
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    box.SetText(upper);  // puts the caret at the start
  };
  TypeText(view, QStringLiteral("ab"));
  EXPECT_EQ(box.Text(), "BA");
  EXPECT_EQ(view->toPlainText(), QStringLiteral("BA"));
  EXPECT_EQ(view->textCursor().position(), 0);
}

TEST_F(MessageBoxViewTest, APasteKeepsWhatTheCodePageHolds) {
  SetScript(161);
  SetBoxText("a");
  CaretToEnd();
  // The letter without a byte is dropped, the line feed becomes CR LF, and the whole paste is one
  // change. The caret ends at byte 5 in the model but at character 4 in the document.
  view->insertPlainText(kAlpha + kZhe + QStringLiteral("\n") + kBeta);
  EXPECT_EQ(box.Text(), "a\xE1\r\n\xE2");
  EXPECT_EQ(view->toPlainText(), QStringLiteral("a") + kAlpha + QStringLiteral("\n") + kBeta);
  EXPECT_EQ(box.SelStart(), 5);
  EXPECT_EQ(view->textCursor().position(), 4);
  EXPECT_EQ(changes, 1);
}

// Where the glyph of each of the document's characters is drawn on the box's first line, from
// the left; -1 for a character that draws none.
std::vector<qreal> GlyphPositions(const QPlainTextEdit& view) {
  const QTextBlock block = view.document()->firstBlock();
  // The plain text layout lays out blocks on demand; asking for the rectangle forces it, so that
  // the block has a first line to read.
  view.document()->documentLayout()->blockBoundingRect(block);
  const QTextLine line = block.layout()->lineAt(0);
  std::vector<qreal> x;
  // A block's length includes its paragraph separator, which is left out here.
  for (int i = 0; i < block.length() - 1; ++i) {
    const QList<QGlyphRun> runs = line.glyphRuns(i, 1);
    x.push_back(runs.isEmpty() || runs[0].positions().isEmpty() ? -1 : runs[0].positions()[0].x());
  }
  return x;
}

TEST_F(MessageBoxViewTest, ACodeAmongHebrewLettersIsDrawnAsItIsStored) {
  // Alef bet, the code, gimel dalet; in a box read right to left the "*" would otherwise be
  // drawn on the right of its digits.
  SetScript(177);
  // Each run of Hebrew letters is stored back to front: bytes 0x81 0x80 are shown as alef, bet,
  // while the code between the runs keeps its order.
  SetBoxText("\x81\x80*03\x83\x82");
  ASSERT_EQ(view->ShownText(), QString::fromUtf16(u"\u05D0\u05D1*03\u05D2\u05D3"));
  // Searched in the document's text and not in ShownText, because the ordering marks in the
  // document shift the positions that the glyph list is indexed by.
  const int mark = static_cast<int>(view->toPlainText().indexOf(QLatin1Char('*')));
  const std::vector<qreal> x = GlyphPositions(*view);
  ASSERT_GT(static_cast<int>(x.size()), mark + 2);
  EXPECT_LT(x[mark], x[mark + 1]);
  EXPECT_LT(x[mark + 1], x[mark + 2]);
  // The letters still read right to left: alef on the right of the code, dalet on its left.
  EXPECT_GT(x[0], x[mark + 2]);
  EXPECT_LT(x.back(), x[mark]);
  // A copy is the message's letters and codes, without the marks that order them on screen.
  view->selectAll();
  view->copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), view->ShownText());
  EXPECT_EQ(changes, 0);
  // A box of another script needs nothing of the kind.
  SetScript(0);
  EXPECT_EQ(view->toPlainText(), view->ShownText());
}

// The document has ordering marks that the bytes lack. A key pressed beside a code must act on the
// neighbouring stored character, not on a mark, and must leave the bytes and the count of changes
// right.
TEST_F(MessageBoxViewTest, EditsBesideAHebrewCodeTakeTheCharacterNextToIt) {
  SetScript(177);
  // Alef, the code, a line break, bet.
  const std::string text = "\x80*03\r\n\x81";
  const struct {
    const char* name;
    int caret;  // in bytes
    Qt::Key key;
    std::string expected;
  } cases[] = {
      {"backspace after the code", 4, Qt::Key_Backspace, "\x80*0\r\n\x81"},
      {"delete after the code", 4, Qt::Key_Delete, "\x80*03\x81"},
      {"backspace before the code", 1, Qt::Key_Backspace, "*03\r\n\x81"},
      // Without its "*" the digits are letters of alef's run, stored in the order drawn.
      {"delete before the code", 1, Qt::Key_Delete, "03\x80\r\n\x81"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Restores the text and clears the count, since the case before edited both.
    SetBoxText(text);
    box.SetSelection(c.caret, 0);
    PressKey(view, c.key);
    EXPECT_EQ(box.Text(), c.expected);
    EXPECT_EQ(changes, 1);
  }
  // What is typed next to a code stays outside it, and the code reads as it did.
  SetBoxText("\x80*03");
  CaretToEnd();
  TypeText(view, QString(QChar(0x05D2)));
  EXPECT_EQ(box.Text(), "\x80*03\x82");
  EXPECT_EQ(view->ShownText(), QString::fromUtf16(u"\u05D0*03\u05D2"));
  // After the edit the document must equal one built afresh from the stored bytes, so typing
  // leaves no stray or misplaced ordering marks.
  EXPECT_EQ(view->toPlainText(),
            DocumentText(DisplayMessage(box.Text(), CodePage::kHebrew), CodePage::kHebrew));
  EXPECT_EQ(box.SelStart(), 5);
}

TEST_F(MessageBoxViewTest, MouseUpReportsTheButtonAndTheSpotInTwips) {
  std::vector<std::vector<int>> ups;
  box.on_mouse_up = [&](int button, int shift, int x, int y) {
    ups.push_back({button, shift, x, y});
  };
  SetBoxText("some text");
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 12));
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(ups[0][0], 1);
  EXPECT_EQ(ups[0][1], shift::kShift);
  // The click is given in viewport coordinates, while the model measures from the box's corner, so
  // the viewport's offset is added. A pixel is 15 twips: with an offset of 1, x would be 11 * 15 =
  // 165.
  const QPoint in_box = QPoint(10, 12) + view->viewport()->pos();
  EXPECT_EQ(ups[0][2], in_box.x() * 15);
  EXPECT_EQ(ups[0][3], in_box.y() * 15);
}

TEST_F(MessageBoxViewTest, ColourAndFontFollowTheModel) {
  box.SetForeColor(255);
  // Model colours keep red in the low byte, so 255 is pure red.
  EXPECT_EQ(TextColor(view, QPalette::Text), QColor(255, 0, 0));
  Font font;
  font.face = "Arial";
  font.size = 18;
  font.weight = 700;
  font.italic = true;
  box.SetFont(font);
  // 18 points at 96 pixels to the inch are 18 * 96 / 72 = 24 pixels.
  EXPECT_EQ(view->font().pixelSize(), 24);
  EXPECT_TRUE(view->font().bold());
  EXPECT_TRUE(view->font().italic());
  // QFontInfo tells which font was really matched, while the widget's font still holds what was
  // asked for.
  EXPECT_EQ(QFontInfo(view->font()).family(), QStringLiteral("Liberation Sans"));
}

TEST_F(MessageBoxViewTest, FocusGoesBothWays) {
  // A widget reports focus only while its window is active, so the checks below would fail without
  // this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(binding->Widget()));
  QWidget* other_widget = binding->ControlWidget(other);
  ASSERT_NE(other_widget, nullptr);
  // Moves focus off the box first, so that the click is a real change of focus.
  other.SetFocus();
  EXPECT_TRUE(other_widget->hasFocus());
  int got_focus = 0;
  box.on_got_focus = [&] { ++got_focus; };
  QTest::mouseClick(view->viewport(), Qt::LeftButton);
  EXPECT_EQ(window.Focus(), &box);
  // Exactly one call: the focus passed from widget to model must not come back and raise the event
  // again.
  EXPECT_EQ(got_focus, 1);
  other.SetFocus();
  EXPECT_TRUE(other_widget->hasFocus());
  box.SetFocus();
  EXPECT_TRUE(view->hasFocus());
  EXPECT_EQ(got_focus, 2);
}

}  // namespace
}  // namespace pemo
