/*
 * Output comes in either byte by byte through overflow or as a block through xsputn, and both ask
 * IsEscapedOnOutput whether a byte may pass or has to go through PutEscaped. The buffer sets up no
 * area of its own, so nothing waits here and the target holds whatever was accepted.
 */
#include "escaped_output.h"

namespace pemo::batch {
namespace {

// 0 or the number of bytes put.
std::streamsize PutEscaped(std::streambuf& target, unsigned char byte) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // The high half of the byte picks the first digit and the low half the second: 0x1B gives 1 and
  // B.
  const char escaped[] = {'\\', 'x', kHex[byte >> 4], kHex[byte & 0x0F]};
  return target.sputn(escaped, sizeof escaped) == sizeof escaped ? 1 : 0;
}

}  // namespace

bool IsEscapedOnOutput(unsigned char byte) {
  return (byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F;
}

EscapingBuffer::int_type EscapingBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const auto byte = static_cast<unsigned char>(traits_type::to_char_type(c));
  if (IsEscapedOnOutput(byte)) return PutEscaped(*target_, byte) == 1 ? c : traits_type::eof();
  return target_->sputc(static_cast<char>(byte));
}

// The result counts source bytes: an escaped byte adds 1 to done although four characters go out.
// A result below count tells the stream that the target stopped taking bytes.
std::streamsize EscapingBuffer::xsputn(const char* bytes, std::streamsize count) {
  std::streamsize done = 0;
  while (done < count) {
    // The plain run up to the next byte to escape goes out at once.
    std::streamsize run = done;
    while (run < count && !IsEscapedOnOutput(static_cast<unsigned char>(bytes[run]))) ++run;
    if (run > done) {
      const std::streamsize wanted = run - done;
      const std::streamsize put = target_->sputn(bytes + done, wanted);
      done += put;
      if (put != wanted) return done;
    }
    if (done < count) {
      if (PutEscaped(*target_, static_cast<unsigned char>(bytes[done])) == 0) return done;
      ++done;
    }
  }
  return done;
}

}  // namespace pemo::batch
