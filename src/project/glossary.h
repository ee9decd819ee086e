// The project's glossary, glossary.tsv in its folder: the terms a translation keeps the same
// everywhere (the game's characters and objects), each with its translation and a note for the
// translator. Tab-separated UTF-8 text that a person edits by hand or in a spreadsheet too:
//
//   term<TAB>translation<TAB>note
//   Faye Russell<TAB>Faye Russell<TAB>character
//
// A term's translation stays empty until the translator gives one; only then is it checked.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"

namespace pemo {

inline constexpr std::string_view kGlossaryFileName = "glossary.tsv";
inline constexpr std::string_view kGlossaryColumns[] = {"term", "translation", "note"};
// Larger than any glossary a person keeps: refused unread.
inline constexpr std::size_t kMaxGlossaryFileSize = 8 * 1024 * 1024;

struct GlossaryTerm {
  std::string term;         // UTF-8, as the original writes it
  std::string translation;  // UTF-8, as the translation is to write it; empty: not given yet
  std::string note;

  friend bool operator==(const GlossaryTerm&, const GlossaryTerm&) = default;
};

struct GlossaryReadResult {
  std::vector<GlossaryTerm> terms;  // in the file's order
  std::optional<FileError> error;   // then no terms
};

// The terms of the file's bytes; `path` names the file in an error. A line holds a term, and
// may leave out the note or the translation after it; spaces around a term and its translation
// are not theirs. A line without a term, with more than three fields, or with a term given
// before (letter case ignored) is an error naming its line.
GlossaryReadResult ReadGlossary(std::string_view bytes, const std::string& path);

// The file's bytes for the terms, which ReadGlossary reads back as they are; nothing when a
// term is empty or given twice, or a field holds a tab or a line break, which the file cannot.
std::optional<std::string> FormatGlossary(std::span<const GlossaryTerm> terms);

// The glossary of the project in `folder`: none when it has no glossary.tsv.
GlossaryReadResult ReadGlossaryIn(const std::string& folder);

// The glossary file's path in a folder.
std::string GlossaryPath(const std::string& folder);

// The key a term is told apart by: its characters case-folded, each run of spaces one space.
std::u32string TermKey(std::string_view term);

}  // namespace pemo
