/*
 * Converts settings text to numbers and Booleans and back. Text is trimmed and checked against a
 * strict decimal grammar before std::from_chars sees it, so the accepted forms are set here and
 * not by the library. Whole16FromText and BooleanFromText read their numbers through
 * NumberFromText, and text that does not convert gives nullopt instead of a default.
 */
#include "settings/setting_values.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace pemo {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the text is [sign] digits [. digits] [e [sign] digits] with a digit in the mantissa.
bool IsDecimalNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // Counts the digits on both sides of the point together, so "5." and ".5" pass while "." and "-"
  // do not.
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == text.size();
}

// Folds only the first argument, so lower_word must already be in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower_word) {
  if (text.size() != lower_word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower_word[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<double> NumberFromText(std::string_view text) {
  text = Trim(text);
  if (!IsDecimalNumber(text)) return std::nullopt;
  // std::from_chars takes a minus sign but no plus. The check above guarantees at least one digit,
  // so front() has a character to look at.
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "1e999" has a valid form but exceeds the range of a double; from_chars reports that as an
  // error.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::int16_t> Whole16FromText(std::string_view text) {
  const std::optional<double> number = NumberFromText(text);
  if (!number) return std::nullopt;
  const double whole = std::nearbyint(*number);
  // The range is tested after rounding and before the cast, which is undefined for values outside
  // the type: 32767.4 rounds to 32767 and fits, 32767.5 rounds to 32768 and gives nullopt.
  if (whole < std::numeric_limits<std::int16_t>::min() ||
      whole > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(whole);
}

std::optional<std::int32_t> Whole32FromNumber(double number) {
  if (!std::isfinite(number)) return std::nullopt;
  const double whole = std::nearbyint(number);
  if (whole < std::numeric_limits<std::int32_t>::min() ||
      whole > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(whole);
}

std::optional<bool> BooleanFromText(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  const std::optional<double> number = NumberFromText(text);
  if (!number) return std::nullopt;
  return *number != 0;
}

std::string BooleanText(bool value) { return value ? "True" : "False"; }

std::string NumberText(double number) {
  if (!std::isfinite(number)) return "0";
  // Also catches negative zero, which std::to_chars would write as "-0".
  if (number == 0) return "0";
  std::array<char, 512> buffer{};  // room for the fixed form of the smallest numbers
  // Plain decimals in the everyday range ("1000000", not "1e+06").
  const auto format =
      std::fabs(number) < 1e15 ? std::chars_format::fixed : std::chars_format::general;
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, format);
  if (error != std::errc()) return "0";
  return std::string(buffer.data(), end);
}

}  // namespace pemo
