// How a command's arguments are taken apart: its options, some of which take the next argument as
// their value, and its files, with a reason naming the argument that does not fit.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pemo::batch {

struct OptionSpec {
  std::string_view name;     // "--force"
  bool takes_value = false;  // the next argument is its value
};

struct CommandArguments {
  std::vector<std::string> files;                            // the other arguments, in order
  std::vector<std::pair<std::string, std::string>> options;  // name and value, in order
  std::string error;  // what does not fit ("unknown option '--lang'"); empty when all does
  bool ok() const { return error.empty(); }

  bool Has(std::string_view option) const;
  // Every value given to the option, in order.
  std::vector<std::string> Values(std::string_view option) const;
};

// file_names are the files the command takes, as its usage line names them ("FILE.DOG"); with
// more_files, any number after them. An argument starting with "-" (but "-" alone) is an option.
CommandArguments ParseCommandArguments(const std::vector<std::string>& args,
                                       std::span<const OptionSpec> options,
                                       std::span<const std::string_view> file_names,
                                       bool more_files = false);

// Whether two arguments name one file (the same file by another path or link too): an output
// written over one of the command's inputs would lose it.
bool IsSameFile(const std::string& a, const std::string& b);

}  // namespace pemo::batch
