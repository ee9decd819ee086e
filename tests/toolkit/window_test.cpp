// The window: focus, the registry of controls by name, dumps, closing and containers.
#include "ui/toolkit/window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "recording_observer.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/frame.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/text_box.h"

namespace pemo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

class WindowTest : public ::testing::Test {
 protected:
  // Focus is refused while the window is hidden, so the fixture shows it first. Being a member,
  // the window outlives the controls declared in a test's body, as they need it to.
  WindowTest() { window.Show(); }

  Window window{"Form1"};
};

TEST_F(WindowTest, SetFocusRaisesLostFocusThenGotFocus) {
  TextBox original(window, "TextMessageGB");
  TextBox news(window, "TextMessageGR");
  std::vector<std::string> events;
  original.on_got_focus = [&] { events.push_back("GB got"); };
  original.on_lost_focus = [&] { events.push_back("GB lost"); };
  // The handler follows window.Focus(), so the new owner must be in place before GotFocus is
  // raised; with the focus still empty this would go through a null pointer.
  news.on_got_focus = [&] { events.push_back("GR got, focus " + window.Focus()->FullName()); };

  EXPECT_TRUE(original.SetFocus());
  EXPECT_TRUE(news.SetFocus());

  // The old owner hears of its loss before the new one hears of its gain.
  EXPECT_THAT(events, ElementsAre("GB got", "GB lost", "GR got, focus TextMessageGR"));
  EXPECT_EQ(window.Focus(), &news);
  EXPECT_TRUE(news.HasFocus());
  EXPECT_FALSE(original.HasFocus());
}

TEST_F(WindowTest, FocusOnTheControlThatHasItRaisesNothing) {
  TextBox news(window, "TextMessageGR");
  int got = 0;
  news.on_got_focus = [&] { ++got; };
  news.SetFocus();
  news.SetFocus();
  // The user's way to the focus must keep quiet too when the control already has it.
  news.UserFocus();
  EXPECT_EQ(got, 1);
}

// Showing a message gives the list the focus and then the new-message box again, so the box's
// GotFocus (the highlight) runs each time.
TEST_F(WindowTest, FocusLeavingAndComingBackRaisesGotFocusAgain) {
  TextBox news(window, "TextMessageGR");
  Button other(window, "btnNextMessage");
  int got = 0;
  news.on_got_focus = [&] { ++got; };
  news.SetFocus();
  other.SetFocus();
  news.SetFocus();
  EXPECT_EQ(got, 2);
}

TEST_F(WindowTest, GotFocusHandlerMaySelectTheText) {
  TextBox news(window, "TextMessageGR");
  news.SetText("select me");
  // Selects all nine characters from inside the handler; the selection must still stand when
  // SetFocus returns.
  news.on_got_focus = [&] { news.SetSelection(0, static_cast<int>(news.Text().size())); };
  news.SetFocus();
  EXPECT_EQ(news.SelectedText(), "select me");
}

TEST_F(WindowTest, FocusCannotGoWhereNoUserCouldPutIt) {
  TextBox box(window, "TextMessageGR");
  Label label(window, "LabelPerson");
  Frame frame(window, "FrameSettingsGeneral");
  CheckBox check(window, "CheckHighlight");
  frame.Add(check);
  int got = 0;
  box.on_got_focus = [&] { ++got; };
  check.on_got_focus = [&] { ++got; };

  // Each obstacle below is taken away before the next is set up, so every refusal has a single
  // cause.
  EXPECT_FALSE(label.SetFocus());  // labels never take it
  box.SetVisible(false);
  EXPECT_FALSE(box.SetFocus());
  box.SetVisible(true);
  box.SetEnabled(false);
  EXPECT_FALSE(box.SetFocus());
  box.SetEnabled(true);
  // The check box itself stays visible and enabled; its hidden container alone is enough to refuse
  // it.
  frame.SetVisible(false);
  EXPECT_FALSE(check.SetFocus());
  window.Hide();  // start-up before the window is shown
  EXPECT_FALSE(box.SetFocus());

  EXPECT_EQ(got, 0);
  EXPECT_EQ(window.Focus(), nullptr);
}

TEST_F(WindowTest, ProgramMayFocusInADisabledWindow) {
  TextBox box(window, "TextMessageGR");
  // A disabled window stops the user but not the program, whereas a disabled control refuses the
  // program as well.
  window.SetEnabled(false);
  EXPECT_TRUE(box.SetFocus());
  EXPECT_FALSE(box.UserFocus());  // but no user can
}

TEST_F(WindowTest, HidingTheFocusedControlOrItsFrameDropsTheFocus) {
  Frame frame(window, "FrameSettingsGeneral");
  CheckBox check(window, "CheckHighlight");
  frame.Add(check);
  int lost = 0;
  check.on_lost_focus = [&] { ++lost; };
  check.SetFocus();

  // The check box is never hidden itself, so hiding a frame has to look for the focus among the
  // controls inside it. The owner still gets its one LostFocus.
  frame.SetVisible(false);

  EXPECT_EQ(window.Focus(), nullptr);
  EXPECT_EQ(lost, 1);
}

TEST_F(WindowTest, HiddenWindowKeepsItsFocusOwner) {
  TextBox box(window, "TextMessageGR");
  box.SetFocus();
  // Hiding the window differs from hiding a control: the owner stays recorded, though a new
  // SetFocus would be refused meanwhile.
  window.Hide();
  EXPECT_EQ(window.Focus(), &box);
}

TEST_F(WindowTest, LostFocusHandlerMovingTheFocusOnWins) {
  TextBox first(window, "TextMessageGB");
  TextBox second(window, "TextMessageGR");
  Button third(window, "btnExit");
  first.SetFocus();
  int second_got = 0;
  second.on_got_focus = [&] { ++second_got; };
  // Set after the first SetFocus and run from within second.SetFocus(), so one focus change is
  // nested in another. The outer one must notice that the focus has moved on and give up, or it
  // would take the focus back from the third control and raise a GotFocus that is no longer due.
  first.on_lost_focus = [&] { third.SetFocus(); };

  second.SetFocus();

  EXPECT_EQ(window.Focus(), &third);
  EXPECT_EQ(second_got, 0);
}

TEST_F(WindowTest, ControlsAreFoundByTheirFullName) {
  // An index makes the control one of an array, and 0 counts as an index like any other: the full
  // name is "LabelFontNew(0)". The bare name therefore finds neither label.
  Label font0(window, "LabelFontNew", 0);
  Label font3(window, "LabelFontNew", 3);
  TextBox box(window, "TextMessageGR");

  EXPECT_EQ(window.Find("LabelFontNew(3)"), &font3);
  EXPECT_EQ(window.Find("LabelFontNew(0)"), &font0);
  EXPECT_EQ(window.Find("TextMessageGR"), &box);
  EXPECT_EQ(window.Find("LabelFontNew"), nullptr);
  EXPECT_EQ(window.Find("LabelFontNew(1)"), nullptr);
  EXPECT_EQ(font3.FullName(), "LabelFontNew(3)");
  EXPECT_EQ(font3.Name(), "LabelFontNew");
  EXPECT_EQ(font3.Index(), 3);
  // The list keeps the order in which the controls were created.
  EXPECT_THAT(window.Controls(), ElementsAre(&font0, &font3, &box));
}

TEST_F(WindowTest, DestroyedControlsLeaveTheRegistryAndTheFocus) {
  // Held by pointer so that the control can go while the window lives on. Its destructor must
  // clear the registry entry and the focus, as the window would otherwise keep pointers to a dead
  // object.
  auto box = std::make_unique<TextBox>(window, "TextMessageGR");
  box->SetFocus();
  box.reset();
  EXPECT_EQ(window.Find("TextMessageGR"), nullptr);
  EXPECT_EQ(window.Focus(), nullptr);
  EXPECT_TRUE(window.Controls().empty());
}

TEST_F(WindowTest, DestroyedFrameLeavesItsChildrenOnTheWindow) {
  Label label(window, "LabelPerson");
  {
    // The inner scope ends the frame before the label. A frame does not own what it holds, so the
    // label lives on, and a null container means it stands directly on the window.
    Frame frame(window, "Frame1");
    frame.Add(label);
    EXPECT_EQ(label.Container(), &frame);
  }
  EXPECT_EQ(label.Container(), nullptr);
}

TEST_F(WindowTest, FrameCannotHoldItselfOrItsOwnContainer) {
  Frame outer(window, "FrameSettings");
  Frame inner(window, "FrameSettingsNew");
  Label label(window, "LabelFontNew", 0);
  EXPECT_TRUE(outer.Add(inner));
  EXPECT_TRUE(inner.Add(label));
  // The outer frame already holds the inner one, so this would close a ring in which following the
  // containers never ends.
  EXPECT_FALSE(inner.Add(outer));
  EXPECT_FALSE(outer.Add(outer));
  // A refused Add changes nothing.
  EXPECT_EQ(outer.Container(), nullptr);

  // A control has one container at a time, so adding it elsewhere also takes it off the old
  // frame's list.
  EXPECT_TRUE(outer.Add(label));  // moves it out of the inner frame
  EXPECT_THAT(inner.Children(), ElementsAre());
  EXPECT_THAT(outer.Children(), ElementsAre(&inner, &label));
}

TEST_F(WindowTest, ControlOfAnotherWindowCannotJoinAFrame) {
  Window other("FormAbout");
  Label label(other, "Label3");
  Frame frame(window, "Frame1");
  EXPECT_FALSE(frame.Add(label));
}

TEST_F(WindowTest, DumpListsTheWindowThenEveryControlAsNamePropertyValue) {
  window.SetCaption(" PEMO dialogue editor v.1.0 - Tovarin");
  window.Move(0, 0, 14980, 9330);
  Label person(window, "LabelPerson");
  person.SetCaption("Roz Oroz");
  TextBox box(window, "TextMessageGR");
  // Takes in each kind of character the dump has to escape: CR and LF become \r and \n, the
  // backslash is doubled, and the byte E9 is spelled out as \xE9.
  box.SetText("line 1\r\nline \\2\xE9");
  Label font(window, "LabelFontNew", 3);
  font.SetToolTip("161");

  const std::vector<std::string> dump = window.Dump();

  EXPECT_EQ(dump.front(), "Form1.Caption= PEMO dialogue editor v.1.0 - Tovarin");
  // Only a subset is compared, so further properties may join the dump without breaking the test.
  // "Form1.Focus=" with nothing after it means that no control has the focus.
  EXPECT_THAT(dump, IsSupersetOf({"Form1.Width=14980", "Form1.Height=9330", "Form1.Visible=True",
                                  "Form1.Focus=", "LabelPerson.Caption=Roz Oroz",
                                  "LabelPerson.Visible=True",
                                  "TextMessageGR.Text=line 1\\r\\nline \\\\2\\xE9",
                                  "TextMessageGR.SelStart=0", "TextMessageGR.FontName=Arial",
                                  "TextMessageGR.FontSize=12", "LabelFontNew(3).ToolTipText=161"}));
  // One entry must stay one line, whatever text a control holds.
  for (const std::string& line : dump) {
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  }
}

TEST_F(WindowTest, PropertyValueGivesTheUnescapedValue) {
  TextBox box(window, "TextMessageGR");
  box.SetText("a\r\nb");
  // The same kind of text that Dump escapes comes back here with its real CR and LF.
  EXPECT_EQ(box.PropertyValue("Text"), "a\r\nb");
  EXPECT_EQ(box.PropertyValue("Left"), "0");
  // An unknown name gives nullopt, which keeps it apart from a property whose value is empty.
  EXPECT_EQ(box.PropertyValue("NoSuchProperty"), std::nullopt);
  EXPECT_EQ(window.PropertyValue("Visible"), "True");
}

TEST_F(WindowTest, CloseFromTheTitleBarIsRefusedOnceTheCommandIsRemoved) {
  int requests = 0;
  window.on_close_request = [&] { ++requests; };
  EXPECT_TRUE(window.UserClose());
  window.SetCloseRemoved(true);
  EXPECT_FALSE(window.UserClose());
  // The count stays at 1 because a refused close does not reach the handler.
  EXPECT_EQ(requests, 1);
}

// The desktop's close reaches a window without its Close command only through its own handler,
// and only while the window is shown and takes input.
TEST_F(WindowTest, DesktopCloseRunsItsHandlerOnlyWhereTheWindowTakesInput) {
  struct Case {
    const char* name;
    bool close_removed;
    bool has_handler;
    bool visible;
    bool enabled;
    bool accepted;
    int close_requests;
    int desktop_closes;
  };
  const Case cases[] = {
      {"with its Close command, as the title bar", false, true, true, true, true, 1, 0},
      {"without it, no handler", true, false, true, true, false, 0, 0},
      {"without it, its handler", true, true, true, true, true, 0, 1},
      {"disabled", true, true, true, false, false, 0, 0},
      {"hidden", true, true, false, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh window for each case, since the fixture's would carry flags and handlers over from
    // the case before.
    Window form{"Form1"};
    int close_requests = 0;
    int desktop_closes = 0;
    form.on_close_request = [&] { ++close_requests; };
    // Left empty in the other cases, because having a handler at all decides whether a window
    // without its Close command accepts the desktop's close.
    if (c.has_handler) form.on_desktop_close = [&] { ++desktop_closes; };
    form.SetCloseRemoved(c.close_removed);
    form.SetVisible(c.visible);
    form.SetEnabled(c.enabled);
    EXPECT_EQ(form.DesktopClose(), c.accepted);
    // At most one of the two handlers runs. With the Close command present it is on_close_request,
    // even though the desktop handler is set as well.
    EXPECT_EQ(close_requests, c.close_requests);
    EXPECT_EQ(desktop_closes, c.desktop_closes);
    // The title bar's close keeps its own rule.
    if (c.close_removed) {
      EXPECT_FALSE(form.UserClose());
    }
  }
}

TEST_F(WindowTest, OnlyAShownWindowIsBroughtForward) {
  test_support::RecordingObserver observer;
  // The fixture has already shown the window, so that change is not among the events.
  window.AddObserver(&observer);
  window.BringForward();
  window.Hide();
  window.BringForward();
  // The second BringForward finds the window hidden and reports nothing; "Visible" comes from
  // Hide.
  EXPECT_THAT(observer.events, ElementsAre("Form1.BringForward", "Form1.Visible"));
}

TEST_F(WindowTest, ObserverCanBeRemoved) {
  test_support::RecordingObserver observer;
  window.AddObserver(&observer);
  window.AddObserver(&observer);  // once only
  window.SetCaption("a");
  // One removal is enough after two calls of AddObserver, as the second call added nothing.
  window.RemoveObserver(&observer);
  window.SetCaption("b");
  EXPECT_THAT(observer.events, ElementsAre("Form1.Caption"));
}

TEST_F(WindowTest, RepaintOnlyReportsToTheObserver) {
  test_support::RecordingObserver observer;
  window.AddObserver(&observer);
  Label label(window, "LabelNewSize");
  label.Repaint();
  window.Repaint();
  EXPECT_THAT(observer.events, ElementsAre("LabelNewSize.Repaint", "Form1.Repaint"));
}

TEST_F(WindowTest, OnlyAResizableWindowFollowsTheUserPlacingItNoSmallerThanItsLeast) {
  int resized = 0;
  window.on_resize = [&] { ++resized; };
  window.Move(0, 0, 9000, 6000);
  // A window of fixed size ignores the desktop, and Move lays nothing out.
  EXPECT_FALSE(window.UserPlace({15, 30, 4500, 4500}));
  EXPECT_EQ(window.Left(), 0);
  EXPECT_EQ(resized, 0);

  window.SetResizable(6000, 4000);
  // The size is the one it already has, so the window moves without a new layout.
  EXPECT_TRUE(window.UserPlace({15, 30, 9000, 6000}));  // moved only
  EXPECT_EQ(window.Left(), 15);
  EXPECT_EQ(resized, 0);
  // The width of 3000 is raised to the least width of 6000, while the height of 9000 is above its
  // least of 4000 and stays.
  EXPECT_TRUE(window.UserPlace({15, 30, 3000, 9000}));
  EXPECT_EQ(window.GetGeometry(), (Geometry{15, 30, 6000, 9000}));
  EXPECT_EQ(resized, 1);
  // The program sizing it lays it out as well.
  window.Move(0, 0, 7000, 5000);
  // Before SetResizable the same kind of call left the count at 0; now Move raises on_resize as
  // well.
  EXPECT_EQ(resized, 2);
}

}  // namespace
}  // namespace pemo
