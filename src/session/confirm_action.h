// What the Yes button of the confirmation window carries out. The command that asked has ended
// by the time the user answers, so the choice waits in the edit session.
#pragma once

#include <cstdint>

namespace pemo {

// The numbers are those the window has always recorded for each question.
enum class ConfirmAction : std::int16_t {
  kNone = 0,                    // Yes only closes the window
  kCreateDespiteInvalid = 1,    // the invalid-messages warning: go on to the save dialog
  kReplaceWithOriginals = 2,    // a translation file of the original messages replaces a file
  kReplaceWithNewMessages = 3,  // a translation file of the new messages replaces a file
  kReplaceDialogueFile = 4,     // the new dialogue file replaces a file
  kSaveBeforeExit = 5,          // the question at Exit: save the new messages, then leave
};

}  // namespace pemo
