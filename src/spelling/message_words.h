// The words of a message as the translator reads them: its bytes through the game font's table,
// Hebrew back in reading order, control codes and line breaks between words, each word marked
// with the bytes it is stored in, so that the window can underline it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/code_pages.h"

namespace pemo {

struct MessageWord {
  std::u32string text;
  // The stored bytes the word is drawn from: [start, start + length). A Hebrew word's bytes
  // hold its letters in drawing order.
  std::size_t start = 0;
  std::size_t length = 0;
  // Where it stands in the text the translator sees, DecodeBytes of the bytes (one character a
  // byte, Hebrew in reading order): [shown_start, shown_start + text.size()). Its bytes may
  // stretch further: a word of Hebrew and Latin letters is drawn in two places.
  std::size_t shown_start = 0;
  bool number = false;  // it holds a digit: "1st", "2000", which no dictionary spells
};

// The words in reading order. A word is a run of letters (with their marks) and digits, with an
// apostrophe or hyphen inside it ("l'homme", "peut-être"), and for Hebrew a double quote or
// geresh between two Hebrew letters ("צה\"ל").
std::vector<MessageWord> MessageWords(std::string_view bytes, CodePage page);

// The words of a text that is already Unicode in reading order (a term, a word-list line), found
// by the same rule; start, shown_start and length count characters.
std::vector<MessageWord> TextWords(std::u32string_view text);

}  // namespace pemo
