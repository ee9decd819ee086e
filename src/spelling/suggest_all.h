// Suggestions for many misspelt words at once, shared out among the machine's cores: a
// dictionary takes up to a second to suggest for one word (the Hebrew one), and a whole game's
// translation may hold hundreds of them.
#pragma once

#include <string>
#include <vector>

#include "spelling/spell_checker.h"

namespace pemo {

// checker.Suggest of each word, in the words' order.
std::vector<std::vector<std::string>> SuggestAll(const SpellChecker& checker,
                                                 const std::vector<std::string>& words);

}  // namespace pemo
