// The credits files (CREDIT1.CRD, CREDIT2.CRD): lines as in the strings file; a line starting
// with "." is a command (alignment, size, colour, pause, zone), "EN" ends the credits, and every
// other line is shown.
#pragma once

#include <string_view>

#include "gametext/game_text.h"

namespace pemo {

// True for the line that ends the credits: "EN", as a line or as the command ".EN".
bool EndsCredits(std::string_view line);
// True for a command line.
bool IsCreditsCommand(std::string_view line);

// Offered: every shown line before the end of the credits that has something to read.
// The entry's bytes lie in buffer, which what was read keeps alive.
GameTextReadResult ReadCreditsFile(std::string_view entry_name, SharedEntryBytes buffer,
                                   std::string_view bytes);
GameTextReadResult ReadCreditsFile(std::string_view entry_name, std::string_view bytes);

}  // namespace pemo
