// Writes the seed corpus of the TMX reader fuzzer: our own export, and files in the shapes
// other tools write (older versions, inline codes, several languages, other encodings). The
// directory is the one argument.
#include <string>
#include <vector>

#include "memory/tmx_writer.h"
#include "seed_directory.h"

int main(int argc, char** argv) {
  using namespace pemo;
  using fuzz::WriteSeed;
  // Gives nothing when no directory could be had from the arguments; that exits with 2, a failed
  // export below with 1.
  const auto directory = fuzz::SeedDirectory(argc, argv, "tmx_seed_writer");
  if (!directory) return 2;
  // Between them the pairs hold message codes, a line feed, a lone carriage return, characters XML
  // must escape (& and <), non-Latin scripts, and an empty entry name with number 0.
  const std::vector<MemoryPair> pairs = {
      {"el", "*01Hello again.*02", "*01Γειά ξανά.*02", "FAYE1.DOG", 3},
      {"fr", "Two\nlines & a lone\rreturn", "Deux\nlignes <b>", "QUEEN2.JAS", 1050},
      {"ru", "Who are you?", "Кто ты?", "", 0},
      {"he", "*10Shalom", "*10שלום", "JOE.DOG", 1},
  };
  TmxWriteOptions options;
  // A constant rather than the clock's time, so the date is the same in every run.
  options.creation_date = "20260101T120000Z";
  const TmxWriteResult exported = WriteTmx(pairs, options);
  if (!exported.ok) return 1;
  WriteSeed(*directory / "export.tmx", exported.bytes);
  // The units differ on purpose: three languages with inline codes, CDATA and a negative message
  // number, then one language alone, then plain lang instead of xml:lang.
  WriteSeed(*directory / "other_tool.tmx", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE tmx SYSTEM "tmx14.dtd">
<tmx version="1.4"><header creationtool="x" creationtoolversion="1" segtype="sentence"
o-tmf="x" adminlang="en-US" srclang="*all*" datatype="plaintext"/><body>
<tu tuid="1"><note>n</note><prop type="x-pemo-message">-7</prop>
<tuv xml:lang="de-DE"><seg>Nimm <bpt i="1">&lt;b&gt;</bpt>ihn<ept i="1">&lt;/b&gt;</ept></seg></tuv>
<tuv xml:lang="EN-US"><seg>Take <ph x="1">*01</ph><hi>it</hi><![CDATA[ <now> ]]></seg></tuv>
<tuv xml:lang="fr"><seg>&#x1F600;&#13;</seg></tuv></tu>
<tu><tuv xml:lang="fr"><seg>Seul</seg></tuv></tu>
<tu><tuv lang="en"><seg>Old</seg></tuv><tuv lang="it"><seg>Vecchio</seg></tuv></tu>
</body></tmx>)");
  // The lone byte E9 is é in ISO-8859-1 but malformed as UTF-8, so the declared encoding matters.
  WriteSeed(*directory / "latin1.tmx",
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><tmx version=\"1.4\"><header/><body>"
            "<tu><tuv xml:lang=\"en\"><seg>Caf\xE9</seg></tuv><tuv xml:lang=\"fr\"><seg>Caf\xE9"
            "</seg></tuv></tu></body></tmx>");
  // The length is explicit because the text holds zero bytes: 2 for the byte order mark plus 6
  // characters of 2 make 14.
  WriteSeed(*directory / "utf16.tmx", std::string("\xFF\xFE<\0t\0m\0x\0/\0>\0", 14));
  WriteSeed(*directory / "entities.tmx",
            "<!DOCTYPE tmx [<!ENTITY a \"x\">]><tmx><body><tu><tuv xml:lang=\"en\"><seg>&a;</seg>"
            "</tuv></tu></body></tmx>");
  return 0;
}
