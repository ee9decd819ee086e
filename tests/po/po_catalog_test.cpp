/*
 * Checks how PO text becomes a catalog and a catalog becomes PO text. One catalog is written and
 * read back, with a few lines of the written text pinned as well; the other tests feed the reader
 * and the writer input they must refuse or survive. Reading appends a test's entries to one fixed
 * header, so the expected error lines depend on that header's length.
 */
#include "po/po_catalog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace pemo {
namespace {

using ::testing::HasSubstr;

constexpr std::string_view kHeader =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\"X-Pemo-Dialogue-File: FAYE1.DOG\\n\"\n\n";

TEST(PoCatalog, WhatIsWrittenReadsBackEntryForEntry) {
  PoCatalog catalog;
  catalog.header = "Content-Type: text/plain; charset=UTF-8\nX-Pemo-Code-Page: 1253\n";
  PoEntry plain;
  plain.context = "1";
  // The line break, the quotes and the final backslash all need escaping in a PO string.
  plain.id = "*01Hello\nthere \"you\"\\";
  plain.translation = "*01Γειά σου";
  plain.extracted_comments = "Block 1.\nKeep the code.\n";
  plain.references = {{"FAYE1.DOG", 1}};
  PoEntry fuzzy;
  fuzzy.context = "2";
  fuzzy.id = "Bye";
  fuzzy.translation = "Αντίο";
  fuzzy.fuzzy = true;
  fuzzy.references = {{"FAYE1.DOG", 2}};
  PoEntry obsolete;
  obsolete.context = "3";
  obsolete.id = "Gone";
  obsolete.translation = "Πάει";
  obsolete.obsolete = true;
  catalog.entries = {plain, fuzzy, obsolete};

  const PoWriteResult written = WritePoCatalog(catalog);
  ASSERT_TRUE(written.ok) << written.error;
  // A round trip alone would also pass if the writer and the reader agreed on a wrong form, so the
  // flag, obsolete and reference markers are checked in the text itself.
  EXPECT_THAT(written.bytes, HasSubstr("#, fuzzy\n"));
  EXPECT_THAT(written.bytes, HasSubstr("#~ msgid \"Gone\"\n"));
  EXPECT_THAT(written.bytes, HasSubstr("#: FAYE1.DOG:1\n"));

  const PoReadResult read = ReadPoCatalog(written.bytes);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.catalog.header, catalog.header);
  ASSERT_EQ(read.catalog.entries.size(), 3u);
  EXPECT_EQ(read.catalog.entries[0], plain);
  EXPECT_EQ(read.catalog.entries[1], fuzzy);
  // The obsolete entry is compared only by its id and its flag, not as a whole like the other two.
  EXPECT_EQ(read.catalog.entries[2].id, "Gone");
  EXPECT_TRUE(read.catalog.entries[2].obsolete);
}

TEST(PoCatalog, ParseErrorsAreReportedWithTheirLines) {
  struct Case {
    const char* name;
    std::string body;
    std::size_t line;
    const char* text;
  };
  const Case cases[] = {
      {"no msgstr", "msgctxt \"1\"\nmsgid \"a\"\n\nmsgctxt \"2\"\nmsgid \"b\"\nmsgstr \"\"\n", 7,
       "missing"},
      {"bad keyword", "msgctxt \"1\"\nmsgid \"a\"\nmsgstrr \"x\"\n", 8, ""},
      {"duplicate",
       "msgctxt \"1\"\nmsgid \"a\"\nmsgstr \"\"\n\nmsgctxt \"1\"\nmsgid \"a\"\n"
       "msgstr \"b\"\n",
       11, "duplicate"},
      {"not utf-8", "msgctxt \"1\"\nmsgid \"a\xFF\"\nmsgstr \"\"\n", 7, "multibyte"},
      {"unterminated", "msgctxt \"1\"\nmsgid \"a\nmsgstr \"\"\n", 8, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PoReadResult read = ReadPoCatalog(std::string(kHeader) + c.body);
    EXPECT_FALSE(read.ok);
    ASSERT_FALSE(read.errors.empty());
    EXPECT_EQ(read.errors.front().line, c.line);
    EXPECT_THAT(read.errors.front().text, HasSubstr(c.text));
  }
}

TEST(PoCatalog, AnythingElseIsNotACatalogButNeverAFailureToReturn) {
  // The zero bytes need the length given, or the string would end before the first. The last input
  // is only a header, which does not count as an entry.
  const std::string inputs[] = {"",
                                "\n",
                                "hello",
                                std::string("\0\0\0", 3),
                                "msgid",
                                "#~ msgid \"a\"",
                                "msgid \"\"\nmsgstr \"\"\n"};
  for (const std::string& input : inputs) {
    const PoReadResult read = ReadPoCatalog(input);
    EXPECT_TRUE(read.catalog.entries.empty());
    // Whether such input is accepted is left open here, but an accepted file must carry no errors.
    if (read.ok) {
      EXPECT_TRUE(read.errors.empty());
    }
  }
  EXPECT_TRUE(ReadPoCatalog("").ok);  // an empty file is an empty catalog
}

TEST(PoCatalog, FilesOfOtherDomainsAndOversizedFilesAreRefused) {
  const PoReadResult domain =
      ReadPoCatalog(std::string(kHeader) + "domain \"other\"\nmsgid \"a\"\nmsgstr \"b\"\n");
  EXPECT_FALSE(domain.ok);
  ASSERT_FALSE(domain.errors.empty());
  EXPECT_THAT(domain.errors.back().text, HasSubstr("\"other\""));

  // The file is a single long comment, so nothing but its size, one byte over the limit, is a
  // reason to refuse it.
  const PoReadResult large = ReadPoCatalog(std::string(kMaxPoFileSize + 1, '#'));
  EXPECT_FALSE(large.ok);
  ASSERT_EQ(large.errors.size(), 1u);
  EXPECT_THAT(large.errors[0].text, HasSubstr("MiB"));
}

// The parser's memory grows with the number of entries whatever their size, so a file of more
// entries than a dialogue file could need is refused before it is parsed. The word "msgid" in a
// comment is not an entry.
TEST(PoCatalog, FilesOfMoreEntriesThanAnyDialogueFileAreRefusedBeforeParsing) {
  // count entries, each line starting with prefix and ending with end.
  const auto entries = [](std::size_t count, const std::string& prefix, const std::string& end) {
    std::string text(kHeader);
    for (std::size_t i = 0; i < count; ++i) {
      // The running number as context keeps entries with the same id apart; otherwise they would
      // be duplicates and the largest accepted file would fail. A space as end puts everything on
      // one line, so counting lines would not be enough.
      text += prefix + "msgctxt \"" + std::to_string(i) + "\"" + end + prefix + "msgid \"a\"" +
              end + prefix + "msgstr \"\"" + end;
    }
    return text;
  };
  // Holds one "msgid" more than the limit, so a count that looked into comments would refuse a
  // file with a single entry.
  std::string words;
  for (std::size_t i = 0; i <= kMaxPoEntries; ++i) words += "msgid ";
  const struct {
    const char* name;
    std::string po;
    bool refused;
  } cases[] = {
      {"one entry too many", entries(kMaxPoEntries + 1, "", "\n"), true},
      {"obsolete entries count too", entries(kMaxPoEntries + 1, "#~ ", "\n"), true},
      {"all on one line", entries(kMaxPoEntries + 1, "", " "), true},
      {"the word in comments",
       std::string(kHeader) + "# " + words + "\n#. " + words + "\nmsgid \"a\"\nmsgstr \"\"\n",
       false},
      {"as many as a file may hold", entries(kMaxPoEntries, "", "\n"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PoReadResult read = ReadPoCatalog(c.po);
    EXPECT_EQ(read.ok, !c.refused);
    if (c.refused) {
      ASSERT_EQ(read.errors.size(), 1u);
      EXPECT_THAT(read.errors[0].text, HasSubstr("more entries than any PO file"));
      EXPECT_TRUE(read.catalog.entries.empty());
    } else {
      EXPECT_FALSE(read.catalog.entries.empty());
    }
  }
}

TEST(PoCatalog, TextThatAPoFileCannotHoldIsRefusedBeforeWriting) {
  // The library would stop the whole program on text that is not UTF-8.
  struct Case {
    const char* name;
    PoEntry entry;
  };
  // Each entry has one fault: FF occurs nowhere in UTF-8, a zero byte sits inside the translation,
  // a plural is set, and C3 begins a two-byte letter that never ends. The header is checked
  // separately below.
  PoEntry not_utf8;
  not_utf8.id = "a\xFF";
  PoEntry zero;
  zero.id = "a";
  zero.translation = std::string("b\0c", 3);
  PoEntry plural;
  plural.id = "a";
  plural.has_plural = true;
  PoEntry bad_comment;
  bad_comment.id = "a";
  bad_comment.extracted_comments = "\xC3";
  for (const PoEntry& entry : {not_utf8, zero, plural, bad_comment}) {
    PoCatalog catalog;
    catalog.entries = {entry};
    const PoWriteResult written = WritePoCatalog(catalog);
    EXPECT_FALSE(written.ok);
    EXPECT_FALSE(written.error.empty());
  }
  PoCatalog bad_header;
  bad_header.header = "Language: \xE9\n";
  EXPECT_FALSE(WritePoCatalog(bad_header).ok);
}

// A field that is present but empty gives an empty string, while a missing one gives no value. A
// header with a zero byte gives no value even for a field that starts before it; the length of 14
// keeps the bytes after the zero.
TEST(PoCatalog, HeaderFields) {
  const std::string header = "Language: el\nX-Pemo-Code-Page: 1253\nX-Empty: \n";
  EXPECT_EQ(PoHeaderField(header, "Language"), "el");
  EXPECT_EQ(PoHeaderField(header, "X-Pemo-Code-Page"), "1253");
  EXPECT_EQ(PoHeaderField(header, "X-Empty"), "");
  EXPECT_FALSE(PoHeaderField(header, "X-Pemo-Dialogue-File").has_value());
  EXPECT_FALSE(PoHeaderField(std::string("Language: e\0l\n", 14), "Language").has_value());
}

}  // namespace
}  // namespace pemo
