// How a dialogue file is laid out as a PO file: one entry per message with a non-empty
// original, its msgctxt the message's "Real A/A", and these header fields that tie the file to
// its dialogue file and its code page.
#pragma once

#include <string_view>

namespace pemo {

inline constexpr std::string_view kPoProject = "Flight of the Amazon Queen";
inline constexpr std::string_view kPoDialogueFileField = "X-Pemo-Dialogue-File";
inline constexpr std::string_view kPoCodePageField = "X-Pemo-Code-Page";
// gettext's own field for the language the file translates into, such as "fr" or "pt_BR".
inline constexpr std::string_view kPoLanguageField = "Language";

}  // namespace pemo
