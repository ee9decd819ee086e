// The file named on the editor's command line, checked before start-up takes it as the open
// dialog's answer: the dialog itself never returns a name without a file behind it.
#pragma once

#include <optional>
#include <string>

namespace pemo {

// Why `path` cannot be opened, in the words the open dialog uses for a name it cannot find; nothing
// when it names a readable file. The name is looked up ignoring letter case, as start-up does.
std::optional<std::string> StartupFileProblem(const std::string& path);

}  // namespace pemo
