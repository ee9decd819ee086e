// What pemo-batch prints goes through here: a control byte that a name read from a file brings
// along (an archive's entry, a translation file's first line, a PO file's header) is printed as
// \xHH, so that no file can move the cursor, clear the terminal or hide a line behind another.
// Line ends and tabs pass as they are.
#pragma once

#include <streambuf>
#include <string_view>

namespace pemo::batch {

class EscapingBuffer final : public std::streambuf {
 public:
  explicit EscapingBuffer(std::streambuf* target) : target_(target) {}
  // Where the bytes go, for the one writer that draws on the terminal itself (the progress line).
  std::streambuf* target() const { return target_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override { return target_->pubsync(); }

 private:
  std::streambuf* target_;
};

// Whether the byte is printed as \xHH.
bool IsEscapedOnOutput(unsigned char byte);

}  // namespace pemo::batch
