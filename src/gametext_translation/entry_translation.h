// One entry of the game's other text and its translation file brought together: every check of
// every translated string, and the rebuilt entry when none fails. What a build writes and what a
// status report tells come from here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gametext/game_text.h"
#include "gametext_translation/game_text_checks.h"
#include "gametext_translation/game_text_tmf.h"

namespace pemo {

// A string several objects (or sentences, or lines) share, translated once.
struct SharedGameString {
  int key = 0;
  int places = 0;  // how many objects it serves
};

struct EntryTranslation {
  std::string entry;  // the entry's name
  // Why nothing could be checked: the translation file was refused ("This file is for ...").
  std::string refusal;
  std::vector<GameTextTmfUnknownLine> unknown_lines;  // lines naming no string: they fail
  std::vector<GameStringIssue> issues;                // in key order; warnings among them
  std::string build_error;  // the entry cannot hold the translations (offsets, lengths)
  std::string bytes;        // the rebuilt entry, when nothing failed

  int strings = 0;                       // strings the translator may change
  int translated = 0;                    // strings whose translation differs from the original
  std::vector<SharedGameString> shared;  // strings that serve more than one object

  int ErrorCount() const;
  int WarningCount() const;
  bool ok() const { return ErrorCount() == 0; }
};

// The strings of an entry and the objects they serve, with nothing translated yet.
EntryTranslation DescribeGameText(const GameText& text);

// Reads the translation file for text, checks every string it translates and, when nothing
// fails, rebuilds the entry. Strings the file does not name keep their originals.
EntryTranslation TranslateGameText(const GameText& text, std::string_view tmf_bytes,
                                   const FontWarning& font_warning = {});

// One line per problem, each starting with the entry's name: "C70D.CUT: 012: blank",
// "QUEEN2.JAS: line 9: the entry has no string 1050 to translate". Warnings say so.
std::vector<std::string> ReportLines(const EntryTranslation& translation);

}  // namespace pemo
