/*
 * Escapes texts into tab-separated lines and back, and reads such files within a size limit.
 * ReadOwnFile brings in the bytes, then ReadTsvLines splits them into numbered lines whose fields
 * are views into those bytes, so the bytes must outlive the lines. Splitting leaves escapes
 * undecoded: UnescapeTsvText takes one field at a time, just as EscapeTsvText has to run on a
 * field before TsvLineOf joins it.
 */
#include "project/tsv_file.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "files/file_io.h"
#include "files/file_names.h"
#include "text/utf8.h"

namespace pemo {
namespace {

// The UTF-8 byte order mark. Left in place it would become part of the first column's name, and
// the header would not match.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kHex[] = "0123456789ABCDEF";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Empty fields are kept: "a", two tabs and "b" give three fields, a tab at the end adds an empty
// last one, and an empty line gives one empty field. Callers can therefore rely on the field
// count.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// Four names come out as "entry, message, original and translation".
std::string HeaderText(std::span<const std::string_view> header) {
  std::string text;
  for (std::size_t i = 0; i < header.size(); ++i) {
    text += i == 0 ? "" : (i + 1 == header.size() ? " and " : ", ");
    text += header[i];
  }
  return text;
}

}  // namespace

std::string SizeLimitText(std::size_t max_size) {
  // Whole division: 32 * 1024 * 1024 gives "32 MB", and a limit between two whole numbers is
  // rounded down.
  return std::to_string(max_size / (1024 * 1024)) + " MB";
}

OwnFileBytes ReadOwnFile(const std::string& path, std::size_t max_size, std::string_view kind) {
  namespace fs = std::filesystem;
  OwnFileBytes result;
  std::error_code ec;
  // The status is that of the link itself, so a link whose target is gone still counts as existing
  // and ends in a read error, not in "no file". From here exists stays true even when an error is
  // returned.
  if (!fs::exists(fs::symlink_status(path, ec))) return result;
  result.exists = true;
  // A file of gigabytes named so by mistake is not read into memory to be refused.
  const std::uintmax_t size = fs::file_size(path, ec);
  // When the size cannot be told, the read below is left to report what is wrong.
  if (!ec && size > max_size) {
    result.error = TsvError(
        path, 0,
        "larger than any " + std::string(kind) + " (" + SizeLimitText(max_size) + " at most)");
    return result;
  }
  FileReadResult file = ReadFileBytes(path);
  if (!file.ok) {
    result.error = std::move(file.error);
    return result;
  }
  result.bytes = std::move(file.bytes);
  return result;
}

std::string EscapeTsvText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Unsigned, so that the bytes of UTF-8 letters, 0x80 and up, are not taken for negative values
    // below 0x20 where char is signed. They pass through unchanged.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          out += "\\x";
          // The high digit comes first: byte 0x1B gives 1 and then B, written \x1B.
          out += kHex[byte >> 4];
          out += kHex[byte & 0xF];
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::optional<std::string> UnescapeTsvText(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      out += field[i];
      continue;
    }
    // Steps onto the letter after the backslash; a backslash ending the field is a broken escape.
    if (++i >= field.size()) return std::nullopt;
    switch (field[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case 'n':
        out += '\n';
        break;
      case 'x': {
        if (i + 2 >= field.size()) return std::nullopt;
        const int high = HexValue(field[i + 1]);
        const int low = HexValue(field[i + 2]);
        // Only the control characters the file writes so: text of other bytes may not be UTF-8.
        const int value = high * 16 + low;
        // \x1B gives 1 * 16 + 11 = 27 and is taken; \x41 gives 65, a plain letter, and is refused.
        // A digit that is not hex comes back as -1 and is refused whatever the value came to.
        if (high < 0 || low < 0 || (value >= 0x20 && value != 0x7F)) return std::nullopt;
        out += static_cast<char>(value);
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return out;
}

FileError TsvError(const std::string& path, int line, std::string reason) {
  FileError error;
  error.what = FileFailure::kBadContent;
  error.path = path;
  error.reason = std::move(reason);
  error.line = line;
  return error;
}

TsvReadResult ReadTsvLines(std::string_view bytes, const std::string& path, std::size_t max_size,
                           std::span<const std::string_view> header, std::string_view kind) {
  TsvReadResult result;
  const auto fail = [&](int line, std::string reason) {
    // Lines gathered before the fault are dropped, so a caller gets either every line or an error,
    // never part of a file.
    result.lines.clear();
    result.error = TsvError(path, line, std::move(reason));
    return std::move(result);
  };
  if (bytes.size() > max_size) {
    return fail(
        0, "larger than any " + std::string(kind) + " (" + SizeLimitText(max_size) + " at most)");
  }
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  int number = 0;
  std::size_t start = 0;
  bool header_seen = false;
  while (start < bytes.size()) {
    // A line ends in LF, CR LF, or a CR alone, as an old spreadsheet may end it.
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(start, end - start);
    // CR LF is passed over as one ending, so it does not count as an extra empty line. At the end
    // of the bytes start lands past the size, which ends the loop.
    start = end + (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
    ++number;
    if (line.find('\0') != std::string_view::npos) {
      return fail(number, "holds a zero byte, which no text file does");
    }
    // Checking line by line is enough, since no multi-byte UTF-8 sequence contains a CR or LF
    // byte.
    if (!IsUtf8(line)) {
      return fail(number, "is not UTF-8; save the " + std::string(kind) + " as UTF-8 text");
    }
    if (!header_seen) {
      const std::vector<std::string_view> names = SplitFields(line);
      bool same = names.size() == header.size();
      for (std::size_t i = 0; same && i < names.size(); ++i) {
        same = SameIgnoringAsciiCase(names[i], header[i]);
      }
      if (!same) {
        return fail(number, "the first line is to name the columns " + HeaderText(header) +
                                ", separated by tabs");
      }
      header_seen = true;
      continue;
    }
    // Skipped after being counted, so later errors still name the line an editor shows. Before the
    // header a blank line is not skipped: it fails as a wrong header.
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    result.lines.push_back({number, SplitFields(line)});
  }
  if (!header_seen) {
    return fail(1, "is empty; its first line is to name the columns " + HeaderText(header) +
                       ", separated by tabs");
  }
  return result;
}

// Fields are joined as given; a raw tab or line break in one would be read back as another field
// or line.
std::string TsvLineOf(std::span<const std::string_view> fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += '\t';
    line += fields[i];
  }
  line += '\n';
  return line;
}

}  // namespace pemo
