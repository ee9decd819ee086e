// Writes the seed corpus of the PO import fuzzer, made by our own export and edited as a
// translator would: the directory is the one argument.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "po/po_export.h"
#include "tmf/tmf_reader.h"
#include "tmf_fuzz_table.h"

namespace {

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace pemo;
  if (argc != 2) {
    std::cerr << "usage: po_seed_writer DIRECTORY\n";
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    std::cerr << directory << ": " << ec.message() << "\n";
    return 2;
  }
  // A few of the fuzzer's rows keep the seeds small: the first messages, one after the first
  // empty original, and numbers from 1000 on.
  MessageTable table = TmfFuzzTable();
  std::erase_if(table.rows, [](const MessageRow& row) {
    return row.real_index > 5 && row.real_index != 1000 && row.real_index != 32767;
  });
  PoExportOptions options;
  options.creation_date = "2026-01-01 00:00+0000";
  options.language = "el";
  for (const CodePage page : kAllCodePages) {
    options.page = page;
    const PoExportResult exported = ExportDialoguePo("EXAMPLE1.DOG", table, options);
    if (!exported.ok) return 1;
    Write(directory / ("export_" + std::to_string(static_cast<int>(page)) + ".po"), exported.bytes);
  }
  const std::string header =
      "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      "\"X-Pemo-Dialogue-File: EXAMPLE1.DOG\\n\"\n\"X-Pemo-Code-Page: 1253\\n\"\n\n";
  Write(directory / "edited.po",
        header +
            "#, fuzzy\nmsgctxt \"1\"\nmsgid \"Line 1*01 of the talk\"\nmsgstr \"Γραμμή*01\"\n\n"
            "msgctxt \"2\"\nmsgid \"Line 2*01 of the talk\"\nmsgstr \"Γ\\n;*01\"\n\n"
            "msgctxt \"3\"\nmsgid \"Line 3*01 of the talk\"\nmsgstr \"ž\\u201C*01\"\n\n"
            "msgctxt \"99999\"\nmsgid \"x\"\nmsgstr \"y\"\n\n"
            "msgid \"no context\"\nmsgstr \"z\"\n\n"
            "msgctxt \"4\"\nmsgid \"Line 4*01 of the talk\"\nmsgid_plural \"p\"\n"
            "msgstr[0] \"a\"\nmsgstr[1] \"b\"\n\n"
            "#~ msgctxt \"5\"\n#~ msgid \"Line 5*01 of the talk\"\n#~ msgstr \"old\"\n");
  Write(directory / "other_charset.po",
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-7\\n\"\n");
  Write(directory / "syntax.po", header + "msgctxt \"1\"\nmsgid \"a\nmsgstr \"b\"\n");
  // Translations as long as a translation file's line has room for, and a byte longer.
  const std::string longest(kMaxTmfLineLength - 4, 'x');
  const std::string entry = "msgctxt \"1\"\nmsgid \"Line 1*01 of the talk\"\nmsgstr \"";
  Write(directory / "longest_translation.po", header + entry + longest + "\"\n");
  Write(directory / "too_long_translation.po", header + entry + longest + "x\"\n");
  return 0;
}
