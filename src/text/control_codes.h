// Control codes in message texts: counting them, hiding them for display and putting the
// original's codes back into a typed text. All of it works on bytes, one byte one character.
#pragma once

#include <string>
#include <string_view>

namespace pemo {

// The line break of a multi-line edit box.
inline constexpr std::string_view kLineBreak = "\r\n";

// The text the original-message box shows in hidden mode for a message whose display form is
// empty: such a message cannot be changed.
inline constexpr std::string_view kPlaceholder = "*";

// The number of "*" characters in the text; every "*" counts as one code, even a cut-short one.
int CountControlCodes(std::string_view text);

// The display form of a stored message: leading and trailing codes left out (however often they
// repeat), every run of codes inside the text shown as one CR LF, a line break with LFs after
// it (CR LF LF, as a rebuild stores a break left over) shown as the one CR LF typed, and a "*"
// among the last two characters dropped together with what follows it.
std::string HideControlCodes(std::string_view text);

// The display form of a new message, as the new-message box shows it: that of HideControlCodes,
// except that a run of codes made of several of the original's runs, one after the other in
// their order, shows as one line break for each, as the rebuild took them from the typed text
// (two line breaks typed one after the other give two runs side by side).
std::string HideNewMessageCodes(std::string_view new_message, std::string_view original);

// The stored form of a text typed in hidden mode: the codes of `original` go back in, its
// leading and trailing codes around the text and its inner runs, in order, in place of the
// typed line breaks. `original_box_text` is what the original-message box shows; when it is
// the placeholder, the message cannot change and the result is `original`.
std::string RebuildControlCodes(std::string_view typed, std::string_view original,
                                std::string_view original_box_text);

}  // namespace pemo
