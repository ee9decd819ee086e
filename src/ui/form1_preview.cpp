// How the game lays out the new message: the rules the session checks every message by, and the
// preview beside the boxes that shows the current one as the game will.
#include "layout/layout_preview.h"
#include "layout/message_checks.h"
#include "ui/form1.h"

namespace pemo {

void Form1::ChooseLayout() {
  if (!session_.ChooseLayout(archive_letter_, TextMessageGR.GetFont().script)) return;
  // Every message was checked anew: the counters, the box's colour and notes, the list and the
  // preview follow from the session as after an edit.
  if (CurrentRow() != nullptr) NewMessageChanged();
}

void Form1::LayOutPreview() {
  const bool shown = CheckShowPreview.Checked();
  // Down to the bottom of the buttons, wherever the custom order put them.
  PreviewGR.SetHeight(Frame7.Top() + Frame7.Height() - PreviewGR.Top());
  LabelHeadingPreview.SetVisible(shown);
  PreviewGR.SetVisible(shown);
  window.SetWidth(shown ? kWidthWithPreview : kMainWindowWidth);
  // A custom-order slider parked beyond the window's edge stays beyond it.
  if (Slider2.Left() != Slider1.Left()) Slider2.SetLeft(window.Width() + 360);
}

void Form1::ShowPreview() {
  // Hidden, it follows nothing: typing costs what it always did.
  if (!PreviewGR.Visible()) return;
  const MessageRow* row = CurrentRow();
  if (row == nullptr) {
    PreviewGR.SetPreview({});
    return;
  }
  const auto index = static_cast<std::size_t>(session_.CurrentRow());
  PreviewGR.SetPreview(
      PreviewLayout(row->new_message, MessageLineKind(session_.Table(), index), session_.Layout()));
}

}  // namespace pemo
