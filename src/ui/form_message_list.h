// The message list window: every message of the loaded file in one table, in the order in
// force, with its state; a filter by state and a search field narrow it, and the whole state of
// the selected row stands under the table. Not modal, one instance, sized by the user; the main
// window keeps it in step with the current message and the typing, and a chosen row becomes the
// current message through the main window's slider.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/message_table.h"
#include "session/edit_session.h"
#include "session/message_state.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/option_button.h"
#include "ui/toolkit/row_list.h"
#include "ui/toolkit/text_box.h"
#include "ui/toolkit/window.h"

namespace pemo {

// Which rows the list keeps; the numbers are the indexes of the filter's option buttons.
enum class ListFilter : int { kAll = 0, kBlank = 1, kInvalid = 2, kDone = 3 };
inline constexpr int kListFilterCount = 4;

// The list's columns in their order.
enum class ListColumn : int { kRealIndex, kBlock, kSpeaker, kOriginal, kNew, kState };
inline constexpr int kListColumnCount = 6;

// What the rows are drawn from besides the table: the main window's settings.
struct ListOptions {
  bool hide_codes = true;     // codes hidden as in the message boxes
  bool custom_order = false;  // the custom order is in force
  int original_script = 0;    // the scripts of the two message boxes
  int new_script = 0;
  std::string character_name;

  friend bool operator==(const ListOptions&, const ListOptions&) = default;
};

class FormMessageList {
 public:
  FormMessageList();

  Window window{"FormMessageList"};
  std::array<std::unique_ptr<OptionButton>, kListFilterCount> OptionFilter;
  Label LabelSearch;
  TextBox TextSearch;
  RowList ListMessages;
  Label LabelCurrentState;
  Label LabelSummary;
  Label LabelKeys;
  Button cmdClose;

  // Builds every row anew from the session's table and the states it found (the session must
  // outlive the list or be given again).
  void Refill(const EditSession& session, const ListOptions& options);
  // The row of the table changed its new message: its state, its list row and the bottom line
  // follow; nothing else is read again. A row the filter no longer keeps stays until the next
  // change of the filter or the search.
  void RowChanged(int table_row);
  // Selects the list row of the table row, or nothing when the list does not show it.
  void FollowCurrent(int table_row);
  // Filters and searches again over the rows as they are.
  void ApplyFilter();
  // Places the controls for the window's size: the table and the search field take what the
  // window has beyond its design, the lines under the table keep to its bottom.
  void LayOut();

  const ListOptions& Options() const { return options_; }
  ListFilter Filter() const;
  // The table row a list row shows, or -1.
  int TableRowAt(int list_row) const;
  // The counts of the whole table, whatever the filter shows.
  int Count(MessageState state) const { return counts_[static_cast<std::size_t>(state)]; }
  // Of the done messages, those still their originals (StillItsOriginal).
  int UnchangedCount() const { return unchanged_; }

  // The user chose a row: the "Real A/A" of its message.
  std::function<void(int real_index)> on_choose_message;

  // A cell as the list shows it.
  std::string CellText(int list_row, ListColumn column) const;

 private:
  const MessageRow* RowOf(int table_row) const;
  std::string ShownOriginal(const MessageRow& row) const;
  std::string ShownNew(const MessageRow& row) const;
  bool Keeps(int table_row) const;
  void ShowSummary();
  // The state line under the table, from the selected row.
  void ShowCurrentState();
  // Enter in the search field chooses the first match, Down moves into the table on it.
  void SearchKey(int& key, int& shift);

  const EditSession* session_ = nullptr;
  const MessageTable* table_ = nullptr;
  ListOptions options_;
  std::vector<int> order_;            // table rows in the order in force
  std::vector<MessageState> states_;  // by table row
  std::vector<bool> unchanged_rows_;  // by table row: StillItsOriginal
  std::vector<int> shown_;            // table rows the list shows, in order
  std::vector<int> first_list_row_;   // by table row: its first list row, or -1
  bool order_repeats_ = false;        // a custom order may list a message twice
  std::array<int, 3> counts_{};
  int unchanged_ = 0;
};

}  // namespace pemo
