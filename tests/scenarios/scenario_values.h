// The values a scenario script writes and the runner compares: numbers, colours, keys, icons,
// columns, comparisons, and the problem that stops a run.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "dialogue/message_table.h"
#include "scenario_runner.h"
#include "ui/platform.h"

namespace pemo::scenario {

// Why a statement stopped the run.
struct Problem {
  int exit_code = kScriptError;
  std::string text;
};
using Status = std::optional<Problem>;

Status ScriptError(std::string text);
Status Failure(std::string text);
// A value as the failure messages quote it.
std::string Show(std::string_view value);
Status Mismatch(std::string_view what, std::string_view expected, std::string_view actual);

// Decimal or 0x hexadecimal.
std::optional<long long> ParseInteger(std::string_view text);
std::optional<double> ParseDouble(const std::string& text);
// "rgb(255,0,0)" as the colour number the controls hold.
std::optional<std::string> ColourValue(std::string_view text);
std::string ReadWholeFile(const std::filesystem::path& path, bool* ok);
// Small files that start like images of each kind the picture boxes accept.
std::optional<std::string> ImageBytes(std::string kind);
// "Ctrl+Shift+F12" as a key code and shift state.
std::optional<std::pair<int, int>> ParseKey(std::string_view spec);
std::optional<MessageIcon> ParseIcon(std::string_view text);
std::string IconName(MessageIcon icon);
std::optional<Column> ColumnByHeader(std::string_view header);
// Compares by the operator of an expectation: "=", "!=" or "contains"; nothing for another.
std::optional<bool> Compare(std::string_view op, std::string_view actual,
                            std::string_view expected);

}  // namespace pemo::scenario
