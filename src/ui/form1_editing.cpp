// The edit cycle of the main window: showing a message, hiding and rebuilding its control codes,
// and storing, measuring and validating the new message on every change of its box.
#include "order/custom_order.h"
#include "settings/setting_values.h"
#include "text/control_codes.h"
#include "text/sizes.h"
#include "text/totals.h"
#include "text/validation.h"
#include "ui/character_table.h"
#include "ui/form1.h"
#include "ui/window_texts.h"

namespace pemo {
namespace {

std::string NumberOrEmpty(int value) { return value == 0 ? std::string() : std::to_string(value); }

// The colour valid new messages show, rounded to a whole colour as the settings applied it.
int ValidColour(const MessageFont& font) { return Whole32FromNumber(font.color).value_or(kBlack); }

}  // namespace

void Form1::ShowMessage() {
  const int v = Slider1.Value();
  // A value that names no row leaves everything as it is.
  if (!session_.SelectByRealIndex(v)) return;
  // Rows stay where they are while the window runs: the reference holds until another load.
  const MessageRow* row = session_.Current();

  const int block = BlockNumber(row->block);
  LabelBlock.SetCaption(std::to_string(block));
  if (auto speaker = SpeakerFor(block, row->real_number_in_block, CharacterName)) {
    LabelBlockMessages.SetCaption(std::to_string(session_.Table().RealMessagesInBlock(row->block)));
    Picture1.SetVisible(speaker->portrait == VisiblePortrait::kPicture1);
    Picture2.SetVisible(speaker->portrait == VisiblePortrait::kPicture2);
    LabelPerson.SetCaption(speaker->label);
  }

  LabelOriginalMessage.SetCaption(NumberOrEmpty(row->real_index));
  LabelNewMessage.SetCaption(NumberOrEmpty(row->real_index));
  LabelBlockMessage.SetCaption(NumberOrEmpty(row->real_number_in_block));

  LabelCharactersNumberGB.SetCaption(std::to_string(row->OriginalLength()) + " bytes");
  TextMessageGB.SetText(row->original_message.str());
  // Read afresh: the change of the original box may have stored a rebuilt new message.
  TextMessageGR.SetText(CurrentRow()->new_message);
  LabelControlCharsGB.SetCaption(std::to_string(CountControlCodes(row->original_message)));
  LabelControlCharsGR.SetCaption(std::to_string(CountControlCodes(CurrentRow()->new_message)));

  restore_text_ = TextMessageGR.Text();
  UpdateTextSize(Side::kOriginal);
  UpdateTextSize(Side::kNew);
  ApplyControlCharacterDisplay();
  // The box can hold the very text it held for the message before, and then stores nothing:
  // the message is stored from it all the same, as showing stores every message in hidden mode.
  if (NewMessageFromBox() != CurrentRow()->new_message) {
    NewMessageChanged();
  } else {
    ValidateMessage();
  }

  if (auto position = CustomPositionOfMessage(session_.Table(), v)) Slider2.SetValue(*position);
  // A message whose box text did not change on the way still gets its own notes.
  NoteUndrawnLetters();
  ShowLengthLimit();
  ShowPreview();
  SyncMessageList(false);

  // The list takes the focus while a row is selected, so the new-message box receives it anew
  // and highlights its text.
  if (TextMessageGR.HasFocus()) {
    ApplyHighlight();
  } else {
    FocusNewMessageBox();
  }
}

void Form1::ApplyControlCharacterDisplay() {
  const MessageRow* row = CurrentRow();
  if (CheckHideControlCharacters.Value() == CheckBox::kChecked) {
    if (TextMessageGB.Text() == kPlaceholder) {
      TextMessageGR.SetText(std::string(kPlaceholder));
      return;
    }
    if (row == nullptr) return;
    TextMessageGB.SetText(HideControlCodes(row->original_message));
    if (TextMessageGB.Text().empty()) TextMessageGB.SetText(std::string(kPlaceholder));
    TextMessageGR.SetText(HideNewMessageCodes(CurrentRow()->new_message, row->original_message));
  } else {
    if (row == nullptr) return;
    TextMessageGB.SetText(row->original_message.str());
    TextMessageGR.SetText(CurrentRow()->new_message);
  }
  if (TextMessageGB.Text() == kPlaceholder) TextMessageGR.SetText(std::string(kPlaceholder));
  FocusNewMessageBox();
}

void Form1::ApplyHighlight() {
  const int length = static_cast<int>(TextMessageGR.Text().size());
  if (CheckHighlight.Checked()) {
    TextMessageGR.SetSelection(0, length);
  } else {
    TextMessageGR.SetSelection(length, 0);
  }
}

std::string Form1::NewMessageFromBox() const {
  const MessageRow* row = CurrentRow();
  if (row == nullptr) return {};
  return CheckHideControlCharacters.Checked()
             ? RebuildControlCodes(TextMessageGR.Text(), row->original_message,
                                   TextMessageGB.Text())
             : TextMessageGR.Text();
}

void Form1::NewMessageChanged() {
  const int current = session_.CurrentRow();
  const MessageRow* row = session_.Current();
  if (row != nullptr) {
    session_.SetNewMessage(current, NewMessageFromBox());
    LabelCharactersNumberGR.SetCaption(std::to_string(static_cast<std::int16_t>(row->NewLength())) +
                                       " bytes");
  }

  const NewFileTotals& totals = session_.Totals();
  NewTextSize = totals.new_text_size;
  NewFileSize = totals.new_file_size;
  BlankMessageCount = totals.blank_message_count;
  LabelBlankMessages.SetCaption(std::to_string(BlankMessageCount));
  LabelBlankMessages.Repaint();

  if (row != nullptr) {
    LabelControlCharsGR.SetCaption(std::to_string(CountControlCodes(row->new_message)));
    LabelControlCharsGR.Repaint();
    UpdateTextSize(Side::kOriginal);
    UpdateTextSize(Side::kNew);
  }
  LabelNewTextSize.SetCaption(BytesCaption(NewTextSize));
  LabelNewTextSize.Repaint();
  LabelNewSize.SetCaption(BytesCaption(NewFileSize));
  LabelNewSize.Repaint();

  if (row != nullptr) {
    ValidateMessage();
    TextMessageGR.SetForeColor(row->bad != 0 ? kRed : ValidColour(new_font));
  }

  // The invalid count is recounted from "0" up; only its first and last captions can differ
  // from the one before, and the handler builds everything it shows from the final count.
  const int invalid = session_.InvalidMessageCount();
  shown_invalid_count_ = 0;
  LabelBadMessages.SetCaption("0");
  if (invalid != 0) {
    shown_invalid_count_ = invalid;
    LabelBadMessages.SetCaption(std::to_string(invalid));
  }
  NoteUndrawnLetters();
  ShowLengthLimit();
  ShowPreview();
  SyncMessageList(true);
}

void Form1::ValidateMessage() {
  // The session checked the message when it was stored; the box shows what it found.
  if (CurrentRow() == nullptr) return;
  const bool valid = !session_.IsInvalid(session_.CurrentRow());
  TextMessageGR.SetForeColor(valid ? ValidColour(new_font) : kRed);
}

void Form1::UpdateTextSize(Side side) {
  // The text size is derived from the two captions of the side as they stand: while the new
  // message is stored, its control count still shows the previous text.
  Label& total = side == Side::kOriginal ? LabelCharactersNumberGB : LabelCharactersNumberGR;
  Label& codes = side == Side::kOriginal ? LabelControlCharsGB : LabelControlCharsGR;
  Label& text = side == Side::kOriginal ? LabelTextsizeGB : LabelTextsizeGR;
  if (total.Caption() == "1 byte") {
    text.SetCaption("1 byte");
    return;
  }
  const auto captions = UpdateTextSizeCaptions(total.Caption(), codes.Caption());
  if (!captions) return;
  text.SetCaption(captions->text_size);
  // "1 bytes" becomes "1 byte", whose change runs this again for the side.
  if (total.Caption() == "1 bytes") total.SetCaption("1 byte");
}

void Form1::CompareControlCounts() {
  LabelControlCharsGR.SetForeColor(
      LabelControlCharsGB.Caption() == LabelControlCharsGR.Caption() ? kBlue : kRed);
}

void Form1::UpdateSaveCommand() {
  // "Save to text file" waits while any message is invalid or every message is still blank.
  const bool any_invalid = shown_invalid_count_ > 0;
  const bool all_blank = shown_message_count_ == BlankMessageCount;
  btnSaveFile[0]->SetEnabled(!any_invalid && !all_blank);
}

void Form1::BadMessagesChanged() {
  if (shown_invalid_count_ != 0) {
    LabelBadMessages.SetForeColor(kRed);
  } else {
    LabelBadMessages.SetForeColor(kBlue);
  }
  // The list of numbers is built when the tooltip is shown (see WireEvents).
  LabelBadMessages.ToolTipSourceChanged();
  UpdateSaveCommand();
}

void Form1::BlankMessagesChanged() {
  const int blank = BlankMessageCount;
  if (blank > 0) {
    LabelBlankMessages.SetForeColor(kRed);
  } else {
    LabelBlankMessages.SetForeColor(kBlue);
  }
  LabelBlankMessages.ToolTipSourceChanged();
  btnCreateNewDOG.SetEnabled(blank == 0);
  UpdateSaveCommand();
}

}  // namespace pemo
