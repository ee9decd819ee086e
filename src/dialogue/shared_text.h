// Text that views bytes it shares with others: the rows of a loaded file all view the file's own
// buffer instead of holding a copy each.
#pragma once

#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace pemo {

// An immutable buffer that texts may view; it lives as long as any of them.
using SharedBytes = std::shared_ptr<const std::string>;

// A read-only text. Every copy keeps the bytes it views alive, so a row copied out of its table
// (or a table outliving the buffer its reader was given) never views freed memory.
class SharedText {
 public:
  SharedText() = default;
  // A text of its own: the bytes are copied into a new buffer. Implicit, so that a row's text can
  // be given as plain text.
  SharedText(std::string_view text);
  SharedText(const std::string& text) : SharedText(std::string_view(text)) {}
  SharedText(const char* text) : SharedText(std::string_view(text)) {}
  // A part of `bytes`; `text` must lie inside it.
  SharedText(SharedBytes bytes, std::string_view text) : text_(text), bytes_(std::move(bytes)) {}

  std::string_view view() const { return text_; }
  operator std::string_view() const { return text_; }
  std::string str() const { return std::string(text_); }

  const char* data() const { return text_.data(); }
  std::size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }

  template <typename T>
  requires std::convertible_to<const T&, std::string_view>
  friend bool operator==(const SharedText& text, const T& other) {
    return text.text_ == std::string_view(other);
  }

 private:
  // The view first: a row's first cache line then holds the original message's length.
  std::string_view text_;
  SharedBytes bytes_;
};

// For test failure messages and logs: the bytes as they are.
std::ostream& operator<<(std::ostream& out, const SharedText& text);

}  // namespace pemo
