/*
 * Parses a TMX file held in memory into a libxml2 tree and turns its units into pairs of English
 * and another language. ReadTmx checks the size, the well-formedness, the absence of declared
 * entities, the root and the body before it walks the units. The variants of a unit are collected
 * first and paired afterwards, since the English one may stand at any position among them.
 */
#include "memory/tmx_reader.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>
#include <climits>
#include <cstring>
#include <memory>

#include "memory/tmx_writer.h"

namespace pemo {
namespace {

// Freeing a parser context does not free the document it produced, so each has an owner of its
// own.
struct DocumentDeleter {
  void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
struct ContextDeleter {
  void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

// The type is tested first because the tree also holds the white space between elements, as text
// nodes, and comments. A declared namespace prefix is not part of the name compared.
bool Named(const xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE &&
         std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// A missing attribute and an empty one both give an empty string. Without a namespace the lookup
// passes over attributes that have one, so asking for "lang" does not find xml:lang. The value is
// a copy made by libxml2, which has to be released with xmlFree.
std::string Attribute(const xmlNode* node, const char* name, const xmlChar* name_space = nullptr) {
  xmlChar* value = name_space != nullptr
                       ? xmlGetNsProp(node, reinterpret_cast<const xmlChar*>(name), name_space)
                       : xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) return {};
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

// The text of an element and of the inline elements in it (a segment's placeholders hold the
// codes of the original format, which are text to us). An entity reference is refused by the
// caller before any is met here; false when one is.
bool AppendText(const xmlNode* node, std::string& text) {
  // Appends in document order, descending into child elements: "Press ", an inline element holding
  // "{1}" and " now" give "Press {1} now". Comments and processing instructions add nothing. The
  // depth of the recursion is bounded by the parser's own nesting limit, as XML_PARSE_HUGE is not
  // set.
  for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
    switch (child->type) {
      case XML_TEXT_NODE:
      case XML_CDATA_SECTION_NODE:
        if (child->content != nullptr) text += reinterpret_cast<const char*>(child->content);
        break;
      case XML_ELEMENT_NODE:
        if (!AppendText(child, text)) return false;
        break;
      case XML_ENTITY_REF_NODE:
        return false;
      default:
        break;
    }
  }
  return true;
}

// A variant's language: xml:lang in TMX 1.4, lang before it.
std::string LanguageOf(const xmlNode* variant) {
  std::string language = Attribute(variant, "lang", XML_XML_NAMESPACE);
  if (language.empty()) language = Attribute(variant, "lang");
  return language;
}

// One tuv of a unit. The text stays empty when there is no seg, and such a variant is passed over
// in the pairing.
struct Variant {
  std::string language;
  std::string text;
};

}  // namespace

TmxReadResult ReadTmx(std::string_view bytes, const std::string& path) {
  TmxReadResult result;
  // Builds a new result instead of filling in `result`, so that pairs and counts gathered before
  // the failure do not leave with the error.
  const auto fail = [&](std::string reason, int line = 0) {
    TmxReadResult failed;
    failed.error = FileError{FileFailure::kBadContent, path, std::move(reason), -1, line};
    return failed;
  };
  // The parser takes the length as an int, so a larger size could not be passed to it whole.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return fail("the file is too large");
  xmlInitParser();
  std::unique_ptr<xmlParserCtxt, ContextDeleter> context(xmlNewParserCtxt());
  if (!context) return fail("there is not enough memory to read it");
  // Nothing from the network or from other files (no external DTD, no XInclude), and entities
  // are never substituted, so a file cannot make the reader fetch, read or grow anything.
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  std::unique_ptr<xmlDoc, DocumentDeleter> document(xmlCtxtReadMemory(
      context.get(), bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, options));
  if (!document) {
    // The error belongs to the context, so its message is copied into the reason while the context
    // lives. libxml2 ends its messages with a line break, which is trimmed off.
    const xmlError* error = xmlCtxtGetLastError(context.get());
    std::string reason = "it is not well-formed XML";
    int line = 0;
    if (error != nullptr && error->message != nullptr) {
      reason += ": ";
      reason += error->message;
      while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' ')) reason.pop_back();
      line = error->line;
    }
    return fail(reason, line);
  }
  // Since entities are not substituted, a declared one could leave a reference in the tree in
  // place of text. The predefined entities and character references need no declaration and still
  // read as text.
  if (document->intSubset != nullptr && document->intSubset->entities != nullptr) {
    return fail("it declares entities, which a TMX file has no use for");
  }
  const xmlNode* root = xmlDocGetRootElement(document.get());
  if (root == nullptr || !Named(root, "tmx")) return fail("it is not a TMX file");
  const xmlNode* body = nullptr;
  for (const xmlNode* child = root->children; child != nullptr; child = child->next) {
    // There is no break here: if the root has several bodies, the last one is read.
    if (Named(child, "body")) body = child;
  }
  if (body == nullptr) return fail("the TMX file has no body");

  const std::string original_key = LanguageKey(kOriginalLanguage);
  for (const xmlNode* unit = body->children; unit != nullptr; unit = unit->next) {
    if (!Named(unit, "tu")) continue;
    // Counted before the variants are looked at, so the units without an original are included.
    ++result.units;
    std::string entry;
    int message = 0;
    std::vector<Variant> variants;
    for (const xmlNode* child = unit->children; child != nullptr; child = child->next) {
      if (Named(child, "prop")) {
        std::string value;
        if (!AppendText(child, value)) return fail("it uses an entity", child->line);
        const std::string type = Attribute(child, "type");
        if (type == kTmxEntryProperty) {
          entry = std::move(value);
        } else if (type == kTmxMessageProperty) {
          // The whole value has to be a number: "12" gives 12, while "12a", " 12" or a number too
          // large for an int leaves the message at 0.
          int number = 0;
          const auto [end, error] =
              std::from_chars(value.data(), value.data() + value.size(), number);
          if (error == std::errc() && end == value.data() + value.size()) {
            message = number;
          }
        }
      } else if (Named(child, "tuv")) {
        Variant variant{LanguageOf(child), {}};
        for (const xmlNode* segment = child->children; segment != nullptr;
             segment = segment->next) {
          if (!Named(segment, "seg")) continue;
          if (!AppendText(segment, variant.text)) return fail("it uses an entity", segment->line);
          // Only the first seg of a variant counts.
          break;
        }
        variants.push_back(std::move(variant));
      }
    }
    // Points into `variants`, which must not grow or be reordered until the pairs are made.
    const Variant* original = nullptr;
    for (const Variant& variant : variants) {
      if (LanguageKey(variant.language) == original_key && !variant.text.empty()) {
        original = &variant;
        break;
      }
    }
    if (original == nullptr) {
      ++result.without_original;
      continue;
    }
    // Only the chosen variant itself is left out: en, de and fr give two pairs, both with the
    // unit's entry and message. A unit with nothing but its original gives none and is not counted
    // in without_original.
    for (const Variant& variant : variants) {
      if (&variant == original || variant.text.empty() || variant.language.empty()) continue;
      result.pairs.push_back({variant.language, original->text, variant.text, entry, message});
    }
  }
  return result;
}

}  // namespace pemo
