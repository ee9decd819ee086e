#include "po/po_catalog.h"

#include <gettext-po.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <memory>
#include <utility>

#include "po/memory_file.h"
#include "po/po_text.h"

namespace pemo {
namespace {

// What the library reports while one call runs. Its handlers take no pointer of ours, so the
// call in progress is found through this one global: the library itself is not reentrant.
struct Reports {
  std::vector<PoDiagnostic> errors;
  bool fatal = false;
  std::jmp_buf fatal_exit;
};
Reports* g_reports = nullptr;

std::string OneLine(const char* text) {
  std::string line = text != nullptr ? text : "";
  while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
  for (char& c : line) {
    if (c == '\n') c = ' ';
  }
  return line;
}

std::size_t LineOf(std::size_t lineno) {
  return lineno == static_cast<std::size_t>(-1) ? 0 : lineno;
}

void Record(int severity, std::size_t lineno, const char* text) {
  if (g_reports == nullptr || severity == PO_SEVERITY_WARNING) return;
  g_reports->errors.push_back({LineOf(lineno), OneLine(text)});
  if (severity == PO_SEVERITY_FATAL_ERROR) {
    // The library requires that this handler not return after a fatal error.
    g_reports->fatal = true;
    std::longjmp(g_reports->fatal_exit, 1);
  }
}

void OnProblem(int severity, po_message_t, const char*, std::size_t lineno, std::size_t, int,
               const char* text) {
  Record(severity, lineno, text);
}

void OnTwoPlaceProblem(int severity, po_message_t, const char*, std::size_t lineno1, std::size_t,
                       int, const char* text1, po_message_t, const char*, std::size_t lineno2,
                       std::size_t, int, const char* text2) {
  if (g_reports == nullptr || severity == PO_SEVERITY_WARNING) return;
  std::string text = OneLine(text1);
  const std::size_t other = LineOf(lineno2);
  if (other != 0) text += " (line " + std::to_string(other) + ")";
  const std::string second = OneLine(text2);
  if (!second.empty()) text += ": " + second;
  Record(severity, lineno1, text.c_str());
}

const po_xerror_handler kHandler = {&OnProblem, &OnTwoPlaceProblem};

// While it lives, the library's reports go to reports.
class ReportScope {
 public:
  explicit ReportScope(Reports& reports) { g_reports = &reports; }
  ~ReportScope() { g_reports = nullptr; }
  ReportScope(const ReportScope&) = delete;
  ReportScope& operator=(const ReportScope&) = delete;
};

// The calls that may end in a fatal report, each in a frame that holds nothing to destroy, so
// that the jump out of the library skips no destructor. What a call left half-built is lost.
po_file_t GuardedRead(const char* path, Reports& reports) {
  if (setjmp(reports.fatal_exit) != 0) return nullptr;
  return po_file_read(path, &kHandler);
}

bool GuardedWrite(po_file_t file, const char* path, Reports& reports) {
  if (setjmp(reports.fatal_exit) != 0) return false;
  po_file_write(file, path, &kHandler);
  return true;
}

struct IteratorDeleter {
  void operator()(po_message_iterator_t iterator) const { po_message_iterator_free(iterator); }
};
using IteratorHandle =
    std::unique_ptr<std::remove_pointer_t<po_message_iterator_t>, IteratorDeleter>;

struct FileDeleter {
  void operator()(po_file_t file) const {
    // The library frees every part of a message but its msgctxt; clearing it frees that too,
    // so reading and writing many files does not leave a string behind per entry.
    if (const char* const* domains = po_file_domains(file)) {
      for (; *domains != nullptr; ++domains) {
        IteratorHandle iterator(po_message_iterator(file, *domains));
        while (po_message_t message = po_next_message(iterator.get())) {
          po_message_set_msgctxt(message, nullptr);
        }
      }
    }
    po_file_free(file);
  }
};
using FileHandle = std::unique_ptr<std::remove_pointer_t<po_file_t>, FileDeleter>;

std::string Text(const char* text) { return text != nullptr ? text : ""; }

bool IsHeader(po_message_t message) {
  return po_message_msgctxt(message) == nullptr && Text(po_message_msgid(message)).empty();
}

// The library joins the comment lines into a new string each time and returns it without
// saying so (an empty one is a constant); the copy is taken and the joined string freed.
std::string ExtractedComments(po_message_t message) {
  const char* joined = po_message_extracted_comments(message);
  if (joined == nullptr || *joined == '\0') return "";
  std::string comments = joined;
  std::free(const_cast<char*>(joined));
  return comments;
}

PoEntry EntryOf(po_message_t message) {
  PoEntry entry;
  if (const char* context = po_message_msgctxt(message)) entry.context = context;
  entry.id = Text(po_message_msgid(message));
  entry.has_plural = po_message_msgid_plural(message) != nullptr;
  entry.translation =
      Text(entry.has_plural ? po_message_msgstr_plural(message, 0) : po_message_msgstr(message));
  entry.fuzzy = po_message_is_fuzzy(message) != 0;
  entry.obsolete = po_message_is_obsolete(message) != 0;
  entry.extracted_comments = ExtractedComments(message);
  for (int i = 0;; ++i) {
    po_filepos_t position = po_message_filepos(message, i);
    if (position == nullptr) break;
    const std::size_t line = po_filepos_start_line(position);
    entry.references.push_back({Text(po_filepos_file(position)), LineOf(line)});
  }
  return entry;
}

bool HoldsZeroByte(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// The library stops the program when it is given text to write that is not UTF-8, and a C
// string ends at a zero byte.
bool CanWrite(std::string_view text) { return !HoldsZeroByte(text) && DecodeUtf8(text); }

bool CanWrite(const PoEntry& entry) {
  if (!CanWrite(entry.id) || !CanWrite(entry.translation) || !CanWrite(entry.extracted_comments) ||
      (entry.context && !CanWrite(*entry.context))) {
    return false;
  }
  for (const PoReference& reference : entry.references) {
    if (!CanWrite(reference.file)) return false;
  }
  return true;
}

bool IsKeywordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// As many entries as the parser may find in a PO file, or more, from the bytes alone: every
// "msgid" keyword outside a comment line, those of obsolete entries ("#~") included. Strings are
// not told apart: in a file of some East Asian charsets a backslash may be the second byte of a
// letter rather than an escape, so only the word itself is sure to be seen, and a string that
// holds it counts too.
std::size_t CountEntries(std::string_view bytes) {
  constexpr std::string_view kKeyword = "msgid";
  std::size_t count = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    const std::size_t first = line.find_first_not_of(" \t\r\f\v");
    if (first == std::string_view::npos) continue;
    // "#~" marks the words of an obsolete entry; any other "#" begins a comment, which a
    // letter's second byte never is.
    if (line[first] == '#' && (line.substr(first, 2) != "#~" || line.substr(first, 3) == "#~|")) {
      continue;
    }
    for (std::size_t at = line.find(kKeyword); at != std::string_view::npos;
         at = line.find(kKeyword, at + kKeyword.size())) {
      const std::size_t after = at + kKeyword.size();
      if ((at == 0 || !IsKeywordCharacter(line[at - 1])) &&
          (after == line.size() || !IsKeywordCharacter(line[after]))) {
        ++count;
      }
    }
  }
  return count;
}

}  // namespace

PoReadResult ReadPoCatalog(std::string_view bytes) {
  PoReadResult result;
  if (bytes.size() > kMaxPoFileSize) {
    result.errors.push_back({0, "larger than any PO file of a dialogue file (" +
                                    std::to_string(kMaxPoFileSize >> 20) + " MiB at most)"});
    return result;
  }
  // The header is an entry too.
  const std::size_t entries = CountEntries(bytes);
  if (entries > kMaxPoEntries + 1) {
    result.errors.push_back({0, "holds more entries than any PO file of a dialogue file (" +
                                    std::to_string(kMaxPoEntries) +
                                    " at most, counting every msgid)"});
    return result;
  }
  std::string error;
  std::optional<MemoryFile> input = MemoryFile::Create(error);
  if (!input || !input->Replace(bytes)) {
    result.errors.push_back({0, "no scratch file to parse from: " + error});
    return result;
  }

  Reports reports;
  FileHandle file;
  {
    ReportScope scope(reports);
    file.reset(GuardedRead(input->Path().c_str(), reports));
  }
  result.errors = std::move(reports.errors);
  if (!file) {
    if (result.errors.empty()) result.errors.push_back({0, "cannot be read"});
    return result;
  }

  if (const char* const* domains = po_file_domains(file.get())) {
    for (; *domains != nullptr; ++domains) {
      const std::string domain = *domains;
      if (domain != "messages") {
        result.errors.push_back(
            {0, "holds the domain \"" + domain + "\"; only files of the default domain are read"});
      }
    }
  }
  // Room for them all at once: a vector that grows would hold them twice while it moves them.
  result.catalog.entries.reserve(entries);
  // The header comes from its entry: po_file_domain_header hands out a copy that it does not
  // say must be freed.
  IteratorHandle iterator(po_message_iterator(file.get(), nullptr));
  while (po_message_t message = po_next_message(iterator.get())) {
    if (IsHeader(message)) {
      if (!result.catalog.header && po_message_is_obsolete(message) == 0) {
        result.catalog.header = Text(po_message_msgstr(message));
      }
      continue;
    }
    result.catalog.entries.push_back(EntryOf(message));
  }
  result.ok = result.errors.empty();
  return result;
}

PoWriteResult WritePoCatalog(const PoCatalog& catalog) {
  PoWriteResult result;
  if (catalog.header && !CanWrite(*catalog.header)) {
    result.error = "the header holds a zero byte or is not UTF-8";
    return result;
  }
  for (const PoEntry& entry : catalog.entries) {
    if (!CanWrite(entry)) {
      result.error = "an entry holds a zero byte or is not UTF-8, which a PO file cannot hold";
      return result;
    }
    if (entry.has_plural) {
      result.error = "entries with plural forms are not written";
      return result;
    }
  }

  FileHandle file(po_file_create());
  {
    IteratorHandle iterator(po_message_iterator(file.get(), nullptr));
    if (catalog.header) {
      po_message_t header = po_message_create();
      po_message_set_msgid(header, "");
      po_message_set_msgstr(header, catalog.header->c_str());
      po_message_insert(iterator.get(), header);
    }
    for (const PoEntry& entry : catalog.entries) {
      po_message_t message = po_message_create();
      if (entry.context) po_message_set_msgctxt(message, entry.context->c_str());
      po_message_set_msgid(message, entry.id.c_str());
      po_message_set_msgstr(message, entry.translation.c_str());
      if (!entry.extracted_comments.empty()) {
        po_message_set_extracted_comments(message, entry.extracted_comments.c_str());
      }
      for (const PoReference& reference : entry.references) {
        po_message_add_filepos(message, reference.file.c_str(),
                               reference.line != 0 ? reference.line : static_cast<std::size_t>(-1));
      }
      po_message_set_fuzzy(message, entry.fuzzy ? 1 : 0);
      po_message_set_obsolete(message, entry.obsolete ? 1 : 0);
      po_message_insert(iterator.get(), message);
    }
  }

  std::string error;
  std::optional<MemoryFile> output = MemoryFile::Create(error);
  if (!output) {
    result.error = "no scratch file to write to: " + error;
    return result;
  }
  Reports reports;
  bool written = false;
  {
    ReportScope scope(reports);
    written = GuardedWrite(file.get(), output->Path().c_str(), reports);
  }
  if (!written || !reports.errors.empty()) {
    result.error =
        reports.errors.empty() ? "gettext could not write the file" : reports.errors.front().text;
    return result;
  }
  std::optional<std::string> bytes = output->Contents();
  if (!bytes) {
    result.error = "the written file cannot be read back";
    return result;
  }
  result.bytes = std::move(*bytes);
  result.ok = true;
  return result;
}

std::optional<std::string> PoHeaderField(std::string_view header, std::string_view field) {
  if (HoldsZeroByte(header) || HoldsZeroByte(field)) return std::nullopt;
  const std::string header_text(header);
  const std::string field_text(field);
  char* value = po_header_field(header_text.c_str(), field_text.c_str());
  if (value == nullptr) return std::nullopt;
  std::string copy = value;
  std::free(value);
  return copy;
}

}  // namespace pemo
