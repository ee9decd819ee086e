/*
 * Turns the session's messages into an ordered, filtered and searched table by way of index
 * vectors. Refill reads the session's table into order_, states_ and the counts; ApplyFilter then
 * derives shown_, the table row behind each list row, and first_list_row_, which leads back from a
 * table row. The list control is given callbacks instead of text: they receive a list row, and
 * TableRowAt translates it before states_ or the table is read. Edits to one message go through
 * RowChanged, which patches its entries without rebuilding the rest. The session and its table are
 * only pointed to, not owned.
 */
#include "ui/form_message_list.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "dialogue/speakers.h"
#include "order/custom_order.h"
#include "text/case_blind.h"
#include "text/code_order.h"
#include "text/code_pages.h"
#include "text/control_codes.h"
#include "text/font_notes.h"
#include "ui/form1.h"
#include "ui/toolkit/keys.h"

namespace pemo {
namespace {

// Indexed like the ListFilter values, because the constructor and Filter() use one number for both
// the button and the filter.
constexpr std::array<const char*, kListFilterCount> kFilterCaptions = {"All", "Blank", "Invalid",
                                                                       "Done"};
constexpr std::array<const char*, kListFilterCount> kFilterTips = {
    "Every message", "The messages not translated yet", "The messages the game cannot take",
    "The translated messages"};

constexpr const char* kKeysText =
    "In the message boxes: F7 / Shift+F7 next / previous blank, F8 / Shift+F8 next / previous "
    "invalid, F9 this list, Ctrl+F search, Ctrl+S save to text file, Ctrl+O open text file";

// Shared by the labels; the search box has its own size, and Refill gives it its script.
Font ListFont() {
  Font font;
  font.face = "MS Sans Serif";
  font.size = 8.25;
  return font;
}

// The table rows in the order in force: file order, or each custom position's message.
std::vector<int> RowsInOrder(const MessageTable& table, bool custom_order, bool* repeats) {
  // Maps a message's real index to its table row, -1 where there is none. The extra slot lets the
  // index be used directly; slot 0 stays -1, since rows with real index 0 are not messages and are
  // left out of both orders.
  std::vector<int> by_real(static_cast<std::size_t>(table.real_message_count) + 1, -1);
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const int real = table.rows[i].real_index;
    if (real > 0 && real < static_cast<int>(by_real.size())) {
      by_real[static_cast<std::size_t>(real)] = static_cast<int>(i);
    }
  }
  std::vector<int> order;
  order.reserve(by_real.size());
  *repeats = false;
  // File order is ascending real index, whatever order the rows have in the table; numbers without
  // a row are passed over.
  if (!custom_order) {
    for (std::size_t real = 1; real < by_real.size(); ++real) {
      if (by_real[real] >= 0) order.push_back(by_real[real]);
    }
    return order;
  }
  // In the custom order, the row at each position names in smf_index the message to show there.
  // With a length of 3 and the values 2, 2, 1, the list shows messages 2, 2, 1: message 2 twice,
  // which sets repeats, and message 3 not at all.
  const int length = CustomOrderLength(table);
  std::vector<bool> listed(table.rows.size(), false);
  for (int position = 1; position < static_cast<int>(by_real.size()); ++position) {
    const int at = by_real[static_cast<std::size_t>(position)];
    if (at < 0) continue;
    const std::optional<int> message =
        WholeNumber(table.rows[static_cast<std::size_t>(at)].smf_index);
    // Text that is no whole number, or a number outside the order, drops just this position. The
    // comparison with by_real.size() keeps the lookup below inside the vector whatever length the
    // order reports.
    if (!message || *message < 1 || *message > length ||
        *message >= static_cast<int>(by_real.size())) {
      continue;
    }
    const int row = by_real[static_cast<std::size_t>(*message)];
    if (row < 0) continue;
    // Recorded so that RowChanged searches for further list rows of a message only when there can
    // be some.
    if (listed[static_cast<std::size_t>(row)]) *repeats = true;
    listed[static_cast<std::size_t>(row)] = true;
    order.push_back(row);
  }
  return order;
}

// The window as designed, in twips: its outer size, and the client area that its controls fill.
constexpr int kDesignWidth = 12600;
constexpr int kDesignHeight = 8475;
// At 15 twips to the pixel the borders take 6 * 15 = 90, which leaves 12510.
constexpr int kClientWidth = kDesignWidth - 90;     // less two borders of 3 pixels
// This comes to 8040. Of the 435, 90 are the borders again and 345, or 23 pixels, the caption.
constexpr int kClientHeight = kDesignHeight - 435;  // less the caption and two borders
// The least it can be sized to: the filter, a search field and two lines of keys still fit.
constexpr int kMinWidth = 9000;
constexpr int kMinHeight = 5250;

}  // namespace

// The callbacks set here can run before the first Refill: order_ is still empty then, so
// ApplyFilter's loop never reaches table_, and RowOf answers null.
FormMessageList::FormMessageList()
    : LabelSearch(window, "LabelSearch"),
      TextSearch(window, "TextSearch"),
      ListMessages(window, "ListMessages"),
      LabelCurrentState(window, "LabelCurrentState"),
      LabelSummary(window, "LabelSummary"),
      LabelKeys(window, "LabelKeys"),
      cmdClose(window, "cmdClose") {
  window.SetCaption(" Message list");
  window.SetResizable(kMinWidth, kMinHeight);
  window.SetPlaceBeside("Form1");
  for (int i = 0; i < kListFilterCount; ++i) {
    OptionFilter[i] = std::make_unique<OptionButton>(window, "OptionFilter", i);
    // The fourth button ends at 120 + 3 * 1020 + 960 = 4140, just short of the search label at
    // 4320.
    OptionFilter[i]->Move(120 + 1020 * i, 120, 960, 345);
    OptionFilter[i]->SetCaption(kFilterCaptions[i]);
    OptionFilter[i]->SetToolTip(kFilterTips[i]);
    OptionFilter[i]->on_click = [this] { ApplyFilter(); };
  }
  OptionFilter[0]->SetValue(true);
  LabelSearch.Move(4320, 165, 840, 255);
  LabelSearch.SetFont(ListFont());
  LabelSearch.SetCaption("Search:");
  Font search_font;
  search_font.size = 9;
  TextSearch.SetFont(search_font);
  TextSearch.SetToolTip(
      "Keeps the messages whose original or new message holds this text, whatever its letter "
      "case (Ctrl+F in the message boxes); Enter shows the first, Down goes to it in the list");
  TextSearch.on_change = [this] { ApplyFilter(); };
  TextSearch.on_key_down = [this](int& key, int& shift) { SearchKey(key, shift); };
  // The titles must stand in the order of ListColumn, because cell_text casts the column number
  // straight to it.
  ListMessages.SetColumns(
      {"Real A/A", "Block", "Speaker", "Original message", "New message", "State"});
  ListMessages.cell_text = [this](int row, int column) {
    return CellText(row, static_cast<ListColumn>(column));
  };
  ListMessages.row_color = [this](int row) {
    // The list passes its own row number, while states_ goes by table row.
    const int table_row = TableRowAt(row);
    if (table_row < 0) return kBlack;
    switch (states_[static_cast<std::size_t>(table_row)]) {
      case MessageState::kInvalid:
        return kRed;
      case MessageState::kBlank:
        return kDarkBlue;
      case MessageState::kDone:
        break;
    }
    return kBlack;
  };
  ListMessages.on_choose = [this](int row) {
    ShowCurrentState();
    const MessageRow* message = RowOf(TableRowAt(row));
    // Hands out the message's real index, which means the same under every filter and order,
    // unlike a list row.
    if (message != nullptr && on_choose_message) on_choose_message(message->real_index);
  };
  ListMessages.on_select = [this](int) { ShowCurrentState(); };
  LabelCurrentState.SetFont(ListFont());
  LabelSummary.SetFont(ListFont());
  LabelSummary.SetCaption("0 of 0 translated (0 %), 0 blank, 0 invalid");
  LabelKeys.SetFont(ListFont());
  LabelKeys.SetForeColor(Rgb(96, 96, 96));
  LabelKeys.SetCaption(kKeysText);
  cmdClose.SetCaption("Close");
  cmdClose.SetCancel(true);
  window.on_resize = [this] { LayOut(); };
  window.Move(0, 0, kDesignWidth, kDesignHeight);
  // Called directly as well, so that the controls are placed even if Move does not raise
  // on_resize.
  LayOut();
}

// Every position is the design's plus dx or dy, so both are 0 at the design size. At the least
// size dx is 9000 - 90 - 12510 = -3600 and dy is 5250 - 435 - 8040 = -3225, which leaves the
// search field 3600 wide and the table 2355 high. A control added here has to keep positive sizes
// at those values.
void FormMessageList::LayOut() {
  // What the client area has beyond its design (less where the window is smaller).
  const int dx = std::max(window.Width(), kMinWidth) - 90 - kClientWidth;
  const int dy = std::max(window.Height(), kMinHeight) - 435 - kClientHeight;
  TextSearch.Move(5160, 105, 7200 + dx, 390);
  ListMessages.Move(120, 585, 12240 + dx, 5580 + dy);
  // Three lines: the longest reason with a warning after it, at the least width.
  LabelCurrentState.Move(120, 6225 + dy, 12240 + dx, 765);
  LabelSummary.Move(120, 7050 + dy, 12240 + dx, 255);
  LabelKeys.Move(120, 7365 + dy, 10560 + dx, 480);
  cmdClose.Move(11040 + dx, 7425 + dy, 1320, 375);
}

void FormMessageList::SearchKey(int& key, int& shift) {
  if (key != key::kReturn && key != key::kDown) return;
  // Remembered first, because key is a reference and is cleared below to swallow the keystroke.
  const bool choose = key == key::kReturn;
  // The box has one line: Enter starts no second one, Down moves no caret.
  key = 0;
  shift = 0;
  // Tested after the key is swallowed, so Enter and Down do nothing in the box even when no
  // message matches.
  if (ListMessages.RowCount() == 0) return;
  if (choose) {
    ListMessages.UserChoose(0);
  } else {
    ListMessages.UserSelect(0);
    ListMessages.SetFocus();
  }
}

// Uses the same text as the State column, so the line and the cell cannot differ. Without a
// selected row the line is emptied.
void FormMessageList::ShowCurrentState() {
  const int list_row = ListMessages.SelectedRow();
  const MessageRow* row = RowOf(TableRowAt(list_row));
  if (row == nullptr) {
    LabelCurrentState.SetCaption("");
    return;
  }
  LabelCurrentState.SetCaption("Message " + std::to_string(row->real_index) + ": " +
                               CellText(list_row, ListColumn::kState));
}

// Checks against states_ as well as the table: states_ has the size the table had at the last
// Refill, so a row added since then gives null instead of an index past its end.
const MessageRow* FormMessageList::RowOf(int table_row) const {
  if (table_ == nullptr || table_row < 0 || table_row >= static_cast<int>(table_->rows.size()) ||
      table_row >= static_cast<int>(states_.size())) {
    return nullptr;
  }
  return &table_->rows[static_cast<std::size_t>(table_row)];
}

void FormMessageList::Refill(const EditSession& session, const ListOptions& options) {
  session_ = &session;
  table_ = &session.Table();
  const MessageTable& table = *table_;
  options_ = options;
  order_ = RowsInOrder(table, options.custom_order, &order_repeats_);
  // Rows that are not messages keep this filler value. They are skipped in the loop below, so they
  // enter no count, and order_ does not hold them either.
  states_.assign(table.rows.size(), MessageState::kDone);
  unchanged_rows_.assign(table.rows.size(), false);
  counts_ = {};
  unchanged_ = 0;
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    if (table.rows[i].real_index == 0) continue;
    states_[i] = session.StateOf(static_cast<int>(i));
    ++counts_[static_cast<std::size_t>(states_[i])];
    unchanged_rows_[i] = StillItsOriginal(table.rows[i]);
    unchanged_ += unchanged_rows_[i] ? 1 : 0;
  }
  ListMessages.SetColumnScript(static_cast<int>(ListColumn::kOriginal), options.original_script);
  ListMessages.SetColumnScript(static_cast<int>(ListColumn::kNew), options.new_script);
  // The search is typed as into the new-message box, so it takes that box's letters.
  Font search_font = TextSearch.GetFont();
  search_font.script = options.new_script;
  TextSearch.SetFont(search_font);
  // Has to come last, since it works from the order, states and options set above.
  ApplyFilter();
}

// Falls back to every message when no button is on.
ListFilter FormMessageList::Filter() const {
  for (int i = 0; i < kListFilterCount; ++i) {
    if (OptionFilter[i]->Value()) return static_cast<ListFilter>(i);
  }
  return ListFilter::kAll;
}

// Expects a row taken from order_, as it indexes states_ without a check.
bool FormMessageList::Keeps(int table_row) const {
  switch (Filter()) {
    case ListFilter::kAll:
      return true;
    case ListFilter::kBlank:
      return states_[static_cast<std::size_t>(table_row)] == MessageState::kBlank;
    case ListFilter::kInvalid:
      return states_[static_cast<std::size_t>(table_row)] == MessageState::kInvalid;
    case ListFilter::kDone:
      return states_[static_cast<std::size_t>(table_row)] == MessageState::kDone;
  }
  return true;
}

void FormMessageList::ApplyFilter() {
  // Read before shown_ is cleared, because TableRowAt looks the row up there. Keeping the table
  // row instead of the list row lets the selection follow its message to its new place.
  const int selected_table_row = TableRowAt(ListMessages.SelectedRow());
  shown_.clear();
  first_list_row_.assign(states_.size(), -1);
  const CodePage original_page = CodePageForScript(options_.original_script);
  const CodePage new_page = CodePageForScript(options_.new_script);
  // The typed text is in the new message's code page, while each text searched is passed with its
  // own page, so the two columns can be compared in different scripts.
  const CaseBlindSearch search(TextSearch.Text(), new_page);
  for (int table_row : order_) {
    if (!Keeps(table_row)) continue;
    if (!search.Empty()) {
      const MessageRow& row = table_->rows[static_cast<std::size_t>(table_row)];
      // Searches the texts as displayed: with codes hidden, what was taken out of them is not
      // found. A match in either column keeps the row.
      if (!search.FoundIn(ShownOriginal(row), original_page) &&
          !search.FoundIn(ShownNew(row), new_page)) {
        continue;
      }
    }
    // Only the first place is noted when a custom order repeats the message; the later ones are
    // still added to shown_.
    int& first = first_list_row_[static_cast<std::size_t>(table_row)];
    if (first < 0) first = static_cast<int>(shown_.size());
    shown_.push_back(table_row);
  }
  ListMessages.ResetRows(static_cast<int>(shown_.size()));
  // Drops the old list row number, which may now stand for another message, before FollowCurrent
  // compares the selection. If the filter removed the selected message, nothing is selected.
  ListMessages.SetSelectedRow(-1);
  FollowCurrent(selected_table_row);
  ShowSummary();
}

void FormMessageList::RowChanged(int table_row) {
  const MessageRow* row = RowOf(table_row);
  if (row == nullptr || row->real_index == 0) return;
  // A reference into states_: the old count must be lowered before the new state is assigned
  // through it.
  MessageState& state = states_[static_cast<std::size_t>(table_row)];
  const MessageState now = session_->StateOf(table_row);
  const bool unchanged = StillItsOriginal(*row);
  const bool was_unchanged = unchanged_rows_[static_cast<std::size_t>(table_row)];
  // Either change alters the summary. When a done message first differs from its original, the two
  // count steps cancel out, unchanged_ falls by one and the translated figure rises by one.
  if (now != state || unchanged != was_unchanged) {
    --counts_[static_cast<std::size_t>(state)];
    ++counts_[static_cast<std::size_t>(now)];
    state = now;
    unchanged_ += (unchanged ? 1 : 0) - (was_unchanged ? 1 : 0);
    unchanged_rows_[static_cast<std::size_t>(table_row)] = unchanged;
    ShowSummary();
  }
  // Done even when the state is the same, because the reason or the warnings in the line can
  // change with the text.
  if (TableRowAt(ListMessages.SelectedRow()) == table_row) ShowCurrentState();
  const int first = first_list_row_[static_cast<std::size_t>(table_row)];
  if (first < 0) return;
  ListMessages.RowChanged(first);
  if (!order_repeats_) return;
  // The first list row is already refreshed, so the search for repeats starts after it.
  for (std::size_t i = static_cast<std::size_t>(first) + 1; i < shown_.size(); ++i) {
    if (shown_[i] == table_row) ListMessages.RowChanged(static_cast<int>(i));
  }
}

// A row that the filter hides has -1 in first_list_row_, so passing it on clears the selection.
void FormMessageList::FollowCurrent(int table_row) {
  if (table_row < 0 || table_row >= static_cast<int>(first_list_row_.size())) {
    ListMessages.SetSelectedRow(-1);
  } else if (TableRowAt(ListMessages.SelectedRow()) != table_row) {
    // With a message listed twice, a selection already on one of its rows stays there.
    ListMessages.SetSelectedRow(first_list_row_[static_cast<std::size_t>(table_row)]);
  }
  ShowCurrentState();
}

int FormMessageList::TableRowAt(int list_row) const {
  if (list_row < 0 || list_row >= static_cast<int>(shown_.size())) return -1;
  return shown_[static_cast<std::size_t>(list_row)];
}

// With 10 done, 4 of them unchanged, 2 blank and 0 invalid, the line reads "6 of 12 translated (50
// %), 4 unchanged, 2 blank, 0 invalid".
void FormMessageList::ShowSummary() {
  const int done = Count(MessageState::kDone);
  const int blank = Count(MessageState::kBlank);
  const int invalid = Count(MessageState::kInvalid);
  const int total = done + blank + invalid;
  // A message still its original (as a translation file of originals holds them all) is not
  // translated yet, though nothing stands in the way of writing it.
  const int translated = done - unchanged_;
  // Rounded down, so 199 of 200 gives 99 and not 100. The product is formed in long long to keep
  // it from overflowing int, and an empty table avoids the division.
  const int percent =
      total == 0 ? 0 : static_cast<int>(static_cast<long long>(translated) * 100 / total);
  const std::string unchanged =
      unchanged_ > 0 ? std::to_string(unchanged_) + " unchanged, " : std::string();
  LabelSummary.SetCaption(std::to_string(translated) + " of " + std::to_string(total) +
                          " translated (" + std::to_string(percent) + " %), " + unchanged +
                          std::to_string(blank) + " blank, " + std::to_string(invalid) +
                          " invalid");
}

// The placeholder marks a message made up of codes alone, which would otherwise look like an empty
// cell.
std::string FormMessageList::ShownOriginal(const MessageRow& row) const {
  if (!options_.hide_codes) return row.original_message.str();
  std::string shown = HideControlCodes(row.original_message);
  return shown.empty() ? std::string(kPlaceholder) : shown;
}

std::string FormMessageList::ShownNew(const MessageRow& row) const {
  if (!options_.hide_codes) return row.new_message;
  // A message whose original is codes only shows the sign that it cannot change, as the box does.
  if (HideControlCodes(row.original_message).empty()) return std::string(kPlaceholder);
  // The original goes along because the codes to hide in the new message are judged against it.
  return HideNewMessageCodes(row.new_message, row.original_message);
}

// Works each cell out on request from the current table, so an edited text needs only a redraw;
// the state itself comes from states_, which RowChanged must have updated first. A list row out of
// range gives an empty cell.
std::string FormMessageList::CellText(int list_row, ListColumn column) const {
  const int table_row = TableRowAt(list_row);
  const MessageRow* row = RowOf(table_row);
  if (row == nullptr) return {};
  switch (column) {
    case ListColumn::kRealIndex:
      return std::to_string(row->real_index);
    case ListColumn::kBlock:
      return std::to_string(BlockNumber(row->block));
    case ListColumn::kSpeaker: {
      const auto speaker =
          SpeakerFor(BlockNumber(row->block), row->real_number_in_block, options_.character_name);
      return speaker ? speaker->label : std::string();
    }
    case ListColumn::kOriginal:
      return ShownOriginal(*row);
    case ListColumn::kNew:
      return ShownNew(*row);
    case ListColumn::kState: {
      const MessageState state = states_[static_cast<std::size_t>(table_row)];
      // An invalid message shows its reason alone; the warnings are gathered only for the other
      // states.
      if (state == MessageState::kInvalid) {
        return "invalid: " + session_->ProblemReasonOf(table_row);
      }
      // Codes that differ from the original's, letters the game's font cannot draw and lines
      // the game shows otherwise than meant do not stop the file, but the translator should see
      // them in the overview as in the box's tooltip.
      std::vector<std::string> warnings = LayoutWarnings(session_->CheckOf(table_row));
      // Placed in front, so the code warning is read before the layout ones and the undrawn
      // letters come last. Checks that found nothing give empty strings, which the loop below
      // skips.
      warnings.insert(warnings.begin(), CodeOrderWarning(*row));
      warnings.push_back(
          UndrawnBytesWarning(row->new_message, CodePageForScript(options_.new_script)));
      std::string text(StateName(state));
      for (const std::string& warning : warnings) {
        if (!warning.empty()) text += ", warning: " + warning;
      }
      return text;
    }
  }
  return {};
}

}  // namespace pemo
