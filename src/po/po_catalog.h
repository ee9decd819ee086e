// gettext PO files as plain values: the header and the entries, read from bytes and written to
// bytes through GNU gettext's own library, so that what we write is what gettext's tools and
// every PO editor read, and what they write is read by the same parser.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pemo {

struct PoReference {
  std::string file;
  std::size_t line = 0;  // 0: no line
  friend bool operator==(const PoReference&, const PoReference&) = default;
};

// One entry other than the header. Texts are as the PO file holds them: UTF-8 for the files we
// read, escapes resolved.
struct PoEntry {
  std::optional<std::string> context;  // msgctxt
  std::string id;                      // msgid
  std::string translation;             // msgstr, empty while untranslated; msgstr[0] of a plural
  bool has_plural = false;             // the entry has msgid_plural
  bool fuzzy = false;
  bool obsolete = false;                // written as "#~" lines
  std::string extracted_comments;       // the "#." lines, each ending in a line break
  std::vector<PoReference> references;  // the "#:" lines
  friend bool operator==(const PoEntry&, const PoEntry&) = default;
};

struct PoCatalog {
  std::optional<std::string> header;  // the msgstr of the header entry, when there is one
  std::vector<PoEntry> entries;       // in file order
};

// A problem the parser reported, with the line it stands on (0 when it names none).
struct PoDiagnostic {
  std::size_t line = 0;
  std::string text;
};

struct PoReadResult {
  bool ok = false;  // false: the file is not a PO file gettext reads without errors
  PoCatalog catalog;
  std::vector<PoDiagnostic> errors;
};

// A larger file is refused before parsing: the PO of the largest dialogue file is far smaller,
// and the parser's memory grows with its input.
inline constexpr std::size_t kMaxPoFileSize = 64u << 20;
// So is a file of more entries: the parser takes some hundreds of bytes an entry however short
// the entry, where a dialogue file has 32,767 messages at most. Room for as many obsolete ones.
inline constexpr std::size_t kMaxPoEntries = 65536;

// Parses a PO file. Entries of a domain other than the default one are refused, and so is a file
// larger than kMaxPoFileSize or of more than kMaxPoEntries entries, before it is parsed.
PoReadResult ReadPoCatalog(std::string_view bytes);

struct PoWriteResult {
  bool ok = false;
  std::string bytes;
  std::string error;
};

// The PO file of catalog, as gettext writes it.
PoWriteResult WritePoCatalog(const PoCatalog& catalog);

// A field of a header ("Language", "X-Pemo-Code-Page"), as gettext takes it apart; nothing when
// the header has no such field.
std::optional<std::string> PoHeaderField(std::string_view header, std::string_view field);

}  // namespace pemo
