/*
 * Writes pairs as a TMX document through libxml2's streaming writer into a memory buffer, and
 * gives the current time in the form its header uses. WriteTmx puts out the header, then a unit
 * for each pair that XML can carry, and notes the indexes of the others. Tmx gathers the outcome
 * of the calls, and the bytes are handed out only if all succeeded. The writer has to be freed
 * before the buffer is read.
 */
#include "memory/tmx_writer.h"

#include <libxml/xmlwriter.h>

#include <ctime>
#include <memory>

#include "po/po_text.h"

#ifndef PEMO_VERSION
#error "PEMO_VERSION is set by the build"
#endif

namespace pemo {
namespace {

// The characters XML 1.0 can hold at all, even as a reference.
bool XmlCanHold(std::string_view text) {
  const std::optional<std::u32string> characters = DecodeUtf8(text);
  if (!characters) return false;
  for (const char32_t ch : *characters) {
    // A tab (0x9) passes and an escape character (0x1B) does not. The gaps between the ranges
    // leave out the surrogates and U+FFFE and U+FFFF.
    const bool allowed = ch == 0x9 || ch == 0xA || ch == 0xD || (ch >= 0x20 && ch <= 0xD7FF) ||
                         (ch >= 0xE000 && ch <= 0xFFFD) || ch >= 0x10000;
    if (!allowed) return false;
  }
  return true;
}

const xmlChar* X(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
// The pointer lasts only as long as the string, and libxml2 reads up to the first NUL; XmlCanHold
// refuses a NUL in the texts of a pair.
const xmlChar* X(const std::string& text) { return X(text.c_str()); }

struct WriterDeleter {
  void operator()(xmlTextWriter* writer) const { xmlFreeTextWriter(writer); }
};
struct BufferDeleter {
  void operator()(xmlBuffer* buffer) const { xmlBufferFree(buffer); }
};

// Each call of libxml2's writer returns a negative number on failure; `ok` keeps whether all
// of them succeeded, so the calls read as the document they write.
class Tmx {
 public:
  explicit Tmx(xmlTextWriter* writer) : writer_(writer) {}
  bool ok() const { return ok_; }
  // Once false, ok_ stays false, whatever later calls return.
  void Check(int written) { ok_ = ok_ && written >= 0; }
  void Start(const char* name) { Check(xmlTextWriterStartElement(writer_, X(name))); }
  // Closes the element opened last, so each Start needs its End in nesting order.
  void End() { Check(xmlTextWriterEndElement(writer_)); }
  // Has to follow Start directly: once text or a child element is written, the start tag is closed
  // and takes no more attributes.
  void Attribute(const char* name, const std::string& value) {
    Check(xmlTextWriterWriteAttribute(writer_, X(name), X(value)));
  }
  void Element(const char* name, const std::string& text) {
    Check(xmlTextWriterWriteElement(writer_, X(name), X(text)));
  }
  void Property(const char* type, const std::string& value) {
    Start("prop");
    Attribute("type", type);
    Check(xmlTextWriterWriteString(writer_, X(value)));
    End();
  }
  void Variant(const std::string& language, const std::string& text) {
    Start("tuv");
    // The xml prefix is bound by XML itself and needs no declaration; ReadTmx finds the attribute
    // by that namespace.
    Attribute("xml:lang", language);
    Element("seg", text);
    End();
  }

 private:
  xmlTextWriter* writer_;
  bool ok_ = true;
};

}  // namespace

TmxWriteResult WriteTmx(std::span<const MemoryPair> pairs, const TmxWriteOptions& options) {
  TmxWriteResult result;
  std::unique_ptr<xmlBuffer, BufferDeleter> buffer(xmlBufferCreate());
  if (!buffer) return result;
  // The writer uses the buffer without owning it. Declared after it, it is also destroyed first.
  std::unique_ptr<xmlTextWriter, WriterDeleter> writer(xmlNewTextWriterMemory(buffer.get(), 0));
  if (!writer) return result;
  Tmx tmx(writer.get());
  // The indentation goes between elements and not into those that hold text, so segments gain no
  // white space.
  tmx.Check(xmlTextWriterSetIndent(writer.get(), 1));
  tmx.Check(xmlTextWriterSetIndentString(writer.get(), X("  ")));
  tmx.Check(xmlTextWriterStartDocument(writer.get(), "1.0", "UTF-8", nullptr));
  tmx.Check(xmlTextWriterWriteDTD(writer.get(), X("tmx"), nullptr, X("tmx14.dtd"), nullptr));
  tmx.Start("tmx");
  tmx.Attribute("version", "1.4");
  tmx.Start("header");
  tmx.Attribute("creationtool", "Pemo");
  tmx.Attribute("creationtoolversion", PEMO_VERSION);
  tmx.Attribute("segtype", "sentence");
  tmx.Attribute("o-tmf", "Pemo");
  tmx.Attribute("adminlang", "en");
  tmx.Attribute("srclang", std::string(kOriginalLanguage));
  tmx.Attribute("datatype", "plaintext");
  if (!options.creation_date.empty()) tmx.Attribute("creationdate", options.creation_date);
  tmx.End();
  tmx.Start("body");
  for (std::size_t i = 0; i < pairs.size() && tmx.ok(); ++i) {
    const MemoryPair& pair = pairs[i];
    // ReadTmx would take nothing from a unit lacking one of these, so it is not written. The entry
    // may be empty, but one that XML cannot hold leaves out the whole pair.
    const bool empty = pair.language.empty() || pair.original.empty() || pair.translation.empty();
    if (empty || !XmlCanHold(pair.language) || !XmlCanHold(pair.original) ||
        !XmlCanHold(pair.translation) || !XmlCanHold(pair.entry)) {
      result.left_out.push_back(i);
      continue;
    }
    tmx.Start("tu");
    if (!pair.entry.empty()) tmx.Property(kTmxEntryProperty, pair.entry);
    // Zero stands for no message: the property is omitted, and ReadTmx starts from 0 when it finds
    // none.
    if (pair.message != 0) tmx.Property(kTmxMessageProperty, std::to_string(pair.message));
    tmx.Variant(std::string(kOriginalLanguage), pair.original);
    tmx.Variant(pair.language, pair.translation);
    tmx.End();
  }
  tmx.End();  // body
  tmx.End();  // tmx
  tmx.Check(xmlTextWriterEndDocument(writer.get()));
  writer.reset();  // flushes into the buffer
  // On failure left_out may be incomplete, as the loop stops at the first failed call.
  if (!tmx.ok()) return result;
  result.ok = true;
  result.bytes.assign(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())),
                      static_cast<std::size_t>(xmlBufferLength(buffer.get())));
  return result;
}

std::string TmxDateNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  // The form takes 16 characters for a year of four digits, well within the array. strftime
  // returns 0 if the text does not fit, which gives an empty string, and WriteTmx then omits the
  // date.
  const std::size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return std::string(text, length);
}

}  // namespace pemo
