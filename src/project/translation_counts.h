// What the checks of a translation found in one game file or in the whole game, counted as the
// build, status and the project's overview count them.
#pragma once

#include <array>
#include <cstddef>

namespace pemo {

// Why a message or string is never written, forced or not.
enum class Unstorable {
  kTooLong,          // longer than its record, or its journal button, holds
  kLineBreak,        // a line break, which would move every later line of its file
  kCreditsCommand,   // a credits line the game would take as a command
  kNamesFile,        // a description ending in .CUT or .DOG, which the game would run
  kNoTextSentence,   // a cutscene sentence the game would take as no text
  kLineForNoString,  // a translation file's line that names no string of its entry
  kFileRefused,      // the translation file, or the entry rebuilt from it, refused as said
  kCannotDraw,       // a translation holding letters its font cannot draw, so never taken
};
inline constexpr std::size_t kUnstorableKinds = 8;

// Every message is translated (its new text is another than its original), unchanged (still its
// original) or blank; a translated one is done unless it is invalid or unstorable.
struct TranslationCounts {
  int messages = 0;    // the game file's messages (non-empty originals) or strings
  int translated = 0;  // of them, those whose new message differs from the original
  int unchanged = 0;   // those whose new message is still the original (after --keep-original)
  int blank = 0;       // left without a new message (after --keep-original)
  int invalid = 0;     // messages the game would show wrongly; written only when forced
  int done = 0;        // translated, and neither invalid nor unstorable
  int warnings = 0;    // messages with a warning (codes in another order, undrawn letters, ...)
  std::array<int, kUnstorableKinds> unstorable{};  // by why; never written

  int& CountOf(Unstorable why) { return unstorable[static_cast<std::size_t>(why)]; }
  int CountOf(Unstorable why) const { return unstorable[static_cast<std::size_t>(why)]; }
  int UnstorableTotal() const;
  int Problems() const { return blank + invalid + UnstorableTotal(); }
  // Whether a build may write the new file.
  bool Writable(bool force) const {
    return blank == 0 && UnstorableTotal() == 0 && (invalid == 0 || force);
  }
  TranslationCounts& operator+=(const TranslationCounts& other);

  friend bool operator==(const TranslationCounts&, const TranslationCounts&) = default;
};

}  // namespace pemo
