// Size captions of the window's counters: "N bytes", with the "1 byte" of the current message's
// counters, and the text size of a message (its bytes that are not control codes).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pemo {

// A size as the new file's counters write it: the decimal number and " bytes", even for 1.
std::string BytesCaption(std::int64_t bytes);

// A size as the current message's counters write it: "1 byte" for 1, else as BytesCaption.
std::string MessageSizeCaption(std::int64_t bytes);

// The "Text size:" caption of a message side from its total size and its control-code count:
// "1 byte" for a total of 1 (whatever the count), otherwise the total minus 3 bytes a code, which
// can be negative since a lone "*" counts as a whole code.
std::string TextSizeCaption(std::int64_t total_size, int control_count);

struct SideSizeCaptions {
  std::string total_size;  // the "Total size:" caption, "1 bytes" turned into "1 byte"
  std::string text_size;   // the "Text size:" caption
};

// The same rule over the captions the labels hold ("12 bytes" and "3"). Empty when the captions
// do not read as numbers, in which case the labels keep what they hold.
std::optional<SideSizeCaptions> UpdateTextSizeCaptions(std::string_view total_caption,
                                                       std::string_view control_caption);

// The numeric value of a cell or caption holding a whole number ("" counts as 0); empty when the
// text is not one.
std::optional<std::int64_t> NumericValue(std::string_view text);

}  // namespace pemo
