// One entry of the game's other text and its translation file brought together: every check of
// every translated string, and the rebuilt entry when none stands in the way. What a build
// writes and what a status report tells come from here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gametext/game_text.h"
#include "gametext_translation/game_text_checks.h"
#include "gametext_translation/game_text_tmf.h"

namespace pemo {

// A string that stands in several places (lines, sentences) or that several of the game's
// objects show, translated once.
struct SharedGameString {
  int key = 0;
  int places = 0;              // the lines or sentences that hold it
  std::optional<int> objects;  // the objects showing it as name or description, when known
  std::string_view text;
};

struct GameTextTranslateOptions {
  // A string the file has no line for, or an empty line, takes its original instead of being
  // blank.
  bool keep_original = false;
  // Strings the game would show wrongly are written all the same.
  bool force = false;
  FontWarning font_warning;    // bytes the target font cannot draw; none when empty
  TermWarnings term_warnings;  // the glossary terms a translation lacks; none when empty
  LayoutTarget layout;         // the font and language letter the game lays subtitles out for
  // The font a translation file not in the game's bytes (UTF-8, say) is read into.
  CodePage font = CodePage::kRegular;
  // For a strings file: how many of the game's objects show each line (ObjectsByLine), when
  // the object table could be read.
  const std::vector<int>* objects_by_line = nullptr;
};

struct EntryTranslation {
  std::string entry;  // the entry's name
  // Why nothing could be checked: the translation file was refused ("This file is for ...").
  std::string refusal;
  std::vector<GameTextTmfUnknownLine> unknown_lines;  // lines naming no string: never written
  std::vector<TmfLineWarning> line_warnings;          // lines a later line of the key overrides
  std::string encoding_note;  // how a translation file not in the game's bytes was read
  // Letters worth a look, as the reading of the file found them, in key order and without the
  // entry's name: "012: line 5: warning: “…” (U+2026 HORIZONTAL ELLIPSIS) became “...”".
  std::vector<std::string> letter_warnings;
  std::vector<GameStringIssue> issues;  // in key order; warnings among them
  std::string build_error;              // the entry cannot hold the translations (offsets, lengths)
  std::string bytes;                    // the rebuilt entry, when it may be written
  // The file's translations by key as they were checked (with keep_original, none for blanks):
  // what an editor of the entry shows beside the originals.
  GameTextTranslations translations;

  int strings = 0;     // strings the translator may change
  int translated = 0;  // of them, those the file gives a non-empty line
  int changed = 0;     // of them, those whose translation differs from the original
  std::vector<SharedGameString> shared;  // strings in several places or of several objects

  int Count(IssueSeverity severity) const;
  // Refusal, unknown lines, unstorable strings and a build error: nothing forces these.
  int UnstorableCount() const;
  int ErrorCount() const;  // everything but warnings
  bool ok() const { return ErrorCount() == 0; }
  bool Writable(bool force) const {
    return UnstorableCount() == 0 && Count(IssueSeverity::kBlank) == 0 &&
           (force || Count(IssueSeverity::kInvalid) == 0);
  }
};

// The strings of an entry and the places and objects they serve, with nothing translated yet.
EntryTranslation DescribeGameText(const GameText& text,
                                  const std::vector<int>* objects_by_line = nullptr);

// Reads the translation file for text, checks every string and, when nothing stands in the way
// (Writable), rebuilds the entry. A string the file gives no line for is blank, as is an empty
// line, unless the options keep the originals.
EntryTranslation TranslateGameText(const GameText& text, std::string_view tmf_bytes,
                                   const GameTextTranslateOptions& options = {});

// One line per problem, each starting with prefix (the entry's name and ": " by default), in key
// order: "C70D.CUT: 012: blank", "QUEEN2.JAS: line 9: the entry has no string 1050 to
// translate". Warnings say so. How a file not in the game's bytes was read comes first.
std::vector<std::string> ReportLines(const EntryTranslation& translation);
std::vector<std::string> ReportLines(const EntryTranslation& translation, std::string_view prefix);

}  // namespace pemo
