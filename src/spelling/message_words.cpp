/*
 * Splits text into words and records where each is stored and where it is shown. MessageWords
 * turns the letter pieces of a message into characters with both places, reordering them first
 * when the code page is in visual order; TextWords uses the index for both. FindWords then walks
 * the letters in reading order and hands each word's range to AddWord.
 */
#include "spelling/message_words.h"

#include <algorithm>

#include "text/text_encoding.h"
#include "text/visual_order.h"
#include "text/word_letters.h"

namespace pemo {
namespace {

struct Letter {
  char32_t ch;
  std::size_t place;  // where the character is stored
  std::size_t shown;  // where it stands in the text as read
};

bool IsHebrewLetter(char32_t ch) { return ch >= 0x05D0 && ch <= 0x05EA; }

bool IsWordCharacter(char32_t ch) { return IsWordLetter(ch) || IsDigitCharacter(ch); }

// Characters that stand inside a word between two of its letters.
bool JoinsWord(char32_t before, char32_t ch, char32_t after) {
  switch (ch) {
    case U'\'':
    case U'\u2019':  // right single quotation mark, the typographic apostrophe
    case U'-':
      return true;
    case U'"':       // the gershayim of an abbreviation, as keyboards type it
    case U'\u05F3':  // geresh
    case U'\u05F4':  // gershayim
      return IsHebrewLetter(before) && IsHebrewLetter(after);
    default:
      return false;
  }
}

void AddWord(const std::vector<Letter>& letters, std::size_t begin, std::size_t end,
             std::vector<MessageWord>& words) {
  MessageWord word;
  std::size_t first = letters[begin].place;
  std::size_t last = first;
  word.text.reserve(end - begin);
  for (std::size_t i = begin; i < end; ++i) {
    word.text += letters[i].ch;
    first = std::min(first, letters[i].place);
    last = std::max(last, letters[i].place);
    word.number = word.number || IsDigitCharacter(letters[i].ch);
  }
  // In drawing order the first letter read may be stored last: places 7, 6, 5 give start 5 and
  // length 3. The range runs from the lowest place to the highest, whatever lies between.
  word.start = first;
  word.length = last - first + 1;
  word.shown_start = letters[begin].shown;
  words.push_back(std::move(word));
}

// The words of a run of characters with no control code or line break in it.
void FindWords(const std::vector<Letter>& letters, std::vector<MessageWord>& words) {
  const std::size_t size = letters.size();
  std::size_t i = 0;
  while (i < size) {
    if (!IsWordCharacter(letters[i].ch)) {
      ++i;
      continue;
    }
    const std::size_t begin = i;
    ++i;
    // letters[i - 1] is a word character at every turn, so JoinsWord may look back. In "l'homme"
    // the apostrophe at 1 has a letter after it and i goes on to 3; in "end- x" the word stops
    // before the hyphen.
    while (i < size) {
      if (IsWordCharacter(letters[i].ch)) {
        ++i;
      } else if (i + 1 < size && IsWordCharacter(letters[i + 1].ch) &&
                 JoinsWord(letters[i - 1].ch, letters[i].ch, letters[i + 1].ch)) {
        i += 2;
      } else {
        break;
      }
    }
    AddWord(letters, begin, i, words);
  }
}

}  // namespace

std::vector<MessageWord> MessageWords(std::string_view bytes, CodePage page) {
  std::vector<MessageWord> words;
  std::vector<Letter> letters;
  std::u32string drawn;
  for (const TextPiece& piece : SplitPieces(bytes)) {
    if (piece.kind != PieceKind::kLetters) continue;
    // Each piece is searched by itself, so no word runs across a control code or line break.
    letters.clear();
    drawn.clear();
    for (std::size_t i = 0; i < piece.length; ++i) {
      // One character a byte, so an index into drawn is also an offset into the piece. The cast
      // keeps bytes from 0x80 on from turning negative where char is signed.
      drawn += ByteToChar(static_cast<std::uint8_t>(bytes[piece.start + i]), page);
    }
    if (InVisualOrder(page)) {
      const ReorderedLine line = VisualToLogicalWithPlaces(drawn);
      for (std::size_t i = 0; i < line.text.size(); ++i) {
        // places[i] counts from the start of the piece, as does i; adding piece.start makes both
        // places count from the start of the message.
        letters.push_back({line.text[i], piece.start + line.places[i], piece.start + i});
      }
    } else {
      for (std::size_t i = 0; i < drawn.size(); ++i) {
        letters.push_back({drawn[i], piece.start + i, piece.start + i});
      }
    }
    FindWords(letters, words);
  }
  return words;
}

std::vector<MessageWord> TextWords(std::u32string_view text) {
  std::vector<Letter> letters;
  letters.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) letters.push_back({text[i], i, i});
  std::vector<MessageWord> words;
  FindWords(letters, words);
  return words;
}

}  // namespace pemo
