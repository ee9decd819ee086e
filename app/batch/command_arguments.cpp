/*
 * Splits a command's arguments into files and options in one pass and stops at the first that does
 * not fit, leaving the reason in error. Callers test ok() first, then look options up by name with
 * Has and Values. A separate helper compares two paths on disk.
 */
#include "command_arguments.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace pemo::batch {

bool CommandArguments::Has(std::string_view option) const {
  return std::any_of(options.begin(), options.end(),
                     [&](const auto& given) { return given.first == option; });
}

std::vector<std::string> CommandArguments::Values(std::string_view option) const {
  std::vector<std::string> values;
  for (const auto& [name, value] : options) {
    if (name == option) values.push_back(value);
  }
  return values;
}

CommandArguments ParseCommandArguments(const std::vector<std::string>& args,
                                       std::span<const OptionSpec> options,
                                       std::span<const std::string_view> file_names,
                                       bool more_files) {
  CommandArguments parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.empty()) {
      parsed.error = "an empty argument where a file's name belongs";
      return parsed;
    }
    if (arg[0] != '-' || arg == "-") {
      if (parsed.files.size() == file_names.size() && !more_files) {
        parsed.error = "extra argument '" + arg + "'";
        return parsed;
      }
      parsed.files.push_back(arg);
      continue;
    }
    const auto spec = std::find_if(options.begin(), options.end(),
                                   [&](const OptionSpec& option) { return option.name == arg; });
    if (spec == options.end()) {
      parsed.error = "unknown option '" + arg + "'";
      return parsed;
    }
    std::string value;
    if (spec->takes_value) {
      // The value may itself start with "-", as in "--extract -x"; only a missing or empty one is
      // refused. The ++i below keeps it from being read again as a file.
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        parsed.error = arg + " needs a value";
        return parsed;
      }
      value = args[++i];
    }
    parsed.options.emplace_back(arg, std::move(value));
  }
  // The number of files given is also the index of the first one missing: one of two given names
  // file_names[1].
  if (parsed.files.size() < file_names.size()) {
    parsed.error = "missing " + std::string(file_names[parsed.files.size()]);
  }
  return parsed;
}

bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  // A path that does not exist gives false and no exception, so a new output name passes.
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace pemo::batch
