// pemo-batch spell: the misspelt words of a translation, in the language it is written in.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace pemo::batch {

// pemo-batch spell FILE.DOG IN.tmf [--language L] [--word-list FILE]: one "ENTRY:NNN: word
// (suggestion, ...)" line on err per misspelt word of each translated message, ENTRY the
// dialogue file's name and NNN the message's number, and a count on out; exit code 1 when there
// is any. A missing dictionary names the package that installs it.
int SpellCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pemo::batch
