/*
 * Reads the glossary's bytes into terms and writes terms back as bytes. ReadGlossaryIn loads the
 * file and hands its bytes to ReadGlossary, which splits them with the shared TSV reader and
 * checks each line; FormatGlossary goes the other way. Both tell terms apart by TermKey and trim
 * with TrimSpaces, so what the writer accepts has to stay in step with what the reader takes. A
 * failed read yields an error and no terms.
 */
#include "project/glossary.h"

#include <filesystem>
#include <map>

#include "project/tsv_file.h"
#include "text/utf8.h"
#include "text/word_letters.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

// Strips only the space character, not tabs. The result is a view into the caller's text, and a
// text of nothing but spaces gives an empty one.
std::string_view TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool Storable(std::string_view field) {
  return field.find_first_of("\t\r\n") == std::string_view::npos;
}

}  // namespace

// "  Faye   Russell " becomes "faye russell": leading spaces are skipped while the key is empty,
// and later runs shrink to one space. A term that is not valid UTF-8 gets the empty key.
std::u32string TermKey(std::string_view term) {
  const std::u32string folded = FoldCase(DecodeUtf8(term).value_or(std::u32string()));
  std::u32string key;
  for (const char32_t ch : folded) {
    const bool space = ch == U' ' || ch == U'\t' || ch == U'\r' || ch == U'\n';
    if (space && (key.empty() || key.back() == U' ')) continue;
    key.push_back(space ? U' ' : ch);
  }
  // The loop never leaves two spaces in a row, so removing one is enough.
  if (!key.empty() && key.back() == U' ') key.pop_back();
  return key;
}

GlossaryReadResult ReadGlossary(std::string_view bytes, const std::string& path) {
  GlossaryReadResult result;
  TsvReadResult read =
      ReadTsvLines(bytes, path, kMaxGlossaryFileSize, kGlossaryColumns, "glossary");
  if (read.error) {
    result.error = std::move(read.error);
    return result;
  }
  std::map<std::u32string, int> lines_of_terms;  // the line each term stands on
  for (const TsvLine& line : read.lines) {
    const auto fail = [&](std::string reason) {
      // Drops the terms gathered so far and moves the result out, so a caller must return at once.
      result.terms.clear();
      result.error = TsvError(path, line.number, std::move(reason));
      return std::move(result);
    };
    if (line.fields.size() > std::size(kGlossaryColumns)) {
      return fail(std::to_string(line.fields.size()) +
                  " fields; a line holds a term, its translation and a note, separated by tabs");
    }
    GlossaryTerm term;
    term.term = TrimSpaces(line.fields[0]);
    if (line.fields.size() > 1) term.translation = TrimSpaces(line.fields[1]);
    // Unlike the other two fields, the note keeps its surrounding spaces.
    if (line.fields.size() > 2) term.note = line.fields[2];
    if (term.term.empty()) return fail("no term before the first tab");
    // When the key is taken, emplace leaves the old entry alone, so at->second is still the
    // earlier line's number.
    const auto [at, added] = lines_of_terms.emplace(TermKey(term.term), line.number);
    if (!added) {
      return fail("the term \"" + term.term + "\" stands on line " + std::to_string(at->second) +
                  " already; give each term once");
    }
    result.terms.push_back(std::move(term));
  }
  return result;
}

// Starts with the column names, so an empty list gives a file of that one line.
std::optional<std::string> FormatGlossary(std::span<const GlossaryTerm> terms) {
  std::string bytes = TsvLineOf(kGlossaryColumns);
  std::map<std::u32string, bool> seen;
  for (const GlossaryTerm& term : terms) {
    const std::string_view fields[] = {term.term, term.translation, term.note};
    for (const std::string_view field : fields) {
      if (!Storable(field) || !IsUtf8(field)) return std::nullopt;
    }
    // Read back, spaces around them would be dropped.
    if (term.term.empty() || TrimSpaces(term.term) != term.term ||
        TrimSpaces(term.translation) != term.translation ||
        !seen.emplace(TermKey(term.term), true).second) {
      return std::nullopt;
    }
    bytes += TsvLineOf(fields);
  }
  return bytes;
}

std::string GlossaryPath(const std::string& folder) {
  return (fs::path(folder) / kGlossaryFileName).string();
}

GlossaryReadResult ReadGlossaryIn(const std::string& folder) {
  const std::string path = GlossaryPath(folder);
  OwnFileBytes file = ReadOwnFile(path, kMaxGlossaryFileSize, "glossary");
  if (file.error) {
    GlossaryReadResult result;
    result.error = std::move(file.error);
    return result;
  }
  // A missing file is an empty glossary, not an error.
  if (!file.exists) return {};
  return ReadGlossary(file.bytes, path);
}

}  // namespace pemo
