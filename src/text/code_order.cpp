/*
 * Compares the control codes of a new message with its original's, pair by pair, and puts the
 * first difference into words. NextCode walks each text on its own, so letters between the codes
 * play no part. CodeOrderWarning first turns away the messages that are not its business, and only
 * then looks for a difference.
 */
#include "text/code_order.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "text/control_codes.h"

namespace pemo {
namespace {

constexpr char kCodeMark = '*';
constexpr std::size_t kCodeLength = 3;

// The code that starts at or after position, moving position past it; empty when none is left.
std::string_view NextCode(std::string_view text, std::size_t& position) {
  const std::size_t mark = text.find(kCodeMark, position);
  if (mark == std::string_view::npos) {
    position = text.size();
    return {};
  }
  // A code cut short by the end is returned as far as it goes: "ab*1" gives "*1" and moves the
  // position to 4, the text's size. It still holds its "*", so an empty result always means that
  // no code is left.
  position = std::min(text.size(), mark + kCodeLength);
  return text.substr(mark, kCodeLength);
}

// Every "*" is followed by two characters that are neither "*" nor control bytes.
bool HasWholeCodes(std::string_view text) {
  for (std::size_t mark = text.find(kCodeMark); mark != std::string_view::npos;
       mark = text.find(kCodeMark, mark + kCodeLength)) {
    if (mark + kCodeLength > text.size()) return false;
    for (std::size_t i = mark + 1; i < mark + kCodeLength; ++i) {
      // Compared as unsigned: where char is signed, a font's letters above 0x7F would be negative
      // and pass for control bytes.
      if (text[i] == kCodeMark || static_cast<unsigned char>(text[i]) < 32) return false;
    }
  }
  return true;
}

// A code as it can be printed anywhere: the bytes of a game font's letters are no UTF-8.
std::string Shown(std::string_view code) {
  std::string shown;
  for (const char c : code) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      // An escape takes four characters and the closing zero, so eight are ample.
      std::array<char, 8> escape{};
      std::snprintf(escape.data(), escape.size(), "\\x%02X", byte);
      shown += escape.data();
    }
  }
  return shown;
}

}  // namespace

// The views in the result point into the two texts, which must outlive it.
std::optional<CodeDifference> FirstDifferingCode(std::string_view text, std::string_view original) {
  std::size_t at_text = 0;
  std::size_t at_original = 0;
  for (int number = 1;; ++number) {
    const std::string_view code = NextCode(text, at_text);
    const std::string_view expected = NextCode(original, at_original);
    // Tested before the end, so that a text that runs out first is reported as a difference.
    // "*01a*03" against "*01*15" gives number 2, "*03" and "*15"; only when both run out together
    // is there none.
    if (code != expected) return CodeDifference{number, code, expected};
    if (code.empty()) return std::nullopt;
  }
}

std::string CodeDifferenceText(const CodeDifference& difference) {
  const std::string number = "control code " + std::to_string(difference.number);
  // At most one side is empty in what FirstDifferingCode returns, as two empty codes are equal
  // there. So the other side can be shown in each of these branches.
  if (difference.code.empty()) {
    return number + " is missing: the original has " + Shown(difference.original) + " there";
  }
  if (difference.original.empty()) {
    return number + " is " + Shown(difference.code) + ", which the original does not have";
  }
  return number + " is " + Shown(difference.code) + " where the original has " +
         Shown(difference.original);
}

std::string CodeOrderWarning(std::string_view new_message, std::string_view original) {
  // A blank or unchanged message leaves before its codes are looked at, so one equal to its
  // original gets no warning even if its codes are cut short.
  if (new_message.empty() || new_message == original) return {};
  if (CountControlCodes(new_message) != CountControlCodes(original)) return {};
  if (!HasWholeCodes(new_message)) return {};
  const std::optional<CodeDifference> difference = FirstDifferingCode(new_message, original);
  return difference ? CodeDifferenceText(*difference) : std::string();
}

std::string CodeOrderWarning(const MessageRow& row) {
  return CodeOrderWarning(row.new_message, row.original_message);
}

}  // namespace pemo
