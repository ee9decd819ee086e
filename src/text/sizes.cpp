/*
 * Writes byte counts as captions and reads them back from the labels to work out the text size.
 * Captions read from labels are turned into numbers by NumericValue and go through the same
 * TextSizeCaption rule as direct counts, so both ways agree.
 */
#include "text/sizes.h"

#include <charconv>

namespace pemo {
namespace {

constexpr std::string_view kBytesSuffix = " bytes";
constexpr std::string_view kOneByte = "1 byte";

}  // namespace

std::string BytesCaption(std::int64_t bytes) {
  std::string caption = std::to_string(bytes);
  caption += kBytesSuffix;
  return caption;
}

std::string MessageSizeCaption(std::int64_t bytes) {
  return bytes == 1 ? std::string(kOneByte) : BytesCaption(bytes);
}

std::string TextSizeCaption(std::int64_t total_size, int control_count) {
  // Comes before the subtraction: a lone "*" has total 1 and one code, which would give -2.
  if (total_size == 1) return std::string(kOneByte);
  // 20 bytes with 3 codes leave 11. The count is widened first so the product cannot overflow int.
  return MessageSizeCaption(total_size - 3 * static_cast<std::int64_t>(control_count));
}

std::optional<SideSizeCaptions> UpdateTextSizeCaptions(std::string_view total_caption,
                                                       std::string_view control_caption) {
  // "1 byte" is as long as the suffix " bytes", so the cut below would leave "" and read it as 0.
  if (total_caption == kOneByte) {
    return SideSizeCaptions{std::string(total_caption), std::string(kOneByte)};
  }
  // Keeps the subtraction of the sizes from wrapping around.
  if (total_caption.size() < kBytesSuffix.size()) return std::nullopt;
  const std::optional<std::int64_t> total =
      NumericValue(total_caption.substr(0, total_caption.size() - kBytesSuffix.size()));
  const std::optional<std::int64_t> codes = NumericValue(control_caption);
  if (!total || !codes) return std::nullopt;
  // A count beyond int cannot come from a message; the caption is taken as unreadable.
  if (*codes < -(1 << 30) || *codes > (1 << 30)) return std::nullopt;
  SideSizeCaptions captions{std::string(total_caption),
                            TextSizeCaption(*total, static_cast<int>(*codes))};
  if (total_caption == "1 bytes") {
    captions.total_size = kOneByte;
    captions.text_size = kOneByte;
  }
  return captions;
}

std::optional<std::int64_t> NumericValue(std::string_view text) {
  // from_chars reports an error for empty text, so the 0 has to be given here.
  if (text.empty()) return 0;
  std::int64_t value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // Text after the number, as in "12x", and values beyond 64 bits both give no value.
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace pemo
