/*
 * Turns script text into a tree of statements. Each line is cut into tokens, with escapes resolved
 * inside quotes, and a stack of open blocks decides which list receives the statement. Parsing
 * stops at the first malformed line and records its number with the error.
 */
#include "scenario_script.h"

namespace pemo::scenario {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Only a bare word opens a block; a quoted "dog" or "repeat" is ordinary text.
bool OpensBlock(const Statement& statement) {
  if (statement.tokens.empty() || statement.tokens[0].quoted) return false;
  return statement.tokens[0].text == "dog" || statement.tokens[0].text == "repeat";
}

// The word must stand alone: a line with more tokens after end does not close a block.
bool IsEnd(const Statement& statement) {
  return statement.tokens.size() == 1 && !statement.tokens[0].quoted &&
         statement.tokens[0].text == "end";
}

}  // namespace

// Returns nothing for an unknown escape, a lone backslash at the end or an incomplete \x, so a
// typing slip is reported instead of changing the text.
std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i >= text.size()) return std::nullopt;
    switch (text[i]) {
      case 'r':
        out += '\r';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case '0':
        out += '\0';
        break;
      case '\\':
        out += '\\';
        break;
      case '"':
        out += '"';
        break;
      case 'x': {
        // Both digits must lie inside the text. \x41 gives 4 * 16 + 1 = 65, the letter A.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return out;
}

std::optional<std::vector<Token>> Tokenize(std::string_view line, std::string* error) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    // A # starts a comment only where a token could begin, so a#b stays one token.
    if (line[i] == '#') break;
    if (line[i] == '"') {
      // The closing quote is the first one not escaped by a backslash.
      std::size_t end = i + 1;
      while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
      // Skipping an escaped character can carry end past the line's last position, hence >= and
      // not ==.
      if (end >= line.size()) {
        if (error != nullptr) *error = "unterminated string";
        return std::nullopt;
      }
      auto text = Unescape(line.substr(i + 1, end - i - 1));
      if (!text) {
        if (error != nullptr) *error = "malformed escape in string";
        return std::nullopt;
      }
      tokens.push_back({std::move(*text), true});
      i = end + 1;
      continue;
    }
    std::size_t end = i;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    tokens.push_back({std::string(line.substr(i, end - i)), false});
    i = end;
  }
  return tokens;
}

// On an error the statements read so far stay in the result, so callers must check error before
// using them.
Script ParseScript(std::string_view text) {
  Script script;
  // The open blocks, innermost last; the file's own list is the outermost.
  std::vector<std::vector<Statement>*> open = {&script.statements};
  std::vector<int> open_lines;
  int number = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Accepts files with CR LF line ends, which would otherwise leave a CR on the last token.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number;
    start = end + 1;

    std::string error;
    auto tokens = Tokenize(line, &error);
    if (!tokens) {
      script.error = ParseError{number, error};
      return script;
    }
    if (tokens->empty()) {
      if (end == text.size()) break;
      continue;
    }
    Statement statement{number, std::move(*tokens), {}};
    if (IsEnd(statement)) {
      if (open.size() == 1) {
        script.error = ParseError{number, "`end` without an open block"};
        return script;
      }
      open.pop_back();
      open_lines.pop_back();
    } else if (OpensBlock(statement)) {
      open.back()->push_back(std::move(statement));
      // This pointer stays valid because the enclosing list does not grow while its last block is
      // open: new statements go to the innermost list, and end drops the pointer first.
      open.push_back(&open.back()->back().body);
      open_lines.push_back(number);
    } else {
      open.back()->push_back(std::move(statement));
    }
    if (end == text.size()) break;
  }
  if (open.size() > 1) {
    script.error = ParseError{open_lines.back(), "block without `end`"};
  }
  return script;
}

}  // namespace pemo::scenario
