// The texts the main window builds from typed values: lists of message numbers for the counters'
// tooltips and the questions of the confirmation window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pemo {

// The window's line break.
inline constexpr std::string_view kNewLine = "\r\n";

// "Real A/A" numbers in the order given, separated by ", " ("3, 5, 12"); empty for none.
std::string MessageNumberList(const std::vector<int>& numbers);

// The confirmation window's warning before a dialogue file is created with the invalid messages
// numbered `numbers`, without the closing question: "The 2nd message is invalid." for one, else
// "There are 3 invalid messages:" and, on the next line, "3, 5 and 12." (a last number of three
// or more digits is left as the list has it, "99, 100").
std::string InvalidMessagesWarning(const std::vector<int>& numbers);
inline constexpr std::string_view kCreateQuestion =
    "Are you sure you want to create the .DOG file?";

// The confirmation window's question before file_name is replaced.
std::string ReplaceFileQuestion(std::string_view file_name);

}  // namespace pemo
