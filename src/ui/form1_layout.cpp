// The main window as designed: every control with its name, caption, tooltip, font and place in
// twips, before start-up moves the few that depend on the loaded file.
#include "ui/form1.h"
#include "ui/form_about.h"
#include "ui/form_confirm.h"
#include "ui/form_help.h"
#include "ui/form_message_list.h"

namespace pemo {
namespace {

// Builds the main window and connects it to its behaviour. The constructor first creates the
// controls and the secondary windows, then CreateLayout places and fills them, and last WireEvents
// attaches the handlers. That order is needed: the layout creates the label and button arrays that
// the wiring dereferences, and while no handler is attached, setting captions, texts and check
// boxes runs none of the editing code. Afterwards the window works by change events: a new text in
// a box stores the message, and the captions written then trigger the colours, sizes and enabled
// buttons that depend on them.
constexpr int kGrey = Rgb(96, 96, 96);

Font ValueFont() {
  Font font;
  font.face = "MS Sans Serif";
  font.size = 8.25;
  font.weight = 700;
  return font;
}

Font CaptionFont() {
  Font font;
  font.face = "MS Sans Serif";
  font.size = 8.25;
  return font;
}

// The caller owns the returned label, while the frame is only handed a reference to it, so the
// label has to be kept in a member such as the caption arrays. Labels of one array share a name
// and differ by index.
std::unique_ptr<Label> MakeLabel(Window& window, Frame& frame, std::string name, int index,
                                 std::string caption, Geometry geometry, const Font& font) {
  auto label = std::make_unique<Label>(window, std::move(name), index);
  frame.Add(*label);
  // The place is counted from the corner of the frame, not of the window: the label that covers a
  // whole font frame is placed at 0, 0.
  label->SetGeometry(geometry);
  label->SetFont(font);
  label->SetCaption(std::move(caption));
  return label;
}

// A frame of caption/value label pairs in rows 300 twips apart.
template <std::size_t N>
void LayOutPairs(Window& window, Frame& frame, std::string_view caption_name,
                 std::array<std::unique_ptr<Label>, N>& captions,
                 const std::array<const char*, N>& texts, const std::array<Label*, N>& values,
                 const std::array<const char*, N>& initial) {
  // Entry i of each list belongs to row i, so the texts, values and initial captions must stay in
  // the same order. Every list needs N entries: a shorter one still compiles but leaves null
  // pointers, which would then be dereferenced or turned into strings.
  for (std::size_t i = 0; i < N; ++i) {
    // The third row, i = 2, starts at 300 + 600 = 900 and ends at 1155, inside a frame 1260 high.
    // The caption ends at 120 + 1335 = 1455, just where the value begins, and the value ends at
    // 2625 in a frame 2715 wide.
    const int top = 300 + 300 * static_cast<int>(i);
    captions[i] = MakeLabel(window, frame, std::string(caption_name), static_cast<int>(i), texts[i],
                            {120, top, 1335, 255}, CaptionFont());
    Label& value = *values[i];
    // The value labels are members that the constructor already created; only their captions are
    // made here, because no other code needs them by name.
    frame.Add(value);
    value.SetGeometry({1455, top, 1170, 255});
    value.SetFont(ValueFont());
    value.SetCaption(initial[i]);
  }
}

}  // namespace

// Members are built in the order in which the class declares them, not in the order of this list.
// Each control takes a reference to window, so window has to be declared before them.
Form1::Form1(Platform& platform, SettingsStore& settings)
    : CommonDialog1(window, "CommonDialog1", &platform),
      FrameFile(window, "FrameFile"),
      LabelOriginalFilename(window, "LabelOriginalFilename"),
      FrameCharacter(window, "FrameCharacter"),
      Picture1(window, "Picture1"),
      Picture2(window, "Picture2"),
      LabelPerson(window, "LabelPerson"),
      FrameOriginalFile(window, "FrameOriginalFile"),
      LabelOriginalSize(window, "LabelOriginalSize"),
      LabelOriginalTextSize(window, "LabelOriginalTextSize"),
      LabelOriginalMessage(window, "LabelOriginalMessage"),
      LabelOriginalMessages(window, "LabelOriginalMessages"),
      Frame3(window, "Frame3"),
      LabelNewSize(window, "LabelNewSize"),
      LabelNewTextSize(window, "LabelNewTextSize"),
      LabelNewMessage(window, "LabelNewMessage"),
      LabelNewMessages(window, "LabelNewMessages"),
      LabelBlankMessages(window, "LabelBlankMessages"),
      LabelBadMessages(window, "LabelBadMessages"),
      LabelHeadingGB(window, "LabelHeadingGB"),
      TextMessageGB(window, "TextMessageGB"),
      LabelHeadingGR(window, "LabelHeadingGR"),
      TextMessageGR(window, "TextMessageGR"),
      FrameTextBlock(window, "FrameTextBlock"),
      LabelBlock(window, "LabelBlock"),
      LabelBlockMessage(window, "LabelBlockMessage"),
      LabelBlockMessages(window, "LabelBlockMessages"),
      FrameOriginalMessage(window, "FrameOriginalMessage"),
      LabelTextsizeGB(window, "LabelTextsizeGB"),
      LabelControlCharsGB(window, "LabelControlCharsGB"),
      LabelCharactersNumberGB(window, "LabelCharactersNumberGB"),
      FrameNewMessage(window, "FrameNewMessage"),
      LabelTextsizeGR(window, "LabelTextsizeGR"),
      LabelControlCharsGR(window, "LabelControlCharsGR"),
      LabelCharactersNumberGR(window, "LabelCharactersNumberGR"),
      FrameSettings(window, "FrameSettings"),
      OptionSettingsGeneral(window, "OptionSettingsGeneral"),
      OptionSettingsOriginal(window, "OptionSettingsOriginal"),
      OptionSettingsNew(window, "OptionSettingsNew"),
      FrameSettingsGeneral(window, "FrameSettingsGeneral"),
      CheckHideControlCharacters(window, "CheckHideControlCharacters"),
      CheckHighlight(window, "CheckHighlight"),
      CheckAutoBackup(window, "CheckAutoBackup"),
      CheckRememberLastDirectory(window, "CheckRememberLastDirectory"),
      CheckAlwaysOnTop(window, "CheckAlwaysOnTop"),
      CheckButtonsFollowCustomOrder(window, "CheckButtonsFollowCustomOrder"),
      FrameSettingsOriginal(window, "FrameSettingsOriginal"),
      FrameSettingsNew(window, "FrameSettingsNew"),
      Slider1(window, "Slider1"),
      Slider2(window, "Slider2"),
      ProgressBar1(window, "ProgressBar1"),
      Frame7(window, "Frame7"),
      btnRestoreMessage(window, "btnRestoreMessage"),
      btnClearMessage(window, "btnClearMessage"),
      btnCopyOriginalMessage(window, "btnCopyOriginalMessage"),
      btnPreviousMessage(window, "btnPreviousMessage"),
      btnNextMessage(window, "btnNextMessage"),
      btnOpenFile(window, "btnOpenFile"),
      btnCreateNewDOG(window, "btnCreateNewDOG"),
      btnHelp(window, "btnHelp"),
      btnAbout(window, "btnAbout"),
      btnExit(window, "btnExit"),
      btnMessageList(window, "btnMessageList"),
      CheckShowPreview(window, "CheckShowPreview"),
      LabelHeadingPreview(window, "LabelHeadingPreview"),
      PreviewGR(window, "PreviewGR"),
      platform_(platform),
      settings_(settings),
      places_(WindowPlacesPath(settings.FilePath())) {
  // These windows live as long as the main window and are reused each time they are shown, so
  // their handlers are attached only once. They must exist before WireEvents, which reaches into
  // all four.
  confirm_ = std::make_unique<FormConfirm>();
  about_ = std::make_unique<FormAbout>();
  help_ = std::make_unique<FormHelp>();
  message_list_ = std::make_unique<FormMessageList>();
  CreateLayout();
  WireEvents();
}

// Defaulted here rather than in the header because destroying a unique_ptr needs the complete
// type, and this file includes the headers of the secondary windows.
Form1::~Form1() = default;

void Form1::CreateLayout() {
  window.SetCaption(std::string(kApplicationTitle));
  window.Move(0, 0, kMainWindowWidth, 9330);
  CommonDialog1.SetVisible(false);

  FrameFile.SetCaption("File");
  FrameFile.Move(90, 270, 2715, 720);
  FrameFile.Add(LabelOriginalFilename);
  LabelOriginalFilename.Move(60, 240, 2595, 375);
  {
    Font font;
    font.face = "Lucida Bright";
    font.size = 14.25;
    font.weight = 700;
    LabelOriginalFilename.SetFont(font);
  }
  LabelOriginalFilename.SetForeColor(kGrey);
  LabelOriginalFilename.SetAlignment(Alignment::kCenter);
  LabelOriginalFilename.SetCaption("EXAMPLE1.DOG");

  FrameCharacter.SetCaption("Character");
  FrameCharacter.Move(90, 990, 2715, 1860);
  FrameCharacter.Add(Picture1);
  FrameCharacter.Add(Picture2);
  FrameCharacter.Add(LabelPerson);
  Picture1.Move(790, 320, 1140, 1140);
  // In the design the character's portrait waits beside Roz Oroz's; start-up moves it onto it.
  Picture2.Move(1960, 320, 1140, 1140);
  // Both portraits share the frame, and ShowMessage shows the one that belongs to the speaker of
  // the current message.
  Picture2.SetVisible(false);
  LabelPerson.Move(45, 1560, 2625, 255);
  LabelPerson.SetFont(ValueFont());
  LabelPerson.SetAlignment(Alignment::kCenter);
  LabelPerson.SetCaption("Roz Oroz");

  FrameOriginalFile.SetCaption("Original file");
  FrameOriginalFile.Move(90, 2850, 2715, 1580);
  LayOutPairs<4>(
      window, FrameOriginalFile, "LabelOriginalFileCaption", original_file_captions,
      {"File size:", "Text size:", "Message:", "Total messages:"},
      {&LabelOriginalSize, &LabelOriginalTextSize, &LabelOriginalMessage, &LabelOriginalMessages},
      {"0 bytes", "0 bytes", "0", "0"});

  Frame3.SetCaption("New file");
  Frame3.Move(90, 4430, 2715, 2160);
  // Six rows need the taller frame: the last starts at 300 + 300 * 5 = 1800 and ends at 2055,
  // within the height of 2160.
  LayOutPairs<6>(window, Frame3, "LabelNewFileCaption", new_file_captions,
                 {"File size:", "Text size:", "Message:", "Total messages:", "Blank messages:",
                  "Invalid messages:"},
                 {&LabelNewSize, &LabelNewTextSize, &LabelNewMessage, &LabelNewMessages,
                  &LabelBlankMessages, &LabelBadMessages},
                 {"0 bytes", "0 bytes", "0", "0", "0", "0"});
  // The starting colour only. BlankMessagesChanged and BadMessagesChanged set red or blue as soon
  // as the captions change.
  LabelBlankMessages.SetForeColor(kDarkBlue);
  LabelBadMessages.SetForeColor(kDarkBlue);

  // A copy of the value font, underlined for the headings of both boxes and of the preview.
  Font heading = ValueFont();
  heading.underline = true;
  LabelHeadingGB.Move(2970, 120, 1575, 255);
  LabelHeadingGB.SetFont(heading);
  LabelHeadingGB.SetCaption("Original message");
  TextMessageGB.Move(2910, 360, 9060, 2820);
  LabelHeadingGR.Move(2970, 3525, 1575, 255);
  LabelHeadingGR.SetFont(heading);
  LabelHeadingGR.SetCaption("New message");
  TextMessageGR.Move(2910, 3765, 9060, 2820);

  FrameTextBlock.SetCaption("Text block");
  FrameTextBlock.Move(12090, 270, 2715, 1260);
  LayOutPairs<3>(window, FrameTextBlock, "LabelTextBlockCaption", text_block_captions,
                 {"Block:", "Message:", "Total messages:"},
                 {&LabelBlock, &LabelBlockMessage, &LabelBlockMessages}, {"0", "0", "0"});

  FrameOriginalMessage.SetCaption("Original message");
  FrameOriginalMessage.Move(12090, 1530, 2715, 1280);
  LayOutPairs<3>(window, FrameOriginalMessage, "LabelOriginalMessageCaption",
                 original_message_captions, {"Text size:", "Control chars:", "Total size:"},
                 {&LabelTextsizeGB, &LabelControlCharsGB, &LabelCharactersNumberGB},
                 {"0 bytes", "0", "0 bytes"});

  FrameNewMessage.SetCaption("New message");
  FrameNewMessage.Move(12090, 2800, 2715, 1280);
  LayOutPairs<3>(window, FrameNewMessage, "LabelNewMessageCaption", new_message_captions,
                 {"Text size:", "Control chars:", "Total size:"},
                 {&LabelTextsizeGR, &LabelControlCharsGR, &LabelCharactersNumberGR},
                 {"0 bytes", "0", "0 bytes"});

  FrameSettings.SetCaption("Settings");
  FrameSettings.Move(12090, 4080, 2715, 5565);
  const std::array<OptionButton*, 3> options = {&OptionSettingsGeneral, &OptionSettingsOriginal,
                                                &OptionSettingsNew};
  const std::array<const char*, 3> option_captions = {"General", "Original m.", "New m."};
  const std::array<const char*, 3> option_tips = {
      "General program settings", "Original message settings", "New message settings"};
  // Options start at 75, 940 and 1805. With a width of 840 the last one ends at 2645, inside the
  // 2715 of the frame.
  for (int i = 0; i < 3; ++i) {
    FrameSettings.Add(*options[i]);
    options[i]->Move(75 + 865 * i, 240, 840, 315);
    options[i]->SetCaption(option_captions[i]);
    options[i]->SetToolTip(option_tips[i]);
  }

  // The design keeps the three settings frames apart; start-up stacks them.
  FrameSettingsGeneral.Move(60, 600, 2595, 1830);
  FrameSettingsOriginal.Move(60, 2500, 2595, 1830);
  FrameSettingsNew.Move(60, 4400, 2595, 1830);
  // Being children of FrameSettings, the three frames are placed relative to it and move along
  // with it.
  for (Frame* frame : {&FrameSettingsGeneral, &FrameSettingsOriginal, &FrameSettingsNew}) {
    FrameSettings.Add(*frame);
  }
  const std::array<CheckBox*, 6> checks = {
      &CheckHideControlCharacters, &CheckHighlight,   &CheckAutoBackup,
      &CheckRememberLastDirectory, &CheckAlwaysOnTop, &CheckButtonsFollowCustomOrder};
  const std::array<const char*, 6> check_captions = {
      "Hide control characters", "Highlight text automatically",
      "Automatic TMF backup",    "Remember last directory",
      "Always on top",           "Buttons follow custom order"};
  // The sixth box starts at 60 + 285 * 5 = 1485 and ends at 1740, which leaves 90 of the 1830 high
  // frame. A seventh would end at 2025 and need a taller frame.
  for (int i = 0; i < 6; ++i) {
    FrameSettingsGeneral.Add(*checks[i]);
    checks[i]->Move(60, 60 + 285 * i, 2475, 255);
    checks[i]->SetCaption(check_captions[i]);
  }
  CheckHideControlCharacters.SetToolTip(
      "Use only if you intend not to change any control codes as it uses the ones from the "
      "original text to rebuild them");
  CheckAutoBackup.SetToolTip(
      "A .tmf file is created automatically every time the new message changes");
  // These values are set while no click handler is attached, so checking a box here neither
  // rewrites the message boxes nor moves the focus. CheckAlwaysOnTop is the one box not set here.
  CheckHideControlCharacters.SetValue(CheckBox::kChecked);
  CheckHighlight.SetValue(CheckBox::kChecked);
  CheckAutoBackup.SetValue(CheckBox::kChecked);
  CheckRememberLastDirectory.SetValue(CheckBox::kChecked);
  CheckButtonsFollowCustomOrder.SetValue(CheckBox::kChecked);

  const std::array<const char*, 4> font_captions = {"Font:", "Size:", "Style:", "Script:"};
  const std::array<const char*, 4> font_values = {"Arial", "12", "Regular", "Western"};
  // Fills the frame of one side's font settings; both sides use it, so they cannot drift apart in
  // layout. It creates four captions but five values, the fifth being the label that takes the
  // clicks.
  auto lay_out_fonts = [&](Frame& frame, std::string_view caption_name, std::string_view value_name,
                           std::array<std::unique_ptr<Label>, 4>& captions,
                           std::array<std::unique_ptr<Label>, 5>& values) {
    for (int i = 0; i < 4; ++i) {
      // Rows start at 120, 450, 780 and 1110, so the last ends at 1365 within the 1830 of the
      // frame.
      const int top = 120 + 330 * i;
      captions[i] = MakeLabel(window, frame, std::string(caption_name), i, font_captions[i],
                              {120, top, 735, 255}, CaptionFont());
      values[i] = MakeLabel(window, frame, std::string(value_name), i, font_values[i],
                            {870, top, 1665, 255}, ValueFont());
    }
    values[3]->SetToolTip("0");
    // Label 4 has no caption and covers the frame, so a click anywhere opens the font dialog.
    values[4] =
        MakeLabel(window, frame, std::string(value_name), 4, "", {0, 0, 2595, 1830}, CaptionFont());
  };
  lay_out_fonts(FrameSettingsOriginal, "LabelFontOriginalCaption", "LabelFontOriginal",
                font_original_captions, LabelFontOriginal);
  lay_out_fonts(FrameSettingsNew, "LabelFontNewCaption", "LabelFontNew", font_new_captions,
                LabelFontNew);
  // Only the general frame stays visible, to match the option that is selected below; a click on
  // another option changes the frame through ShowSettingsFrame.
  FrameSettingsOriginal.SetVisible(false);
  FrameSettingsNew.SetVisible(false);
  OptionSettingsGeneral.SetValue(true);

  Slider1.Move(0, 6640, 14880, 255);
  Slider1.SetToolTip("Messages slider");
  // ShowMessage passes the value of this slider to SelectByRealIndex, so the range counts messages
  // from 1 and not table rows from 0. Slider2 holds a position in the custom order instead, which
  // ShowMessage sets to match.
  Slider1.SetMin(1);
  Slider1.SetMax(1);
  Slider2.Move(0, 6960, 14880, 255);
  Slider2.SetMin(1);
  Slider2.SetMax(1);
  ProgressBar1.Move(90, 7300, 14715, 180);

  Frame7.Move(90, 7520, 14715, 1650);
  // Index 0 saves the new messages and index 1 the originals; UpdateSaveCommand and WireEvents
  // rely on these numbers. Both must be created before the array below takes their pointers.
  btnSaveFile[0] = std::make_unique<Button>(window, "btnSaveFile", 0);
  btnSaveFile[1] = std::make_unique<Button>(window, "btnSaveFile", 1);
  // The order of this array decides the place of each button and must match the captions below.
  // btnSaveFile[1] comes before btnSaveFile[0], so saving the originals ends the upper row and
  // saving the new messages begins the lower one.
  const std::array<Button*, 12> buttons = {&btnRestoreMessage,
                                           &btnClearMessage,
                                           &btnCopyOriginalMessage,
                                           &btnPreviousMessage,
                                           &btnNextMessage,
                                           btnSaveFile[1].get(),
                                           btnSaveFile[0].get(),
                                           &btnOpenFile,
                                           &btnCreateNewDOG,
                                           &btnHelp,
                                           &btnAbout,
                                           &btnExit};
  const std::array<const char*, 12> button_captions = {"Restore message (Esc)",
                                                       "Clear message (Break)",
                                                       "Copy original message (F10)",
                                                       "Previous (F11)",
                                                       "Next (F12)",
                                                       "Save original to text file",
                                                       "Save to text file",
                                                       "Open text file",
                                                       "Create new dialogue file",
                                                       "Help",
                                                       "About Pemo",
                                                       "Exit"};
  constexpr std::array<int, 6> kButtonLefts = {150, 2550, 4950, 7350, 9750, 12150};
  // The first six go to the upper row and the rest to the lower one, with i % 6 as the column. For
  // i = 7, "Open text file", the column is 1, so the button stands at 2550, 870.
  for (int i = 0; i < 12; ++i) {
    Frame7.Add(*buttons[i]);
    buttons[i]->Move(kButtonLefts[i % 6], i < 6 ? 270 : 870, 2420, 615);
    buttons[i]->SetCaption(button_captions[i]);
  }
  btnSaveFile[0]->SetToolTip("Save to Temporary Messages File (.TMF)");
  btnSaveFile[1]->SetToolTip("Save to Temporary Messages File (.TMF)");
  btnOpenFile.SetToolTip("Open Temporary Messages File (.TMF)");
  btnCreateNewDOG.SetToolTip("Create FOTAQ Dialogue File (.DOG)");
  // Stays disabled until BlankMessagesChanged finds that no blank message is left.
  btnCreateNewDOG.SetEnabled(false);

  // Between the two message boxes, at the right end of the new message's heading, where no
  // other control stands.
  btnMessageList.Move(10290, 3240, 1680, 435);
  btnMessageList.SetCaption("Message list (F9)");
  btnMessageList.SetToolTip(
      "Every message with its state, a filter and a search; F7 / F8 go to the next blank / "
      "invalid message");

  // Left of the list's button, above the box it previews; the column right of the frames is
  // shown only while it is checked.
  CheckShowPreview.Move(8400, 3330, 1800, 255);
  CheckShowPreview.SetCaption("Game preview");
  CheckShowPreview.SetToolTip(
      "Shows the new message as the game lays it out: its subtitle lines and option lines, the "
      "lines the game keeps and what it would cut");
  LabelHeadingPreview.Move(kPreviewLeft + 60, 120, 3600, 255);
  LabelHeadingPreview.SetFont(heading);
  LabelHeadingPreview.SetCaption("As the game shows it");
  // The heading and the preview both start hidden, as CheckShowPreview is not checked here; its
  // click runs LayOutPreview.
  LabelHeadingPreview.SetVisible(false);
  PreviewGR.Move(kPreviewLeft, 360, kPreviewWidth, 8490);
  PreviewGR.SetToolTip(
      "The game's 320-pixel screen: every letter as wide as the game draws it; red is what the "
      "game cannot show, orange what it shows otherwise than meant");
  PreviewGR.SetVisible(false);

  Font box_font;  // Arial 12 until the font settings say otherwise
  TextMessageGB.SetFont(box_font);
  TextMessageGR.SetFont(box_font);
}

void Form1::WireEvents() {
  // The handler writes this box itself, replacing the message with its text without control codes,
  // and so runs again from inside. That ends because setting the text a box already holds reports
  // no change.
  TextMessageGB.on_change = [this] { ApplyControlCharacterDisplay(); };
  // Runs for text set by the program as well as for typing, and stores the box's text in the
  // current row. Any code that fills the box for another message must therefore select that row
  // first, as ShowMessage does; otherwise the text lands in the message shown before.
  TextMessageGR.on_change = [this] { NewMessageChanged(); };
  // Giving the box the focus also renews its selection, which is why handlers that change a
  // setting end with FocusNewMessageBox.
  TextMessageGR.on_got_focus = [this] { ApplyHighlight(); };
  // Key and shift come by reference, so the handler can change what the box goes on to process.
  TextMessageGR.on_key_down = [this](int& key, int& shift) { KeyDownGR(key, shift); };
  TextMessageGB.on_key_down = [this](int& key, int& shift) { KeyDownGB(key, shift); };
  // The backup hangs on the release of a key or mouse button and not on the change event, so
  // filling the box from the program does not write a file by this route.
  TextMessageGR.on_key_up = [this](int, int) { WriteBackup(); };
  TextMessageGR.on_mouse_up = [this](int, int, int, int) { WriteBackup(); };
  TextMessageGR.on_typed_letters = [this](const std::u32string& rejected,
                                          const std::vector<LetterReplacement>& replaced) {
    NoteTypedLetters(rejected, replaced);
  };

  // UpdateTextSize may turn the caption "1 bytes" into "1 byte", which calls it again; the second
  // run stops at its first test, so the chain is one step deep.
  LabelCharactersNumberGB.on_change = [this] { UpdateTextSize(Side::kOriginal); };
  LabelCharactersNumberGR.on_change = [this] { UpdateTextSize(Side::kNew); };
  // Either count can change alone, so both labels run the same comparison.
  LabelControlCharsGB.on_change = [this] { CompareControlCounts(); };
  LabelControlCharsGR.on_change = [this] { CompareControlCounts(); };
  // The handler reads BlankMessageCount and not the caption, so the field has to be set before the
  // caption, as NewMessageChanged does. The same holds for shown_invalid_count_ and
  // LabelBadMessages below.
  LabelBlankMessages.on_change = [this] { BlankMessagesChanged(); };
  // The lists of up to 32,767 numbers are built when shown, not on every change of the counts.
  LabelBlankMessages.SetToolTipSource([this] {
    return BlankMessageCount > 0 ? MessageNumberList(session_.BlankMessageNumbers())
                                 : std::string();
  });
  LabelBadMessages.SetToolTipSource([this] {
    return shown_invalid_count_ != 0 ? MessageNumberList(session_.InvalidMessageNumbers())
                                     : std::string();
  });
  LabelBadMessages.on_change = [this] { BadMessagesChanged(); };

  Slider1.on_scroll = [this] { ShowMessage(); };
  Slider2.on_scroll = [this] { ShowCustomPosition(); };

  btnNextMessage.on_click = [this] { NextMessage(); };
  btnPreviousMessage.on_click = [this] { PreviousMessage(); };
  btnCopyOriginalMessage.on_click = [this] { CopyOriginalMessage(); };
  btnClearMessage.on_click = [this] { ClearMessage(); };
  btnRestoreMessage.on_click = [this] { RestoreMessage(); };
  btnSaveFile[0]->on_click = [this] { SaveTMF(TmfTarget::kNewMessages); };
  btnSaveFile[1]->on_click = [this] { SaveTMF(TmfTarget::kOriginalMessages); };
  btnOpenFile.on_click = [this] { LoadTMF(); };
  btnCreateNewDOG.on_click = [this] { CreateNewDOGClick(); };
  btnHelp.on_click = [this] { ShowHelp(); };
  btnAbout.on_click = [this] { ShowAbout(); };
  btnExit.on_click = [this] { Exit(); };
  // The title bar has no Close command, but a window manager may still ask the window to close
  // (its own close button, Alt+F4): that leaves as Exit does, rather than seeming to hang.
  window.on_desktop_close = [this] { Exit(); };

  // Switching the mode rewrites both boxes, and a changed new-message box stores its message
  // again: in hidden mode with the codes rebuilt from the original, otherwise as the box shows it.
  CheckHideControlCharacters.on_click = [this] {
    ApplyControlCharacterDisplay();
    SyncMessageList(false);
  };
  CheckAlwaysOnTop.on_click = [this] {
    ApplyAlwaysOnTop(window);
    FocusNewMessageBox();
  };
  // Neither setting needs work of its own here. Returning the focus is enough to show a change of
  // CheckHighlight, since the box selects its text anew on receiving it.
  for (CheckBox* check : {&CheckHighlight, &CheckAutoBackup}) {
    check->on_click = [this] { FocusNewMessageBox(); };
  }
  CheckButtonsFollowCustomOrder.on_click = [this] {
    FocusNewMessageBox();
    SyncMessageList(false);
  };

  OptionSettingsGeneral.on_click = [this] { ShowSettingsFrame(SettingsFrame::kGeneral); };
  OptionSettingsOriginal.on_click = [this] { ShowSettingsFrame(SettingsFrame::kOriginal); };
  OptionSettingsNew.on_click = [this] { ShowSettingsFrame(SettingsFrame::kNew); };
  // All five labels get the handler, so a click opens the font dialog whether the covering label
  // or one beneath it receives it.
  for (auto& label : LabelFontOriginal) {
    label->on_click = [this] { ChooseMessageFont(Side::kOriginal); };
  }
  for (auto& label : LabelFontNew) {
    label->on_click = [this] { ChooseMessageFont(Side::kNew); };
  }

  // The buttons do not know which question is open; the methods find that out from the session's
  // pending confirmation.
  confirm_->btnYes.on_click = [this] { ConfirmYes(); };
  confirm_->btnNo.on_click = [this] { ConfirmNo(); };
  confirm_->btnCancel.on_click = [this] { ConfirmCancel(); };
  about_->cmdOK.on_click = [this] { CloseAbout(); };
  for (int i = 0; i < kLinkCount; ++i) {
    // i is captured by value because the loop variable is gone by the time of a click. The address
    // is looked up at the click too, and one that IsOpenableLink rejects is ignored.
    about_->LabelLink[i]->on_click = [this, i] {
      const std::string& address = about_->LinkAddress(i);
      if (IsOpenableLink(address)) platform_.OpenLink(address);
    };
  }
  btnMessageList.on_click = [this] { ShowMessageList(false); };
  CheckShowPreview.on_click = [this] {
    // Room for the preview is laid out before its content is drawn. The switch is written at each
    // click, so the choice does not depend on how the program ends.
    LayOutPreview();
    ShowPreview();
    places_.WriteSwitch(kPreviewSwitch, CheckShowPreview.Checked());
    FocusNewMessageBox();
  };
  message_list_->cmdClose.on_click = [this] { CloseMessageList(); };
  // The button and the window's own close request take the same path, so whatever CloseMessageList
  // does on closing happens either way. The help window below follows the same rule.
  message_list_->window.on_close_request = [this] { CloseMessageList(); };
  message_list_->on_choose_message = [this](int real_index) { ChooseListedMessage(real_index); };
  help_->cmdOK.on_click = [this] { CloseHelp(); };
  help_->window.on_close_request = [this] { CloseHelp(); };
}

}  // namespace pemo
