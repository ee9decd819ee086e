/*
 * Checks the TMX writer and reader against each other and against libxml2, which serves as an
 * independent judge. Exported bytes are parsed by libxml2, validated against a document type held
 * in this source and queried with XPath; the same pairs are then written and read back and must
 * compare equal. Hand-written inputs cover what an export does not produce: markup of other tools,
 * another encoding, broken files and entities. The first two tests share one list of pairs, and
 * the counts and positions they expect depend on its order.
 */
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/valid.h>
#include <libxml/xpath.h>

#include <memory>

#include "memory/tmx_reader.h"
#include "memory/tmx_writer.h"
#include "temp_dir.h"

namespace pemo {
namespace {

// The TMX 1.4b document type, for the elements a memory file holds.
constexpr char kTmxDtd[] = R"dtd(
<!ELEMENT tmx (header, body)>
<!ATTLIST tmx version CDATA #FIXED "1.4">
<!ELEMENT header (note|ude|prop)*>
<!ATTLIST header
  creationtool CDATA #REQUIRED
  creationtoolversion CDATA #REQUIRED
  segtype (block|paragraph|sentence|phrase) #REQUIRED
  o-tmf CDATA #REQUIRED
  adminlang CDATA #REQUIRED
  srclang CDATA #REQUIRED
  datatype CDATA #REQUIRED
  o-encoding CDATA #IMPLIED
  creationdate CDATA #IMPLIED
  creationid CDATA #IMPLIED
  changedate CDATA #IMPLIED
  changeid CDATA #IMPLIED>
<!ELEMENT ude (map+)>
<!ATTLIST ude name CDATA #REQUIRED base CDATA #IMPLIED>
<!ELEMENT map EMPTY>
<!ATTLIST map unicode CDATA #REQUIRED code CDATA #IMPLIED ent CDATA #IMPLIED subst CDATA #IMPLIED>
<!ELEMENT note (#PCDATA)>
<!ATTLIST note xml:lang CDATA #IMPLIED o-encoding CDATA #IMPLIED>
<!ELEMENT prop (#PCDATA)>
<!ATTLIST prop type CDATA #REQUIRED xml:lang CDATA #IMPLIED o-encoding CDATA #IMPLIED>
<!ELEMENT body (tu*)>
<!ELEMENT tu ((note|prop)*, tuv+)>
<!ATTLIST tu
  tuid CDATA #IMPLIED
  o-encoding CDATA #IMPLIED
  datatype CDATA #IMPLIED
  usagecount CDATA #IMPLIED
  lastusagedate CDATA #IMPLIED
  creationtool CDATA #IMPLIED
  creationtoolversion CDATA #IMPLIED
  creationdate CDATA #IMPLIED
  creationid CDATA #IMPLIED
  changedate CDATA #IMPLIED
  segtype (block|paragraph|sentence|phrase) #IMPLIED
  changeid CDATA #IMPLIED
  o-tmf CDATA #IMPLIED
  srclang CDATA #IMPLIED>
<!ELEMENT tuv ((note|prop)*, seg)>
<!ATTLIST tuv
  xml:lang CDATA #REQUIRED
  o-encoding CDATA #IMPLIED
  datatype CDATA #IMPLIED
  usagecount CDATA #IMPLIED
  lastusagedate CDATA #IMPLIED
  creationtool CDATA #IMPLIED
  creationtoolversion CDATA #IMPLIED
  creationdate CDATA #IMPLIED
  creationid CDATA #IMPLIED
  changedate CDATA #IMPLIED
  changeid CDATA #IMPLIED
  o-tmf CDATA #IMPLIED>
<!ELEMENT seg (#PCDATA|bpt|ept|ph|it|hi|ut)*>
<!ELEMENT bpt (#PCDATA|sub)*>
<!ATTLIST bpt i CDATA #REQUIRED x CDATA #IMPLIED type CDATA #IMPLIED>
<!ELEMENT ept (#PCDATA|sub)*>
<!ATTLIST ept i CDATA #REQUIRED>
<!ELEMENT ph (#PCDATA|sub)*>
<!ATTLIST ph x CDATA #IMPLIED assoc CDATA #IMPLIED type CDATA #IMPLIED>
<!ELEMENT it (#PCDATA|sub)*>
<!ATTLIST it pos (begin|end) #REQUIRED x CDATA #IMPLIED type CDATA #IMPLIED>
<!ELEMENT hi (#PCDATA|bpt|ept|it|ph|hi|ut)*>
<!ATTLIST hi x CDATA #IMPLIED type CDATA #IMPLIED>
<!ELEMENT ut (#PCDATA|sub)*>
<!ATTLIST ut x CDATA #IMPLIED>
<!ELEMENT sub (#PCDATA|bpt|ept|it|ph|hi|ut)*>
<!ATTLIST sub datatype CDATA #IMPLIED type CDATA #IMPLIED>
)dtd";

// The document is allocated by libxml2 and has to go back through xmlFreeDoc, which frees the
// whole tree; unique_ptr's default deleter would call delete on it.
struct DocDeleter {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using Doc = std::unique_ptr<xmlDoc, DocDeleter>;

// Gives a null Doc for input that is not well formed. The options keep libxml2 off the network and
// stop it printing, so the null pointer is the only sign of failure.
Doc Parse(const std::string& bytes) {
  return Doc(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

// Validates against kTmxDtd whatever document type the file itself names, so no DTD is needed on
// disk. False also covers a kTmxDtd that does not parse.
bool ValidTmx(xmlDoc* doc) {
  xmlParserInputBuffer* input = xmlParserInputBufferCreateMem(
      kTmxDtd, static_cast<int>(sizeof kTmxDtd - 1), XML_CHAR_ENCODING_UTF8);
  // xmlIOParseDTD takes over the input buffer and frees it even when it fails, so freeing it here
  // would free it twice.
  xmlDtd* dtd = xmlIOParseDTD(nullptr, input, XML_CHAR_ENCODING_UTF8);
  if (dtd == nullptr) return false;
  xmlValidCtxt* context = xmlNewValidCtxt();
  // The result is 1 for a valid document. The DTD does not become part of the document, so it has
  // to be freed separately below.
  const bool valid = xmlValidateDtd(context, doc, dtd) == 1;
  xmlFreeValidCtxt(context);
  xmlFreeDtd(dtd);
  return valid;
}

std::string XPathString(xmlDoc* doc, const char* expression) {
  xmlXPathContext* context = xmlXPathNewContext(doc);
  xmlXPathObject* result =
      xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expression), context);
  xmlChar* text = xmlXPathCastToString(result);
  std::string value(reinterpret_cast<const char*>(text));
  xmlFree(text);
  xmlXPathFreeObject(result);
  xmlXPathFreeContext(context);
  return value;
}

// These texts hold what XML easily changes: markup characters, outer spaces, and a lone carriage
// return, which a parser reads as a line feed unless it is written as a character reference. The
// fourth pair has no file name and the number 0, so it has no source to record. Tests refer to
// pairs by position and expect 5 units, so a new pair goes at the end and raises those counts.
const std::vector<MemoryPair> kPairs = {
    {"el", "*01Hello again.*02", "*01Γειά ξανά.*02", "FAYE1.DOG", 3},
    {"el", "Two\nlines", "Δύο\nγραμμές", "FAYE1.DOG", 4},
    {"el", "A lone\rreturn, \"quotes\", <tags> & 'more'", "Κάτι", "QUEEN2.JAS", 1050},
    {"el", "  spaces kept  ", "\tand a tab", "", 0},
    {"fr", "Private\xEF\x9C\x9Buse", "stand-in", "X.DOG", 1},  // U+F71B, a byte that draws nothing
};

TEST(Tmx, AnExportIsValidTmxWithOneUnitPerPair) {
  TmxWriteOptions options;
  options.creation_date = "20260101T120000Z";
  const TmxWriteResult written = WriteTmx(kPairs, options);
  ASSERT_TRUE(written.ok);
  EXPECT_TRUE(written.left_out.empty());
  Doc doc = Parse(written.bytes);
  ASSERT_TRUE(doc);
  EXPECT_TRUE(ValidTmx(doc.get()));
  EXPECT_EQ(XPathString(doc.get(), "string(/tmx/@version)"), "1.4");
  EXPECT_EQ(XPathString(doc.get(), "string(/tmx/header/@srclang)"), "en");
  EXPECT_EQ(XPathString(doc.get(), "string(/tmx/header/@creationtool)"), "Pemo");
  EXPECT_EQ(XPathString(doc.get(), "string(/tmx/header/@creationdate)"), "20260101T120000Z");
  EXPECT_EQ(XPathString(doc.get(), "string(count(/tmx/body/tu))"), "5");
  // XPath counts from 1: tuv[1] is the English original and tuv[2] the translation.
  EXPECT_EQ(XPathString(doc.get(), "string(/tmx/body/tu[1]/tuv[1]/@xml:lang)"), "en");
  EXPECT_EQ(XPathString(doc.get(), "string(/tmx/body/tu[1]/tuv[2]/@xml:lang)"), "el");
  EXPECT_EQ(XPathString(doc.get(), "string(/tmx/body/tu[1]/tuv[2]/seg)"), "*01Γειά ξανά.*02");
  EXPECT_EQ(XPathString(doc.get(), "string(/tmx/body/tu[1]/prop[@type='x-pemo-entry'])"),
            "FAYE1.DOG");
  EXPECT_EQ(XPathString(doc.get(), "string(/tmx/body/tu[3]/prop[@type='x-pemo-message'])"), "1050");
  // tu[4] is kPairs[3], with an empty file name and number 0; such a pair gets no prop at all, not
  // empty ones.
  EXPECT_EQ(XPathString(doc.get(), "string(count(/tmx/body/tu[4]/prop))"), "0");
}

TEST(Tmx, ReadingAnExportBackGivesTheSamePairs) {
  const TmxWriteResult written = WriteTmx(kPairs);
  ASSERT_TRUE(written.ok);
  const TmxReadResult read = ReadTmx(written.bytes, "out.tmx");
  ASSERT_FALSE(read.error) << *read.error;
  // Compares the texts byte for byte, so the lone carriage return of the third pair must not come
  // back as a line feed.
  EXPECT_EQ(read.pairs, kPairs);
  EXPECT_EQ(read.units, 5);
  EXPECT_EQ(read.without_original, 0);
  // An empty export is a valid file with an empty body.
  const TmxWriteResult empty = WriteTmx({});
  EXPECT_TRUE(ValidTmx(Parse(empty.bytes).get()));
  EXPECT_TRUE(ReadTmx(empty.bytes, "empty.tmx").pairs.empty());
}

// A pair that cannot be written does not fail the export; its zero-based index goes to left_out.
// Index 1 holds U+0007, which XML 1.0 forbids even as a character reference, 2 a byte E9 that is
// not UTF-8 on its own, 3 has no language and 4 no translation.
TEST(Tmx, LeavesOutPairsXmlCannotHold) {
  const std::vector<MemoryPair> pairs = {{"fr", "Fine", "Bien", "", 0},
                                         {"fr", "Bell\x07", "Cloche", "", 0},
                                         {"fr", "Not UTF-8 \xE9", "x", "", 0},
                                         {"", "No language", "x", "", 0},
                                         {"fr", "No translation", "", "", 0}};
  const TmxWriteResult written = WriteTmx(pairs);
  ASSERT_TRUE(written.ok);
  EXPECT_EQ(written.left_out, (std::vector<std::size_t>{1, 2, 3, 4}));
  EXPECT_EQ(ReadTmx(written.bytes, "out.tmx").pairs, std::vector<MemoryPair>{pairs[0]});
}

// The English text is found by its language tag, not by its place or by srclang: here German comes
// first and is the declared source, and the tag is spelled EN-US. Text inside ph and hi joins the
// segment, so "Take the ", "*01", "key" and "!" become "Take the *01key!". The DTD named in the
// DOCTYPE is not provided, and reading succeeds without it.
TEST(Tmx, ReadsOtherToolsFilesEnglishBesideEachOtherLanguage) {
  const std::string file = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE tmx SYSTEM "tmx14.dtd">
<tmx version="1.4">
  <header creationtool="Other" creationtoolversion="2" segtype="sentence" o-tmf="x"
          adminlang="en-US" srclang="de-DE" datatype="plaintext"/>
  <body>
    <tu tuid="1">
      <note>a note</note>
      <tuv xml:lang="de-DE"><seg>Nimm den Schlüssel.</seg></tuv>
      <tuv xml:lang="EN-US"><seg>Take the <ph x="1">*01</ph>key<hi>!</hi></seg></tuv>
      <tuv xml:lang="fr-FR"><seg><![CDATA[Prends <la> clé]]></seg></tuv>
      <tuv xml:lang="it"><seg></seg></tuv>
    </tu>
    <tu><tuv xml:lang="fr"><seg>Seul</seg></tuv></tu>
    <tu><tuv lang="en"><seg>Old style</seg></tuv><tuv lang="es"><seg>Estilo viejo</seg></tuv></tu>
  </body>
</tmx>)";
  const TmxReadResult read = ReadTmx(file, "other.tmx");
  ASSERT_FALSE(read.error) << *read.error;
  // The first unit gives a pair for each other language that has text, so its empty Italian
  // segment gives none. The last unit is read through lang attributes without the xml prefix.
  const std::vector<MemoryPair> expected = {
      {"de-DE", "Take the *01key!", "Nimm den Schlüssel.", "", 0},
      {"fr-FR", "Take the *01key!", "Prends <la> clé", "", 0},
      {"es", "Old style", "Estilo viejo", "", 0},
  };
  EXPECT_EQ(read.pairs, expected);
  EXPECT_EQ(read.units, 3);
  EXPECT_EQ(read.without_original, 1);
}

// Byte E9 is "é" in ISO-8859-1 but no valid UTF-8 here, so "Café" comes out only if the declared
// encoding is converted to UTF-8.
TEST(Tmx, ReadsTheEncodingTheFileDeclares) {
  const std::string latin1 =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><tmx version=\"1.4\"><header/><body>"
      "<tu><tuv xml:lang=\"en\"><seg>Caf\xE9</seg></tuv><tuv xml:lang=\"fr\"><seg>Caf\xE9</seg>"
      "</tuv></tu></body></tmx>";
  const TmxReadResult read = ReadTmx(latin1, "latin1.tmx");
  ASSERT_FALSE(read.error) << *read.error;
  ASSERT_EQ(read.pairs.size(), 1u);
  EXPECT_EQ(read.pairs[0].original, "Café");
}

TEST(Tmx, RefusesWhatIsNoTmxFile) {
  // The reason is compared as a whole, including the part that libxml2 words. A line of 0 is
  // expected where the XML is well formed but its elements are wrong, so there is no parse
  // position to report.
  struct Case {
    const char* what;
    std::string bytes;
    std::string reason;
    int line;
  };
  const Case cases[] = {
      {"not XML", "\nhello", "it is not well-formed XML: Start tag expected, '<' not found", 2},
      {"cut short", "<tmx version=\"1.4\"><body><tu>\n<tuv>",
       "it is not well-formed XML: Premature end of data in tag tuv line 2", 2},
      {"another root", "<html><body/></html>", "it is not a TMX file", 0},
      {"no body", "<tmx version=\"1.4\"><header/></tmx>", "the TMX file has no body", 0},
      {"empty", "", "it is not well-formed XML: Document is empty", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TmxReadResult read = ReadTmx(c.bytes, "bad.tmx");
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->what, FileFailure::kBadContent);
    EXPECT_EQ(read.error->path, "bad.tmx");
    EXPECT_EQ(read.error->reason, c.reason);
    EXPECT_EQ(read.error->line, c.line);
    EXPECT_TRUE(read.pairs.empty());
  }
}

// Tries one &secret; reference with four definitions: an external file, an internal text, an
// external DTD and nested entities. The two files really exist and hold LEAK, so following either
// would show in the text. Each input must give an error, and pairs returned beside the error are
// searched too.
TEST(Tmx, NeverExpandsEntitiesNorReadsAnythingOutsideTheFile) {
  test_support::TempDir dir;
  const std::string secret = dir.File("secret.txt");
  test_support::WriteBytes(secret, "LEAK");
  const std::string dtd = dir.File("evil.dtd");
  test_support::WriteBytes(dtd, "<!ENTITY secret \"LEAK\">");
  const std::string body =
      "<tmx version=\"1.4\"><header/><body><tu><tuv xml:lang=\"en\"><seg>Hi &secret;</seg></tuv>"
      "<tuv xml:lang=\"fr\"><seg>Salut</seg></tuv></tu></body></tmx>";
  // In the last input a is 10 letters, b is ten times a, or 100, and secret ten times b, or 1000;
  // expanding it would leave "aaa" in the original.
  const std::string cases[] = {
      "<!DOCTYPE tmx [<!ENTITY secret SYSTEM \"file://" + secret + "\">]>" + body,
      "<!DOCTYPE tmx [<!ENTITY secret \"LEAK\">]>" + body,
      "<!DOCTYPE tmx SYSTEM \"file://" + dtd + "\">" + body,
      // A billion laughs.
      "<!DOCTYPE tmx [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY secret \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>" +
          body,
  };
  for (const std::string& file : cases) {
    SCOPED_TRACE(file.substr(0, 60));
    const TmxReadResult read = ReadTmx(file, "evil.tmx");
    EXPECT_TRUE(read.error);
    for (const MemoryPair& pair : read.pairs) {
      EXPECT_EQ(pair.original.find("LEAK"), std::string::npos);
      EXPECT_EQ(pair.original.find("aaa"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace pemo
