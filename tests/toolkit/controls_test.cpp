// Labels, check boxes, option buttons, buttons, sliders, progress bars, picture boxes and the
// common dialog.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_observer.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/common_dialog.h"
#include "ui/toolkit/frame.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/option_button.h"
#include "ui/toolkit/picture_box.h"
#include "ui/toolkit/progress_bar.h"
#include "ui/toolkit/slider.h"
#include "ui/toolkit/text_box.h"
#include "ui/toolkit/window.h"

namespace pemo {
namespace {

using ::testing::ElementsAre;

// Gives each test a shown window with a recording observer on it. Controls are locals of the test
// body that take the window by reference, so they are gone before the window is destroyed.
class ControlsTest : public ::testing::Test {
 protected:
  // The observer is added after Show, so its events hold only what a test does itself and can be
  // compared as a complete list.
  ControlsTest() {
    window.Show();
    window.AddObserver(&observer);
  }

  Window window{"Form1"};
  test_support::RecordingObserver observer;
};

TEST_F(ControlsTest, LabelCaptionChangeRunsOnlyOnARealChange) {
  Label label(window, "LabelBlankMessages");
  int runs = 0;
  label.on_change = [&] { ++runs; };
  // The first call changes the caption and runs the handler; the second finds the same text, so
  // neither the handler nor the observer hears of it.
  label.SetCaption("3");
  label.SetCaption("3");
  EXPECT_EQ(runs, 1);
  EXPECT_THAT(observer.events, ElementsAre("LabelBlankMessages.Caption"));
}

// A size label corrects "1 bytes" to "1 byte" from its own change handler, which runs once more
// for the corrected caption and then stops.
TEST_F(ControlsTest, LabelHandlerSettingItsOwnCaptionRunsNested) {
  Label label(window, "LabelTextsizeGR");
  std::vector<std::string> seen;
  label.on_change = [&] {
    // Recording before setting keeps the outer run first in the list: the nested run adds "1 byte"
    // while the outer one is still inside its SetCaption call.
    seen.push_back(label.Caption());
    if (label.Caption() == "1 bytes") label.SetCaption("1 byte");
  };
  label.SetCaption("1 bytes");
  EXPECT_THAT(seen, ElementsAre("1 bytes", "1 byte"));
  EXPECT_EQ(label.Caption(), "1 byte");
}

TEST_F(ControlsTest, LabelClickTakesNoFocus) {
  Label label(window, "LabelFontNew", 2);
  TextBox box(window, "TextMessageGR");
  box.SetFocus();
  int clicks = 0;
  label.on_click = [&] { ++clicks; };
  // The click is accepted and handled although the label cannot hold the focus, so the text box
  // keeps it. Asking the label for the focus directly is refused as well.
  EXPECT_TRUE(label.UserClick());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(box.HasFocus());
  EXPECT_FALSE(label.SetFocus());
}

TEST_F(ControlsTest, ProgramSetCheckBoxValueClicksWhenItChanges) {
  CheckBox check(window, "CheckAlwaysOnTop");
  std::vector<int> clicks;
  check.on_click = [&] { clicks.push_back(check.Value()); };
  // Four calls give three clicks, since the second kChecked changes nothing. The handler reads
  // Value() and sees 1, 2 and 0, so the new value is stored before the click is raised.
  check.SetValue(CheckBox::kChecked);
  check.SetValue(CheckBox::kChecked);
  check.SetValue(CheckBox::kGrayed);
  check.SetValue(CheckBox::kUnchecked);
  EXPECT_THAT(clicks, ElementsAre(1, 2, 0));
}

TEST_F(ControlsTest, CheckBoxRefusesValuesThatAreNoState) {
  CheckBox check(window, "CheckHighlight");
  check.SetValue(CheckBox::kChecked);
  // The handler is attached after the valid SetValue, so any count above zero comes from a refused
  // value.
  int clicks = 0;
  check.on_click = [&] { ++clicks; };
  // 3 lies just above kGrayed and -1 below kUnchecked. 256 would turn into 0, a valid state, if it
  // were cut to a byte before the check.
  for (const int bad : {3, -1, 256}) {
    EXPECT_FALSE(check.SetValue(bad)) << bad;
  }
  EXPECT_EQ(check.Value(), CheckBox::kChecked);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, UserClickOnCheckBoxTakesTheFocusAndToggles) {
  CheckBox check(window, "CheckHighlight");
  TextBox box(window, "TextMessageGR");
  // The text box gets the focus first, so the click on the check box has to move it and
  // on_got_focus has something to report.
  box.SetFocus();
  std::vector<std::string> events;
  check.on_got_focus = [&] { events.push_back("got focus"); };
  check.on_click = [&] { events.push_back("click " + std::to_string(check.Value())); };

  // The value goes 0 to 1 to 0 by two user clicks, to 2 by the program, and from grayed to 1 by
  // the last click. "got focus" appears once, ahead of the first click, because the box already
  // has the focus afterwards.
  check.UserClick();
  check.UserClick();
  check.SetValue(CheckBox::kGrayed);
  check.UserClick();

  EXPECT_THAT(events, ElementsAre("got focus", "click 1", "click 0", "click 2", "click 1"));
  EXPECT_TRUE(check.HasFocus());
}

TEST_F(ControlsTest, CheckBoxClickHandlerCanGiveTheFocusBack) {
  CheckBox check(window, "CheckHighlight");
  TextBox box(window, "TextMessageGR");
  box.SetFocus();
  // Counting starts after the text box was first focused, so the expected 1 is the focus handed
  // back by the click handler alone.
  int box_got_focus = 0;
  box.on_got_focus = [&] { ++box_got_focus; };
  // This works only because the check box takes the focus before it raises the click. Taken
  // afterwards, the focus would be pulled away from the text box again.
  check.on_click = [&] { box.SetFocus(); };
  check.UserClick();
  EXPECT_TRUE(box.HasFocus());
  EXPECT_EQ(box_got_focus, 1);
}

TEST_F(ControlsTest, OptionButtonsOfOneFrameExcludeEachOther) {
  Frame settings(window, "FrameSettings");
  OptionButton general(window, "OptionSettingsGeneral");
  OptionButton original(window, "OptionSettingsOriginal");
  OptionButton other_group(window, "OptionElsewhere");
  // Membership in the frame forms the group. other_group is in the same window but is not added to
  // the frame, so choosing "original" clears "general" and leaves other_group selected.
  settings.Add(general);
  settings.Add(original);
  other_group.SetValue(true);

  general.SetValue(true);
  original.UserClick();

  EXPECT_FALSE(general.Value());
  EXPECT_TRUE(original.Value());
  EXPECT_TRUE(other_group.Value());
}

TEST_F(ControlsTest, OptionButtonClicksOnlyWhenItBecomesSelected) {
  OptionButton general(window, "OptionSettingsGeneral");
  OptionButton news(window, "OptionSettingsNew");
  std::vector<std::string> clicks;
  general.on_click = [&] { clicks.push_back("general"); };
  news.on_click = [&] { clicks.push_back("new"); };

  // Selecting from the program raises a click just as the user's choice does, and the user's click
  // on the selected button raises none. That leaves one "general" in the list. Selecting "new"
  // clears "general" without a click for the cleared button.
  general.SetValue(true);  // from the program, as at start-up
  general.UserClick();     // already selected
  news.UserClick();
  general.SetValue(false);  // clearing runs nothing

  EXPECT_THAT(clicks, ElementsAre("general", "new"));
  EXPECT_TRUE(news.HasFocus());
}

TEST_F(ControlsTest, ButtonClickTakesTheFocusFirst) {
  Button button(window, "btnNextMessage");
  bool had_focus_in_click = false;
  // The focus is read inside the handler because a check after UserClick could not tell whether it
  // moved before or after the click was raised.
  button.on_click = [&] { had_focus_in_click = button.HasFocus(); };
  EXPECT_TRUE(button.UserClick());
  EXPECT_TRUE(had_focus_in_click);
}

TEST_F(ControlsTest, DisabledButtonCannotBeClicked) {
  Button button(window, "btnCreateNewDOG");
  int clicks = 0;
  button.on_click = [&] { ++clicks; };
  // Disabling makes UserClick return false and keeps the handler from running, so a caller can
  // tell a refused click from a handled one.
  button.SetEnabled(false);
  EXPECT_FALSE(button.UserClick());
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, EnterAndEscPressTheDefaultAndTheCancelButton) {
  Button ok(window, "cmdOK");
  Button other(window, "cmdOther");
  std::vector<std::string> clicks;
  ok.on_click = [&] { clicks.push_back("ok"); };
  other.on_click = [&] { clicks.push_back("other"); };
  // With no default button set there is nothing to press, and the call reports that with false.
  EXPECT_FALSE(window.UserPressDefault());
  // One button may hold both roles; Enter and Esc then each click it once.
  ok.SetDefault(true);
  ok.SetCancel(true);
  EXPECT_TRUE(window.UserPressDefault());
  EXPECT_TRUE(window.UserPressCancel());
  EXPECT_THAT(clicks, ElementsAre("ok", "ok"));
}

// Enter clicks the button that has the focus, whatever the default; Esc always the cancel one.
TEST_F(ControlsTest, EnterPressesTheFocusedButtonBeforeTheDefault) {
  struct Case {
    const char* focus;  // a control's name, or "" for none
    const char* enter_clicks;
  };
  const Case cases[] = {
      {"", "ok"},
      {"cmdOther", "other"},
      {"cmdOK", "ok"},
      {"Check1", "ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focus);
    // Every case builds its own dialog, so focus, default button and recorded clicks do not carry
    // over from the case before.
    Window dialog{"FormConfirm"};
    dialog.Show();
    Button ok(dialog, "cmdOK");
    // This button is neither default nor cancel, so only the focus can make Enter click it.
    Button other(dialog, "cmdOther");
    Button no(dialog, "cmdNo");
    CheckBox check(dialog, "Check1");
    std::vector<std::string> clicks;
    ok.on_click = [&] { clicks.push_back("ok"); };
    other.on_click = [&] { clicks.push_back("other"); };
    no.on_click = [&] { clicks.push_back("no"); };
    ok.SetDefault(true);
    no.SetCancel(true);
    // The case without a focus name finds no control and leaves the focus unset. For the others
    // the focus must really be taken, or the case would check the default button by mistake;
    // ASSERT ends the test there. With Check1 focused, which is no button, Enter falls back to the
    // default.
    if (Control* focus = dialog.Find(c.focus)) {
      ASSERT_TRUE(focus->SetFocus());
    }
    EXPECT_TRUE(dialog.UserPressDefault());
    EXPECT_TRUE(dialog.UserPressCancel());
    // The second entry is "no" in every case: Esc goes to the cancel button wherever the focus is.
    EXPECT_THAT(clicks, ElementsAre(c.enter_clicks, "no"));
  }
}

TEST_F(ControlsTest, ProgramSetSliderValueRaisesNoScroll) {
  Slider slider(window, "Slider1");
  slider.SetMin(1);
  slider.SetMax(20);
  int scrolls = 0;
  slider.on_scroll = [&] { ++scrolls; };
  // Setting the value from code leaves on_scroll alone, unlike CheckBox::SetValue, which raises a
  // click on a change. A program can therefore move the slider without running its own scroll
  // handler.
  slider.SetValue(7);
  EXPECT_EQ(slider.Value(), 7);
  EXPECT_EQ(scrolls, 0);
}

TEST_F(ControlsTest, UserScrollSetsTheValueThenRaisesScroll) {
  Slider slider(window, "Slider1");
  slider.SetMin(1);
  slider.SetMax(20);
  std::vector<int> seen;
  // Reading Value() inside the handler proves that the slider stores the new position before it
  // raises the scroll.
  slider.on_scroll = [&] { seen.push_back(slider.Value()); };
  slider.UserScroll(5);
  slider.UserScroll(5);   // a click at the same place still scrolls
  slider.UserScroll(99);  // past the end lands on the maximum
  EXPECT_THAT(seen, ElementsAre(5, 5, 20));
}

TEST_F(ControlsTest, SliderValueStaysInsideTheRange) {
  Slider slider(window, "Slider2");
  slider.SetMin(1);
  slider.SetMax(10);
  slider.SetValue(8);
  // Lowering the maximum below the current value pulls the value along, here from 8 to 4.
  slider.SetMax(4);
  EXPECT_EQ(slider.Value(), 4);
  slider.SetValue(-5);
  EXPECT_EQ(slider.Value(), 1);
  // With the range 1 to 0 the minimum wins: 3 is limited to 0 by the maximum and then raised to 1.
  // std::clamp alone cannot do this, as it requires the lower bound not to exceed the upper one.
  slider.SetMax(0);  // an empty file: the maximum falls below the minimum
  EXPECT_EQ(slider.Value(), 1);
  slider.SetValue(3);
  EXPECT_EQ(slider.Value(), 1);
}

TEST_F(ControlsTest, ProgressBarTakesFractionsAndClampsIntoItsRange) {
  ProgressBar bar(window, "ProgressBar1");
  bar.SetMax(1001);
  // The result tells whether the value was inside the range. A value outside is still stored,
  // moved to the nearer end: 2000 becomes 1001 and -1 becomes 0. 12.75 is exact in binary, so it
  // can be compared for equality.
  EXPECT_TRUE(bar.SetValue(12.75));
  EXPECT_EQ(bar.Value(), 12.75);
  EXPECT_FALSE(bar.SetValue(2000));
  EXPECT_EQ(bar.Value(), 1001);
  // A smaller maximum also moves the stored value, from 1001 down to 10.
  bar.SetMax(10);
  EXPECT_EQ(bar.Value(), 10);
  EXPECT_FALSE(bar.SetValue(-1));
  EXPECT_EQ(bar.Value(), 0);
}

TEST_F(ControlsTest, PictureBoxKeepsItsImageAndWhereItCameFrom) {
  PictureBox picture(window, "Picture2");
  EXPECT_FALSE(picture.HasPicture());
  picture.SetPicture(ImageHandle{7}, "/pics/FAYE1.bmp");
  EXPECT_EQ(picture.Picture(), ImageHandle{7});
  // As a property the picture reads as the place it came from, not as its handle.
  EXPECT_EQ(picture.PropertyValue("Picture"), "/pics/FAYE1.bmp");
  // Same handle and same source, so nothing is reported. The two events expected at the end are
  // the first set and the clearing.
  picture.SetPicture(ImageHandle{7}, "/pics/FAYE1.bmp");
  picture.ClearPicture();
  EXPECT_FALSE(picture.HasPicture());
  EXPECT_EQ(picture.PictureSource(), "");
  EXPECT_THAT(observer.events, ElementsAre("Picture2.Picture", "Picture2.Picture"));
}

// Answers each file dialog at once with a preset path and keeps a copy of the request, so a test
// can check what was asked for. An answer left empty counts as a cancelled dialog.
class FakeDialogHost : public FileDialogHost {
 public:
  std::string RunFileDialog(const FileDialogRequest& request) override {
    requests.push_back(request);
    return answer;
  }
  std::vector<FileDialogRequest> requests;
  std::string answer;
};

TEST_F(ControlsTest, CommonDialogAsksWithItsPropertiesAndKeepsThePath) {
  // The host is declared before the dialog that holds a pointer to it, so it lives longer.
  FakeDialogHost host;
  CommonDialog dialog(window, "CommonDialog1", &host);
  dialog.SetDialogTitle("Save new dialogue file");
  dialog.SetInitDir("/games/DOG");
  dialog.SetFileName("New FAYE1.DOG");
  dialog.SetFilter("Dialogue files (*.DOG)|*.dog");
  host.answer = "/games/DOG/New FAYE1.DOG";

  EXPECT_EQ(dialog.ShowSave(), "/games/DOG/New FAYE1.DOG");

  // ASSERT stops the test here if no request arrived, since the next check reads the first
  // element.
  ASSERT_EQ(host.requests.size(), 1u);
  EXPECT_EQ(host.requests[0],
            (FileDialogRequest{FileDialogMode::kSave, "Save new dialogue file", "/games/DOG",
                               "New FAYE1.DOG", "Dialogue files (*.DOG)|*.dog"}));
  // The chosen path replaces the proposed name, so FileName() serves first as the suggestion and
  // then as the result.
  EXPECT_EQ(dialog.FileName(), "/games/DOG/New FAYE1.DOG");
}

TEST_F(ControlsTest, CancelledCommonDialogLeavesAnEmptyFileName) {
  FakeDialogHost host;
  CommonDialog dialog(window, "CommonDialog1", &host);
  // Cancelling must wipe this proposed name. If it stayed, code that reads FileName() afterwards
  // would take it for a chosen file.
  dialog.SetFileName("proposed.tmf");
  EXPECT_EQ(dialog.ShowOpen(), "");
  EXPECT_EQ(dialog.FileName(), "");
  EXPECT_EQ(host.requests.at(0).mode, FileDialogMode::kOpen);

  // A dialog without a host acts as if the user had cancelled.
  CommonDialog without_host(window, "CommonDialog2");
  EXPECT_EQ(without_host.ShowOpen(), "");
}

// A filter string is a '|' separated list in which descriptions and patterns alternate; want holds
// the pairs in the same order.
struct FilterCase {
  const char* name;
  const char* filter;
  std::vector<FileFilterEntry> want;
};

class FileFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileFilterTest, SplitsIntoDescriptionAndPatternPairs) {
  EXPECT_EQ(ParseFileFilter(GetParam().filter), GetParam().want);
}

// A description without a pattern still gives an entry, with an empty pattern, while an empty
// filter gives no entry at all. Semicolons stay inside the pattern: "*.bmp;*.gif" is one entry.
// The last argument names the cases, and GoogleTest requires such names to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileFilterTest,
    ::testing::Values(
        FilterCase{"OnePair",
                   "Flight of the Amazon Queen Dialogue files (*.DOG)|*.dog",
                   {{"Flight of the Amazon Queen Dialogue files (*.DOG)", "*.dog"}}},
        FilterCase{
            "TwoPairs", "Text (*.tmf)|*.tmf|All|*.*", {{"Text (*.tmf)", "*.tmf"}, {"All", "*.*"}}},
        FilterCase{"MissingPattern", "Only a description", {{"Only a description", ""}}},
        FilterCase{"Empty", "", {}},
        FilterCase{"SeveralPatterns", "Images|*.bmp;*.gif", {{"Images", "*.bmp;*.gif"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every setter reports exactly one change to the observer, and setting the same value again
// reports nothing.
struct SetterCase {
  const char* name;
  // A plain function pointer is enough because the case lambdas capture nothing; they find their
  // control through the window.
  void (*set)(Window&);
  // The event is the reported property, which may differ from the setter's name: Move and SetLeft
  // both report Geometry, and SetMax reports Range.
  const char* event;
};

class ObserverTest : public ::testing::TestWithParam<SetterCase> {};

TEST_P(ObserverTest, SetterReportsOneChangeAndNothingTheSecondTime) {
  Window window("Form1");
  window.Show();
  // These names and types are what the cases look up through Get, so a new case for another
  // control needs it created here. The observer comes after them, so nothing from building the
  // controls is recorded.
  Frame frame(window, "Frame7");
  Label label(window, "LabelPerson");
  TextBox box(window, "TextMessageGR");
  CheckBox check(window, "CheckAutoBackup");
  Button button(window, "btnExit");
  Slider slider(window, "Slider1");
  ProgressBar bar(window, "ProgressBar1");
  PictureBox picture(window, "Picture1");
  CommonDialog dialog(window, "CommonDialog1");
  test_support::RecordingObserver observer;
  window.AddObserver(&observer);

  GetParam().set(window);
  EXPECT_THAT(observer.events, ElementsAre(GetParam().event));
  observer.events.clear();
  // The same setter with the same value: everything already matches, so no event may follow.
  GetParam().set(window);
  // GoogleTest evaluates the streamed message only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(observer.events.empty()) << observer.events.front();
}

// The cast is not checked at run time. The name must belong to a control that the test body
// created, and T must be its actual type.
template <typename T>
T& Get(Window& window, const char* name) {
  return *static_cast<T*>(window.Find(name));
}

// Each value has to differ from the control's starting value, or the first call would report
// nothing and the case would fail. Two reports carry another name than the object called:
// Frame::Add reports Container on the added child, and taking the focus is reported by the window.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObserverTest,
    ::testing::Values(
        SetterCase{"Left", [](Window& w) { Get<Label>(w, "LabelPerson").SetLeft(45); },
                   "LabelPerson.Geometry"},
        SetterCase{"Move", [](Window& w) { Get<Label>(w, "LabelPerson").Move(1, 2, 3, 4); },
                   "LabelPerson.Geometry"},
        SetterCase{"Visible", [](Window& w) { Get<Label>(w, "LabelPerson").SetVisible(false); },
                   "LabelPerson.Visible"},
        SetterCase{"Enabled", [](Window& w) { Get<Button>(w, "btnExit").SetEnabled(false); },
                   "btnExit.Enabled"},
        SetterCase{"ToolTip", [](Window& w) { Get<Label>(w, "LabelPerson").SetToolTip("t"); },
                   "LabelPerson.ToolTipText"},
        SetterCase{"LabelColour", [](Window& w) { Get<Label>(w, "LabelPerson").SetForeColor(255); },
                   "LabelPerson.ForeColor"},
        SetterCase{"LabelAlignment",
                   [](Window& w) { Get<Label>(w, "LabelPerson").SetAlignment(Alignment::kCenter); },
                   "LabelPerson.Alignment"},
        SetterCase{"LabelFont",
                   [](Window& w) {
                     // Each call builds a new Font, so the silent second call shows that fonts are
                     // compared by content.
                     Font font;
                     font.SetBold(true);
                     Get<Label>(w, "LabelPerson").SetFont(font);
                   },
                   "LabelPerson.Font"},
        SetterCase{"Text", [](Window& w) { Get<TextBox>(w, "TextMessageGR").SetText("a"); },
                   "TextMessageGR.Text"},
        SetterCase{"CheckValue", [](Window& w) { Get<CheckBox>(w, "CheckAutoBackup").SetValue(1); },
                   "CheckAutoBackup.Value"},
        SetterCase{"CheckCaption",
                   [](Window& w) { Get<CheckBox>(w, "CheckAutoBackup").SetCaption("c"); },
                   "CheckAutoBackup.Caption"},
        SetterCase{"ButtonCaption", [](Window& w) { Get<Button>(w, "btnExit").SetCaption("Exit"); },
                   "btnExit.Caption"},
        SetterCase{"ButtonDefault", [](Window& w) { Get<Button>(w, "btnExit").SetDefault(true); },
                   "btnExit.DefaultButton"},
        SetterCase{"FrameCaption", [](Window& w) { Get<Frame>(w, "Frame7").SetCaption("F"); },
                   "Frame7.Caption"},
        SetterCase{"FrameBorder", [](Window& w) { Get<Frame>(w, "Frame7").SetBorder(false); },
                   "Frame7.Border"},
        SetterCase{"FrameAdd", [](Window& w) { Get<Frame>(w, "Frame7").Add(*w.Find("btnExit")); },
                   "btnExit.Container"},
        SetterCase{"SliderValue", [](Window& w) { Get<Slider>(w, "Slider1").SetValue(3); },
                   "Slider1.Value"},
        SetterCase{"SliderMax", [](Window& w) { Get<Slider>(w, "Slider1").SetMax(30); },
                   "Slider1.Range"},
        SetterCase{"ProgressValue",
                   [](Window& w) { Get<ProgressBar>(w, "ProgressBar1").SetValue(0.5); },
                   "ProgressBar1.Value"},
        SetterCase{
            "Picture",
            [](Window& w) { Get<PictureBox>(w, "Picture1").SetPicture(ImageHandle{1}, "roz"); },
            "Picture1.Picture"},
        SetterCase{"DialogTitle",
                   [](Window& w) { Get<CommonDialog>(w, "CommonDialog1").SetDialogTitle("t"); },
                   "CommonDialog1.Dialog"},
        SetterCase{"WindowCaption", [](Window& w) { w.SetCaption(" PEMO"); }, "Form1.Caption"},
        SetterCase{"WindowHeight", [](Window& w) { w.SetHeight(9330); }, "Form1.Geometry"},
        SetterCase{"WindowEnabled", [](Window& w) { w.SetEnabled(false); }, "Form1.Enabled"},
        SetterCase{"WindowTopmost", [](Window& w) { w.SetTopmost(true); }, "Form1.Topmost"},
        SetterCase{"WindowCloseRemoved", [](Window& w) { w.SetCloseRemoved(true); },
                   "Form1.CloseRemoved"},
        SetterCase{"Focus", [](Window& w) { w.Find("TextMessageGR")->SetFocus(); }, "Form1.Focus"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pemo
