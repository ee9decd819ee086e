// Big-endian numbers in the archive's header and table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pemo {

// Bytes 0x01 0x2C give 300. The casts keep a byte of 0x80 or more from turning negative where char
// is signed. The caller makes sure that at + 1 is inside bytes.
inline std::uint16_t ReadBigEndian16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) << 8 |
                                    static_cast<unsigned char>(bytes[at + 1]));
}

inline std::uint32_t ReadBigEndian32(std::string_view bytes, std::size_t at) {
  return std::uint32_t{ReadBigEndian16(bytes, at)} << 16 | ReadBigEndian16(bytes, at + 2);
}

// Overwrites four bytes in place, highest first; the string must already reach at + 4.
inline void WriteBigEndian32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i) & 0xFF);
  }
}

}  // namespace pemo
