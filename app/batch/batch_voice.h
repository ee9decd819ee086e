// pemo-batch voice: the clip the game plays for each spoken segment, and the clips written out.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace pemo::batch {

// pemo-batch voice ARCHIVE NAME [NNN] [--extract DIR]: for a dialogue file, a cutscene or
// QUEEN2.JAS of the archive (its message, sentence or line NNN alone), each spoken segment with
// its clip and duration, or why it has none; --extract writes the clips to DIR instead.
int VoiceCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pemo::batch
