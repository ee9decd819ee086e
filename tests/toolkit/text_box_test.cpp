/*
 * Drives a text box both as a program would, through its setters, and as a user would, through the
 * User calls, and checks the text, the selection and the order of what is raised. On either route
 * an equal text raises no change, and on_change runs with the new text already stored. A key press
 * wraps the edit in two more steps: on_key_down may zero the key and so cancel the edit, and
 * on_key_up still follows. The fixture shows its window first, because a box in a hidden window
 * refuses user input.
 */
#include "ui/toolkit/text_box.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_observer.h"
#include "ui/toolkit/frame.h"
#include "ui/toolkit/keys.h"
#include "ui/toolkit/window.h"

namespace pemo {
namespace {

using ::testing::ElementsAre;

class TextBoxTest : public ::testing::Test {
 protected:
  TextBoxTest() {
    // Showing comes before the observer is attached, so tests that compare the whole event list
    // without clearing it see no report from the show.
    window.Show();
    window.AddObserver(&observer);
  }

  // The box is built on the window, so the window must be declared first; members are destroyed in
  // reverse, which takes the box away while its window still exists.
  Window window{"Form1"};
  TextBox box{window, "TextMessageGR"};
  test_support::RecordingObserver observer;
};

TEST_F(TextBoxTest, SameTextRunsNothing) {
  int changes = 0;
  box.SetText("Hello");
  box.SetSelection(2, 1);
  // Attached after the first fill, so that fill is not counted.
  box.on_change = [&] { ++changes; };
  // The first SetText and the SetSelection have already been reported; clearing leaves just what
  // the repeated SetText adds.
  observer.events.clear();

  box.SetText("Hello");

  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(observer.events.empty());
  EXPECT_EQ(box.SelStart(), 2);  // an equal text leaves the selection alone
  EXPECT_EQ(box.SelLength(), 1);
}

TEST_F(TextBoxTest, ChangeRunsInsideTheSetterWithTheNewTextInPlace) {
  std::vector<std::string> seen;
  // Reads the box instead of a captured value, so "one" in the list shows that the text was stored
  // before the handler ran.
  box.on_change = [&] { seen.push_back(box.Text()); };
  bool setter_returned = false;

  box.SetText("one");
  setter_returned = true;

  EXPECT_TRUE(setter_returned);
  EXPECT_THAT(seen, ElementsAre("one"));
  EXPECT_THAT(observer.events, ElementsAre("TextMessageGR.Text"));
}

TEST_F(TextBoxTest, ObserverHearsTheChangeBeforeTheHandlerRuns) {
  // Writes into the observer's own list, so a single sequence shows which of the two came first.
  box.on_change = [&] { observer.events.push_back("handler"); };
  box.SetText("x");
  EXPECT_THAT(observer.events, ElementsAre("TextMessageGR.Text", "handler"));
}

// The original-message box cannot be edited in effect: its change handler puts the original
// back, which runs the handler once more, and then the nesting ends on the equal text.
TEST_F(TextBoxTest, HandlerThatRestoresItsOwnTextEndsAfterOneNestedRun) {
  TextBox original(window, "TextMessageGB");
  original.SetText("original");
  int runs = 0;
  original.on_change = [&] {
    ++runs;
    original.SetText("original");
  };

  // The caret is at 0 after SetText, so typing makes "xoriginal" and starts run 1. That run sets a
  // different text, which starts run 2, whose SetText finds the text equal and raises nothing.
  original.UserTypeText("x");

  EXPECT_EQ(original.Text(), "original");
  EXPECT_EQ(runs, 2);
}

TEST_F(TextBoxTest, HandlersOfTwoBoxesCallEachOtherUntilTheTextsSettle) {
  TextBox original(window, "TextMessageGB");
  std::vector<std::string> order;
  // Filling the original refills the new box; emptying the new box refills the original.
  original.on_change = [&] {
    // Logged before the nested SetText, so an outer run stands in the list ahead of the runs it
    // causes.
    order.push_back("GB:" + original.Text());
    box.SetText("new for " + original.Text());
  };
  box.on_change = [&] {
    order.push_back("GR:" + box.Text());
    // The test for empty ends the recursion: the refill gives this box a text that is not empty,
    // so its nested run goes no further.
    if (box.Text().empty()) original.SetText("restored");
  };

  original.SetText("first");
  box.SetText("");  // runs GR, which fills GB, which refills GR (nested twice)

  // The first two entries come from filling the original, the last three from emptying the new
  // box.
  EXPECT_THAT(order, ElementsAre("GB:first", "GR:new for first", "GR:", "GB:restored",
                                 "GR:new for restored"));
  // The outer call asked for an empty text, yet the text set by the nested call stays: the setter
  // does not write its own value again after the handler.
  EXPECT_EQ(box.Text(), "new for restored");
}

// The old start, 3, would still fit in "xyz", so the 0 shows that the selection is reset and not
// just clamped.
TEST_F(TextBoxTest, ProgramTextPutsTheCaretAtTheStart) {
  box.SetText("abcdef");
  box.SetSelection(3, 2);
  box.SetText("xyz");
  EXPECT_EQ(box.SelStart(), 0);
  EXPECT_EQ(box.SelLength(), 0);
}

// The requested start and length, then the pair the box should report; the name becomes part of
// the test's name, so it has to be unique and made of letters, digits or underscores.
struct SelectionCase {
  const char* name;
  int start;
  int length;
  int want_start;
  int want_length;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from TextBoxTest.
class TextBoxSelectionTest : public TextBoxTest,
                             public ::testing::WithParamInterface<SelectionCase> {};

// The start is brought into 0 to 6 first, then the length is cut to what remains after it: 4 and
// 10 give 4 and 2, 9 and 2 give 6 and 0. A negative start does not shorten the length, so -3 and 2
// give 0 and 2.
TEST_P(TextBoxSelectionTest, SelectionIsClampedIntoTheText) {
  box.SetText("abcdef");
  box.SetSelection(GetParam().start, GetParam().length);
  EXPECT_EQ(box.SelStart(), GetParam().want_start);
  EXPECT_EQ(box.SelLength(), GetParam().want_length);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextBoxSelectionTest,
                         ::testing::Values(SelectionCase{"Inside", 1, 3, 1, 3},
                                           SelectionCase{"Whole", 0, 6, 0, 6},
                                           SelectionCase{"LengthPastTheEnd", 4, 10, 4, 2},
                                           SelectionCase{"StartPastTheEnd", 9, 2, 6, 0},
                                           SelectionCase{"NegativeStart", -3, 2, 0, 2},
                                           SelectionCase{"NegativeLength", 2, -1, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextBoxTest, SettingTheStartSelectsNothingAndTheLengthSelectsFromTheStart) {
  box.SetText("Hello world");
  box.SetSelection(2, 5);
  // Setting the start drops the length of 5 to 0, so a caller who wants a range must set the start
  // first and the length second.
  box.SetSelStart(0);
  EXPECT_EQ(box.SelLength(), 0);
  box.SetSelLength(static_cast<int>(box.Text().size()));
  EXPECT_EQ(box.SelectedText(), "Hello world");
}

TEST_F(TextBoxTest, TypingReplacesTheSelectionAndLeavesTheCaretAfterIt) {
  box.SetText("Hello world");
  box.SetSelection(6, 5);
  // "world" occupies bytes 6 to 10; the five bytes of "there" take its place and the caret lands
  // at 6 + 5 = 11.
  box.UserTypeText("there");
  EXPECT_EQ(box.Text(), "Hello there");
  EXPECT_EQ(box.SelStart(), 11);
  EXPECT_EQ(box.SelLength(), 0);
}

TEST_F(TextBoxTest, UserEditPlacesTheSelectionBeforeTheChangeHandlerRuns) {
  // Starts at -1, which no selection can report, so a handler that never ran would be noticed.
  int start_in_handler = -1;
  box.on_change = [&] { start_in_handler = box.SelStart(); };
  box.UserEdit("abc", 3, 0);
  EXPECT_EQ(start_in_handler, 3);
}

// An edit counts as a change by its text alone, but the selection it carries is applied either
// way.
TEST_F(TextBoxTest, UserEditWithTheSameTextOnlyMovesTheSelection) {
  box.SetText("abc");
  int changes = 0;
  box.on_change = [&] { ++changes; };
  box.UserEdit("abc", 1, 1);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(box.SelStart(), 1);
  EXPECT_EQ(box.SelLength(), 1);
}

TEST_F(TextBoxTest, KeyDownHandlerConsumesTheKeyThroughTheReferences) {
  box.on_key_down = [](int& key, int& shift) {
    if (key == key::kF10) {
      key = 0;
      shift = 0;
    }
  };
  int key_code = key::kF10;
  int shift_state = shift::kShift;
  // The call returns true although the handler consumed the key; consumption shows in the caller's
  // own variables, which the handler zeroes through the references.
  EXPECT_TRUE(box.UserKeyDown(key_code, shift_state));
  EXPECT_EQ(key_code, 0);
  EXPECT_EQ(shift_state, 0);

  key_code = key::kF12;
  shift_state = shift::kCtrl;
  box.UserKeyDown(key_code, shift_state);
  EXPECT_EQ(key_code, key::kF12);
  EXPECT_EQ(shift_state, shift::kCtrl);
}

// Letters arrive as the code of their capital, with the shift state telling the case: 'a' is 65/0
// and 'B' is 66/1. The '*' arrives as 56/1, the key of the digit 8 with shift held.
TEST_F(TextBoxTest, TypedKeysRaiseDownThenTheChangeThenUp) {
  std::vector<std::string> events;
  box.on_key_down = [&](int& key, int& shift) {
    events.push_back("down " + std::to_string(key) + "/" + std::to_string(shift));
  };
  box.on_change = [&] { events.push_back("change " + box.Text()); };
  box.on_key_up = [&](int key, int shift) {
    events.push_back("up " + std::to_string(key) + "/" + std::to_string(shift));
  };

  box.UserTypeKeys("aB*");

  EXPECT_THAT(events, ElementsAre("down 65/0", "change a", "up 65/0", "down 66/1", "change aB",
                                  "up 66/1", "down 56/1", "change aB*", "up 56/1"));
}

TEST_F(TextBoxTest, ConsumedKeyTypesNothingButIsStillReleased) {
  box.on_key_down = [](int& key, int& shift) {
    // Compares with the capital because the typed 'x' arrives as key code 'X'.
    if (key == 'X') key = shift = 0;
  };
  std::vector<int> released;
  box.on_key_up = [&](int key, int) { released.push_back(key); };

  box.UserTypeKeys("axb");

  EXPECT_EQ(box.Text(), "ab");
  EXPECT_THAT(released, ElementsAre('A', 'X', 'B'));
}

// A "\r\n" pair raises a single Return, not two, and a lone "\n" or "\r" is stored as "\r\n" as
// well, so the box ends up with one form of line break.
TEST_F(TextBoxTest, EnterTypesOneLineBreakForEachFormOfLineEnd) {
  std::vector<int> keys;
  box.on_key_down = [&](int& key, int&) { keys.push_back(key); };
  box.UserTypeKeys("a\r\nb\nc\rd");
  EXPECT_EQ(box.Text(), "a\r\nb\r\nc\r\nd");
  EXPECT_THAT(keys, ElementsAre('A', key::kReturn, 'B', key::kReturn, 'C', key::kReturn, 'D'));
}

TEST_F(TextBoxTest, KeyDownHandlerMaySelectWhatTheNextByteReplaces) {
  // Ctrl+A in the real box selects everything before anything else is typed.
  box.SetText("old");
  // The byte is inserted after this handler returns, over whatever is then selected. Without the
  // selection the caret would still be at 0 and the text would become "nold".
  box.on_key_down = [&](int& key, int&) {
    if (key == 'N') box.SetSelection(0, static_cast<int>(box.Text().size()));
  };
  box.UserTypeKeys("n");
  EXPECT_EQ(box.Text(), "n");
}

// Text and selection before the key, then the text and selection expected after it; positions
// count bytes, so a line break takes two.
struct EditKeyCase {
  const char* name;
  const char* text;
  int sel_start;
  int sel_length;
  int key;
  const char* want_text;
  int want_start;
  int want_length;
};

class TextBoxEditKeyTest : public TextBoxTest, public ::testing::WithParamInterface<EditKeyCase> {};

TEST_P(TextBoxEditKeyTest, UnconsumedEditingKeyActsOnTheText) {
  const EditKeyCase& c = GetParam();
  box.SetText(c.text);
  box.SetSelection(c.sel_start, c.sel_length);
  box.UserPressKey(c.key, 0);
  EXPECT_EQ(box.Text(), c.want_text);
  EXPECT_EQ(box.SelStart(), c.want_start);
  EXPECT_EQ(box.SelLength(), c.want_length);
}

// A "\r\n" is deleted or crossed as a unit: Back at 3 in "a\r\nb" removes bytes 1 and 2 and leaves
// the caret at 1. A selection takes precedence over the neighbouring byte, and Left and Right
// collapse it to its near end instead of moving on.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextBoxEditKeyTest,
    ::testing::Values(
        EditKeyCase{"BackDeletesTheByteBefore", "abc", 2, 0, key::kBack, "ac", 1, 0},
        EditKeyCase{"BackAtTheStartDoesNothing", "abc", 0, 0, key::kBack, "abc", 0, 0},
        EditKeyCase{"BackDeletesAWholeLineBreak", "a\r\nb", 3, 0, key::kBack, "ab", 1, 0},
        EditKeyCase{"BackDeletesTheSelection", "abcd", 1, 2, key::kBack, "ad", 1, 0},
        EditKeyCase{"DeleteDeletesTheByteAfter", "abc", 1, 0, key::kDelete, "ac", 1, 0},
        EditKeyCase{"DeleteAtTheEndDoesNothing", "abc", 3, 0, key::kDelete, "abc", 3, 0},
        EditKeyCase{"DeleteDeletesAWholeLineBreak", "a\r\nb", 1, 0, key::kDelete, "ab", 1, 0},
        EditKeyCase{"EnterTypesALineBreak", "ab", 1, 0, key::kReturn, "a\r\nb", 3, 0},
        EditKeyCase{"TabTypesATab", "ab", 1, 1, key::kTab, "a\t", 2, 0},
        EditKeyCase{"LeftMovesOverALineBreak", "a\r\nb", 3, 0, key::kLeft, "a\r\nb", 1, 0},
        EditKeyCase{"LeftCollapsesTheSelection", "abcd", 1, 2, key::kLeft, "abcd", 1, 0},
        EditKeyCase{"RightCollapsesToTheSelectionEnd", "abcd", 1, 2, key::kRight, "abcd", 3, 0},
        EditKeyCase{"RightMovesOverALineBreak", "a\r\nb", 1, 0, key::kRight, "a\r\nb", 3, 0},
        EditKeyCase{"HomeGoesToTheLineStart", "ab\r\ncd", 5, 0, key::kHome, "ab\r\ncd", 4, 0},
        EditKeyCase{"EndGoesBeforeTheLineBreak", "ab\r\ncd", 0, 0, key::kEnd, "ab\r\ncd", 2, 0},
        EditKeyCase{"EndOnTheLastLine", "ab\r\ncd", 4, 0, key::kEnd, "ab\r\ncd", 6, 0},
        EditKeyCase{"FunctionKeyChangesNothing", "abc", 1, 1, key::kF12, "abc", 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextBoxTest, ConsumedEditingKeyChangesNothing) {
  box.SetText("abc");
  // SetText leaves the caret at 0, where Back does nothing anyway; at 3 an unconsumed Back would
  // delete the 'c'.
  box.SetSelStart(3);
  box.on_key_down = [](int& key, int& shift) { key = shift = 0; };
  box.UserPressKey(key::kBack, 0);
  EXPECT_EQ(box.Text(), "abc");
}

// The zeros written by on_key_down cancel the edit but do not reach on_key_up, which gets the key
// and shift of the press itself.
TEST_F(TextBoxTest, KeyUpReportsThePhysicalKeyAfterAConsumedKeyDown) {
  int up_key = -1;
  int up_shift = -1;
  box.on_key_down = [](int& key, int& shift) { key = shift = 0; };
  box.on_key_up = [&](int key, int shift) {
    up_key = key;
    up_shift = shift;
  };
  box.UserPressKey(key::kF10, shift::kShift);
  EXPECT_EQ(up_key, key::kF10);
  EXPECT_EQ(up_shift, shift::kShift);
}

TEST_F(TextBoxTest, MouseUpPassesButtonShiftAndPosition) {
  std::vector<int> got;
  box.on_mouse_up = [&](int button, int shift, int x, int y) { got = {button, shift, x, y}; };
  box.UserMouseUp(1, shift::kCtrl, 150, 300);
  EXPECT_THAT(got, ElementsAre(1, shift::kCtrl, 150, 300));
}

TEST_F(TextBoxTest, UnreachableBoxTakesNoUserInput) {
  Frame frame(window, "Frame1");
  // Puts the box inside the frame, so that hiding the frame alone can make it unreachable.
  frame.Add(box);
  int events = 0;
  box.on_change = [&] { ++events; };
  box.on_key_down = [&](int&, int&) { ++events; };
  box.on_key_up = [&](int, int) { ++events; };
  box.on_mouse_up = [&](int, int, int, int) { ++events; };
  const auto try_everything = [&] {
    int key = 'A';
    int shift = 0;
    // Results are gathered with |=, which does not short-circuit, so each kind of input is tried
    // even if an earlier one was wrongly accepted.
    bool any = box.UserTypeText("x");
    any |= box.UserTypeKeys("y");
    any |= box.UserKeyDown(key, shift);
    any |= box.UserKeyUp(key, shift);
    any |= box.UserPressKey(key::kBack, 0);
    any |= box.UserMouseUp(1, 0, 0, 0);
    any |= box.UserEdit("z", 0, 0);
    any |= box.UserSelect(0, 0);
    any |= box.UserFocus();
    return any;
  };

  // Each obstacle is lifted before the next is set, so every refusal is owed to one cause: the
  // box, its frame, the window disabled, the window hidden.
  box.SetEnabled(false);
  EXPECT_FALSE(try_everything());
  box.SetEnabled(true);
  frame.SetVisible(false);
  EXPECT_FALSE(try_everything());
  frame.SetVisible(true);
  window.SetEnabled(false);
  EXPECT_FALSE(try_everything());
  window.SetEnabled(true);
  window.Hide();
  EXPECT_FALSE(try_everything());

  EXPECT_EQ(events, 0);
  EXPECT_EQ(box.Text(), "");
}

// After SetText the selection is 0 and 0, so the first and third calls change it and the repeat
// does not. Start and length changing together make one report.
TEST_F(TextBoxTest, SelectionReportsOnlyRealChanges) {
  box.SetText("abc");
  observer.events.clear();
  box.SetSelection(1, 1);
  box.SetSelection(1, 1);
  box.SetSelection(0, 0);
  EXPECT_THAT(observer.events, ElementsAre("TextMessageGR.Selection", "TextMessageGR.Selection"));
}

TEST_F(TextBoxTest, FontAndColourReportOnlyRealChanges) {
  Font font;
  font.face = "Liberation Serif";
  font.size = 10.5;
  box.SetFont(font);
  box.SetFont(font);
  box.SetForeColor(255);
  box.SetForeColor(255);
  EXPECT_THAT(observer.events, ElementsAre("TextMessageGR.Font", "TextMessageGR.ForeColor"));
  // 10.5 has an exact binary form, so comparing with EXPECT_EQ is sound here.
  EXPECT_EQ(box.GetFont().size, 10.5);
}

}  // namespace
}  // namespace pemo
