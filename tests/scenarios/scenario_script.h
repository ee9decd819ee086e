// The text of a scenario file as statements: one command a line, its words and quoted strings as
// tokens, and the blocks that `dog` and `repeat` open up to their `end`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pemo::scenario {

struct Token {
  std::string text;     // a quoted string with its escapes resolved, or the bare word
  bool quoted = false;  // "F12" and F12 are different tokens only in this flag
};

struct Statement {
  int line = 0;  // 1-based line in the file
  std::vector<Token> tokens;
  std::vector<Statement> body;  // the lines of a `dog` or `repeat` block, without its `end`
};

struct ParseError {
  int line = 0;
  std::string message;
};

struct Script {
  std::vector<Statement> statements;
  std::optional<ParseError> error;
};

// Resolves the escapes of a quoted string's inside: \r \n \t \0 \xHH \\ \". Nothing for a
// malformed escape (an unknown letter, a short \x, a trailing backslash).
std::optional<std::string> Unescape(std::string_view text);

// The tokens of one line. Words are separated by blanks; a quoted string may hold blanks and
// escapes; a "#" outside quotes starts a comment to the end of the line. Nothing (and the reason
// in error) for an unterminated string or a malformed escape.
std::optional<std::vector<Token>> Tokenize(std::string_view line, std::string* error);

// The whole file. Lines end in LF or CR LF; empty and comment lines give no statement. `dog`
// and `repeat` open a block that the next unmatched `end` closes.
Script ParseScript(std::string_view text);

}  // namespace pemo::scenario
