// The system code page of the desktop the window was first written for, through which program
// texts that are not UTF-8 (a face name, a path of other bytes) are shown.
#pragma once

#include <cstdint>

namespace pemo {

// The windows-1252 character of a byte; its five undefined bytes stand for the C1 controls of
// the same value.
char32_t Windows1252ToChar(std::uint8_t byte);

}  // namespace pemo
