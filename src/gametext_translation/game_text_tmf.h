// The translation file of one entry of the game's other text, in the lines of a dialogue file's
// translation file: line 1 names the entry ("Original DOG file: QUEEN2.JAS"), line 2 is empty,
// and each later line is a string's key, a space and its text ("012 It's a door.", every digit
// from 1000 on). A string that many objects share has one line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gametext/game_text.h"
#include "text/code_pages.h"
#include "tmf/tmf_reader.h"

namespace pemo {

// The file's name for an entry: the entry's name without its extension, and ".tmf"
// (QUEEN2.JAS: QUEEN2.tmf, C70D.CUT: C70D.tmf).
std::string GameTextTmfName(std::string_view entry_name);

// Which strings the file gives a line.
enum class GameTextTmfLines {
  kEveryString,     // every string, its original where no translation is given
  kTranslatedOnly,  // only the translated ones: the others stay blank
};

// The whole file: a line for the strings the choice names, in key order, escaped as a dialogue
// file's translation file is where the texts ask for it (TmfForm).
std::string BuildGameTextTmf(const GameText& text, const GameTextTranslations& translations = {},
                             GameTextTmfLines lines = GameTextTmfLines::kEveryString);

enum class GameTextTmfStatus {
  kRead,                // translations holds the file's lines
  kNotTranslationFile,  // the file ends before its second line
  kLineEndsInLf,        // lines end in LF alone; the format ends them in CR LF
  kOtherEntry,          // line 1 names another entry
};

// A message line that names no string of the entry (a line number the game compares or loads,
// such as a room name, or one past the end).
struct GameTextTmfUnknownLine {
  int line = 0;  // from 1
  int key = 0;
  std::string reason;
};

struct GameTextTmfReadResult {
  GameTextTmfStatus status = GameTextTmfStatus::kRead;
  std::string named_entry;  // line 1 from the name's position on
  std::string message;      // why the file was refused; empty when it was read
  GameTextTranslations translations;
  std::vector<GameTextTmfUnknownLine> unknown_lines;
  std::vector<TmfLineWarning> warnings;  // lines of a key that a later line overrides
  std::vector<TmfNotTaken> not_taken;    // letters the font cannot draw (real_index: the key)
  std::vector<TmfLetterWarning> letter_warnings;  // letters worth a look (real_index: the key)
  std::string encoding_note;                      // how a file not in the game's bytes was read
  bool ok() const { return status == GameTextTmfStatus::kRead; }
};

// Reads a file for `text`: line 1 must name text.name, in any letter case. Empty lines are
// skipped; when a key has several lines, the last wins. A file not in the game's bytes has its
// letters turned into those of `font` (see MergeTmf).
GameTextTmfReadResult ReadGameTextTmf(std::string_view bytes, const GameText& text,
                                      CodePage font = CodePage::kRegular);

// The name line 1 holds from the name's position on, in whatever encoding the file is, or nothing
// for a file that ends before its second line: a folder of translation files is sorted to its
// entries by it.
std::optional<std::string> TmfNamedFile(std::string_view bytes);

}  // namespace pemo
