#include "ui/window_texts.h"

namespace pemo {
namespace {

// A number as its "Real A/A" cell shows it.
std::string CellNumber(int number) { return number == 0 ? std::string() : std::to_string(number); }

std::string OrdinalWarning(const std::string& k) {
  if (k == "1") return "The 1st message is invalid.";
  if (k == "2") return "The 2nd message is invalid.";
  if (k == "3") return "The 3rd message is invalid.";
  return "The " + k + "th message is invalid.";
}

}  // namespace

std::string MessageNumberList(const std::vector<int>& numbers) {
  std::string list;
  for (int number : numbers) {
    if (!list.empty()) list += ", ";
    list += CellNumber(number);
  }
  return list;
}

std::string InvalidMessagesWarning(const std::vector<int>& numbers) {
  if (numbers.size() == 1) return OrdinalWarning(CellNumber(numbers.front()));
  std::string text =
      "There are " + std::to_string(numbers.size()) + " invalid messages:" + std::string(kNewLine);
  if (numbers.size() < 2) return text;
  // The last two are joined by " and " only when the last has one or two digits.
  const std::string last = CellNumber(numbers.back());
  if (last.size() > 2) return text + MessageNumberList(numbers);
  const std::vector<int> others(numbers.begin(), numbers.end() - 1);
  return text + MessageNumberList(others) + " and " + last + ".";
}

std::string ReplaceFileQuestion(std::string_view file_name) {
  return "File " + std::string(file_name) + " already exists." + std::string(kNewLine) +
         "Do you want to replace it?";
}

}  // namespace pemo
