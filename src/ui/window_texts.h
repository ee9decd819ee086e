// The texts the main window builds from typed values: its title, lists of message numbers for
// the counters' tooltips, the questions of the confirmation window, and the message boxes of
// failed file commands, which come from the one error shape of the readers and writers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"
#include "tmf/tmf_reader.h"
#include "ui/platform.h"

namespace pemo {

inline constexpr std::string_view kApplicationTitle = " PEMO dialogue editor v.1.0 - Tovarin";

// The window's line break.
inline constexpr std::string_view kNewLine = "\r\n";

// A message box: its text, title and icon.
struct WindowMessage {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::kNone;

  friend bool operator==(const WindowMessage&, const WindowMessage&) = default;
};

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

// The confirmation window's question at Exit while changed messages are in no file.
inline constexpr std::string_view kSaveBeforeExitQuestion =
    "The new messages are not saved.\r\nDo you want to save them before you leave?";

// --- Failed file commands. ---

// Start-up ends: every backup name is taken.
WindowMessage TooManyBackupFilesMessage();
// A dialogue file refused at start-up: "Error in " and its path.
WindowMessage NotDialogueFileMessage(const FileError& error);
// A translation file that was read but not merged (for another dialogue file, or no
// translation file at all).
WindowMessage TranslationFileRefusal(const TmfLoadResult& result);
// What a merged translation file leaves to be told, one line each: that it was not in the
// game's bytes and how it was read, the messages whose letters `font` cannot draw, those whose
// letters are worth a look (written otherwise than the file gives them, or bytes where a
// windows-1252 editor puts punctuation), the lines that set no message or that a later line
// overrides. Nothing when all went as written.
std::optional<WindowMessage> TranslationFileNotes(const TmfLoadResult& result,
                                                  std::string_view file_name, CodePage font);
// A custom-order file that was not loaded, titled with its error number.
WindowMessage CustomOrderFailure(int error_code, std::string_view dog_file_name);
// A file that a command could not read, write or make: what failed, the file, the reason and,
// when known, where in the file.
WindowMessage FileErrorMessage(const FileError& error);
// New messages that no record of a dialogue file can hold ("Real A/A", or "row " and the row).
WindowMessage MessagesTooLongMessage(const std::vector<std::string>& messages);
// The font dialog failed with its error number.
WindowMessage FontDialogFailure(int error_code);

}  // namespace pemo
