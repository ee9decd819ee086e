// The text forms of stored settings: how a stored text converts to a number or a Boolean and
// how those are written. Standard library only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pemo {

// A decimal number with optional sign, fraction and exponent, blanks around it allowed:
// "12", " -3.5 ", "1e3". Anything else (empty, "12px", "inf", "0x10") is nullopt.
std::optional<double> NumberFromText(std::string_view text);

// A number rounded to a whole one, halves to the even neighbour ("2.5" gives 2, "3.5" gives 4),
// when the result fits 16 bits; nullopt otherwise.
std::optional<std::int16_t> Whole16FromText(std::string_view text);
// The same for 32 bits, from a number already read.
std::optional<std::int32_t> Whole32FromNumber(double number);

// "True" and "False" in any letter case, or a number: 0 is false, any other true.
std::optional<bool> BooleanFromText(std::string_view text);

// "True" or "False"; reads back through BooleanFromText.
std::string BooleanText(bool value);
// The shortest decimal text that reads back as the same number; whole numbers without a point.
std::string NumberText(double number);

}  // namespace pemo
