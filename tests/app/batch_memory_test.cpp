// pemo-batch memory, repeats and glossary on projects our generator makes, and what status,
// build, check and apply say of the glossary and the messages to review.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "batch_command_test.h"
#include "batch_commands.h"
#include "memory/tmx_reader.h"
#include "project/project_model.h"
#include "tools/archive_builder/archive_builder.h"

namespace pemo::batch {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Gives each test an archive that holds repeated messages; projects are then made from it under
// folder names the test chooses. Run leaves the streams of the latest command in out_ and err_, so
// a test has to look at them before its next Run, which the helper that makes a project also
// calls.
class MemoryCommands : public BatchCommandTest {
 protected:
  MemoryCommands() { archive_ = Write("game.1c", BuildArchive(RepeatsArchiveSpec()).bytes); }

  // A failed ASSERT here leaves this helper, not the test that called it, so the test goes on and
  // its later checks fail as well.
  void NewProject(const std::string& folder) {
    ASSERT_EQ(Run({"project", "new", archive_, Path(folder), "--language", "fr"}), kExitOk) << err_;
  }
  // The project "fr" with some work: FAYE1.DOG's first and third messages, SMUG2.DOG's first
  // ("*05Hello again.") and a cutscene sentence translated.
  void TranslatedProject() {
    // The project has to exist first, as SetLine edits translation files that its creation wrote.
    // The other copies of "*05Hello again." are left alone on purpose: they are what repeats finds
    // to fill.
    NewProject("fr");
    SetLine("fr/FAYE1.tmf", 1, "*01Bonjour. C'est la capitainerie ?");
    SetLine("fr/FAYE1.tmf", 3, "*03Merci pour rien.");
    SetLine("fr/SMUG2.tmf", 1, "*05Rebonjour.");
    SetLine("fr/C1A.tmf", 1, "*31Attention, le temple !");
  }
  // Every message of the project by entry and number: its original and its translation.
  std::map<std::string, std::pair<std::string, std::string>> Messages(const std::string& folder) {
    // Keys look like "FAYE1.DOG:1", the form in which the commands print places. The project is
    // opened anew on each call, so the map shows what is on disk at that moment, not what an
    // earlier call saw.
    std::map<std::string, std::pair<std::string, std::string>> messages;
    ProjectModelResult opened = ProjectModel::Open(Path(folder));
    EXPECT_TRUE(opened.ok()) << opened.error;
    // The expectation above does not stop the function, and the model must not be used after a
    // failed open, so an empty map is returned.
    if (!opened.ok()) return messages;
    for (const TranslationTable& table : opened.model->Tables()) {
      for (const TranslatedMessage& message : table.messages) {
        messages[table.entry + ":" + std::to_string(message.number)] = {message.original,
                                                                        message.translation};
      }
    }
    return messages;
  }

  std::string archive_;
};

// A memory exported as TMX and imported gives an empty project exactly the translations of its
// messages whose originals it holds, every one marked to review; nothing else changes.
TEST_F(MemoryCommands, AnImportedExportFillsExactlyTheMatchingMessagesOfAnEmptyProject) {
  TranslatedProject();
  ASSERT_EQ(Run({"memory", "export", Path("fr"), Path("fr.tmx")}), kExitOk) << err_;
  EXPECT_EQ(out_, "wrote " + Path("fr.tmx") + ": 4 pairs of the project " + Path("fr") + "\n");
  ASSERT_EQ(Run({"memory", "import", Path("fr.tmx"), "--memory", Path("memory.sqlite")}), kExitOk)
      << err_;
  EXPECT_EQ(out_, "added 4 pairs to " + Path("memory.sqlite") +
                      " (0 known already, 0 older translations replaced)\n");

  NewProject("empty");
  // Taken before the fill, so that messages without a match can be compared with their state in
  // the untouched project.
  const auto before = Messages("empty");
  std::map<std::string, std::string> translated;  // original: translation
  for (const auto& [place, message] : Messages("fr")) {
    // A new project holds each original as its own translation, so a message counts as translated
    // only where the two differ.
    if (message.second != message.first) translated[message.first] = message.second;
  }
  // Four originals: two of FAYE1, one of SMUG2 and one of C1A. The map is keyed by original, so
  // two translations of one text would have collapsed into a single entry and made this smaller.
  ASSERT_EQ(translated.size(), 4u);
  ASSERT_EQ(Run({"memory", "fill", Path("empty"), "--memory", Path("memory.sqlite")}), kExitOk)
      << err_;
  EXPECT_EQ(err_, "");
  int filled = 0;
  for (const auto& [place, message] : Messages("empty")) {
    SCOPED_TRACE(place);
    const auto found = translated.find(message.first);
    if (found == translated.end()) {
      EXPECT_EQ(message, before.at(place));
    } else {
      EXPECT_EQ(message.second, found->second);
      ++filled;
    }
  }
  // FAYE1's two, FAYE2's repeat of FAYE1's first, the three "*05Hello again." (FAYE2's and
  // SMUG2's two) and the sentence.
  EXPECT_EQ(filled, 7);
  // Messages reads the project without a command, so out_ still holds what the fill printed.
  EXPECT_THAT(out_,
              HasSubstr("entry\tmessage\tfrom\ttranslation\nC1A.CUT\t1\tC1A.CUT:1\t*31Attention, "
                        "le temple !\n"));
  EXPECT_THAT(out_,
              HasSubstr("\nFAYE2.DOG\t1\tFAYE1.DOG:1\t*01Bonjour. C'est la capitainerie ?\n"));
  EXPECT_THAT(out_, HasSubstr("filled 7 messages in 4 translation files, marked to review in " +
                              Path("empty/pemo-review.tsv") + "\n"));
  ASSERT_EQ(Run({"status", Path("empty")}), kExitOk) << err_;
  // The marks per file, 1 + 2 + 2 + 2, add up to the seven messages that were filled.
  EXPECT_THAT(out_, HasSubstr("\nfile\tto review\nC1A.tmf\t1\nFAYE1.tmf\t2\nFAYE2.tmf\t2\n"
                              "SMUG2.tmf\t2\ntotal\t7\n"));
  // Filled once, nothing is left to fill.
  ASSERT_EQ(Run({"memory", "fill", Path("empty"), "--memory", Path("memory.sqlite")}), kExitOk);
  EXPECT_THAT(out_, HasSubstr("nothing to fill\n"));
}

TEST_F(MemoryCommands, ImportTakesEachPairOnceAndTheMemoryExportsWhatItHolds) {
  TranslatedProject();
  ASSERT_EQ(Run({"memory", "export", Path("fr"), Path("fr.tmx")}), kExitOk) << err_;
  const std::string memory = Path("memory.sqlite");
  ASSERT_EQ(Run({"memory", "import", Path("fr.tmx"), "--memory", memory}), kExitOk) << err_;
  ASSERT_EQ(Run({"memory", "import", Path("fr.tmx"), "--memory", memory}), kExitOk) << err_;
  // The second import finds its four pairs in the memory already. It neither adds them twice nor
  // counts them as replacing older translations.
  EXPECT_EQ(out_,
            "added 0 pairs to " + memory + " (4 known already, 0 older translations replaced)\n");
  // With --memory the single path is the output and the pairs come from the memory; with a project
  // folder in front they come from the project.
  ASSERT_EQ(Run({"memory", "export", Path("back.tmx"), "--memory", memory}), kExitOk) << err_;
  EXPECT_EQ(out_, "wrote " + Path("back.tmx") + ": 4 pairs of the memory " + memory + "\n");
  const TmxReadResult exported = ReadTmx(Read(Path("fr.tmx")), "fr.tmx");
  const TmxReadResult back = ReadTmx(Read(Path("back.tmx")), "back.tmx");
  ASSERT_FALSE(exported.error);
  ASSERT_FALSE(back.error);
  // Compares the pairs that were read, not the bytes, so the two files may differ elsewhere. The
  // order of the pairs has to be the same as well.
  EXPECT_EQ(back.pairs, exported.pairs);
  ASSERT_EQ(exported.pairs.size(), 4u);
  EXPECT_EQ(exported.pairs[0].language, "fr");

  // A unit without English text is passed over, and said so.
  Write("other.tmx",
        "<tmx version=\"1.4\"><header srclang=\"de\"/><body>"
        "<tu><tuv xml:lang=\"de\"><seg>Hallo</seg></tuv><tuv xml:lang=\"fr\"><seg>Salut</seg>"
        "</tuv></tu></body></tmx>");
  // The file itself is well-formed, yet a unit passed over makes the import exit as failed.
  EXPECT_EQ(Run({"memory", "import", Path("other.tmx"), "--memory", memory}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("other.tmx: 1 translation unit has no English text"));
}

TEST_F(MemoryCommands, NameWhatIsWrongAndWriteNothingOverTheirInputs) {
  TranslatedProject();
  // Kept to show at the end that the attempt to export over this translation file left it as it
  // was.
  const std::string faye = Read(Path("fr/FAYE1.tmf"));
  Write("notes.txt", "my notes");
  Write("bad.tmx", "<tmx version=\"1.4\"><body>");
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string error;
  };
  // Each case gives the arguments, the exit code and a part of the message. Wrong usage, missing
  // files and outputs that would overwrite an input exit with kExitUsage; inputs that open but
  // cannot be read as what they should be exit with kExitFailed. The misspelt --memroy comes with
  // the damaged bad.tmx, so its code shows that options are checked before the input is read.
  const Case cases[] = {
      {{"memory"}, kExitUsage, "usage: pemo-batch memory export DIR OUT.tmx"},
      {{"memory", "forget"}, kExitUsage, "unknown memory command 'forget'"},
      {{"memory", "export"}, kExitUsage, "missing OUT.tmx"},
      {{"memory", "export", Path("fr"), Path("a.tmx"), Path("b.tmx")},
       kExitUsage,
       "extra argument"},
      {{"memory", "export", Path("fr"), Path("a.tmx"), "--memory", Path("m.sqlite")},
       kExitUsage,
       "--memory is not taken with a project"},
      {{"memory", "export", Path("fr"), Path("fr/FAYE1.tmf")},
       kExitUsage,
       "fr/FAYE1.tmf: is a file of the project; nothing written"},
      {{"memory", "export", Path("fr"), archive_}, kExitUsage, "is a file of the project"},
      {{"memory", "export", Path("none"), Path("a.tmx")}, kExitUsage, "none"},
      {{"memory", "export", Path("a.tmx"), "--memory", Path("none.sqlite")},
       kExitUsage,
       "none.sqlite: no translation memory there yet; pemo-batch memory import adds pairs to it"},
      {{"memory", "export", Path("notes.txt"), "--memory", Path("notes.txt")},
       kExitUsage,
       "is the memory itself; nothing written"},
      {{"memory", "import", Path("none.tmx"), "--memory", Path("m.sqlite")},
       kExitUsage,
       "none.tmx: cannot open"},
      {{"memory", "import", Path("bad.tmx"), "--memory", Path("m.sqlite")}, kExitFailed, "bad.tmx"},
      {{"memory", "import", Path("bad.tmx"), "--memory", Path("m.sqlite"), "--memroy"},
       kExitUsage,
       "unknown option '--memroy'"},
      {{"memory", "fill", Path("fr"), "--memory", Path("none.sqlite")},
       kExitUsage,
       "no translation memory there yet"},
      {{"memory", "fill", Path("fr"), "--memory", Path("notes.txt")}, kExitFailed, "notes.txt"},
      {{"memory", "fill", "--memory", Path("m.sqlite")}, kExitUsage, "missing DIR"},
      {{"repeats"}, kExitUsage, "usage: pemo-batch repeats DIR [--fill]"},
      {{"repeats", Path("none")}, kExitUsage, "none"},
      {{"glossary", Path("fr"), Path("fr")}, kExitUsage, "extra argument"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(Run(c.args), c.code);
    EXPECT_THAT(err_, HasSubstr(c.error));
  }
  EXPECT_EQ(Run({"memory", "fill", "--help"}), kExitOk);
  EXPECT_THAT(out_, HasSubstr("pemo-batch memory fill DIR [--memory FILE]\n"));
  EXPECT_EQ(Run({"memory", "--help"}), kExitOk);
  EXPECT_THAT(out_, HasSubstr("usage: pemo-batch memory import IN.tmx [--memory FILE]\n"));
  // Checked once after the whole table, so these cover each case together. A failed import leaves
  // no new memory file behind, and asking for a memory that does not exist does not create it.
  EXPECT_EQ(Read(Path("fr/FAYE1.tmf")), faye);
  EXPECT_EQ(Read(Path("notes.txt")), "my notes");
  EXPECT_FALSE(fs::exists(Path("a.tmx")));
  EXPECT_FALSE(fs::exists(Path("m.sqlite")));
  EXPECT_FALSE(fs::exists(Path("none.sqlite")));
}

// Repeats listed, then filled and marked; status counts the marks, which end as the translator
// edits, and lists the originals then translated two ways, with their places.
TEST_F(MemoryCommands, RepeatsAreListedThenFilledAndStatusFollowsTheirReview) {
  TranslatedProject();
  const std::string faye2 = Read(Path("fr/FAYE2.tmf"));
  ASSERT_EQ(Run({"repeats", Path("fr")}), kExitOk) << err_;
  EXPECT_EQ(out_,
            "entry\tmessage\tfrom\ttranslation\n"
            "FAYE2.DOG\t1\tFAYE1.DOG:1\t*01Bonjour. C'est la capitainerie ?\n"
            "FAYE2.DOG\t2\tSMUG2.DOG:1\t*05Rebonjour.\n"
            "SMUG2.DOG\t4\tSMUG2.DOG:1\t*05Rebonjour.\n"
            "3 messages to fill in 2 translation files; --fill fills them, marked to review\n");
  // Without --fill the command just lists: the translation file keeps its bytes and no review file
  // appears.
  EXPECT_EQ(Read(Path("fr/FAYE2.tmf")), faye2);
  EXPECT_FALSE(fs::exists(Path("fr/pemo-review.tsv")));

  ASSERT_EQ(Run({"repeats", Path("fr"), "--fill"}), kExitOk) << err_;
  EXPECT_THAT(out_, HasSubstr("wrote " + Path("fr/FAYE2.tmf") +
                              ": 2 messages filled, marked to review\nwrote " +
                              Path("fr/SMUG2.tmf") + ": 1 message filled, marked to review\n"));
  ASSERT_EQ(Run({"status", Path("fr")}), kExitOk) << err_;
  EXPECT_THAT(out_, HasSubstr("\n\nfile\tto review\nFAYE2.tmf\t2\nSMUG2.tmf\t1\ntotal\t3\n"));
  // The three copies now have the same translation as the message they were filled from, so no
  // original is translated in two ways yet.
  EXPECT_THAT(out_, Not(HasSubstr("original\ttranslation\tplaces")));
  EXPECT_THAT(err_, Not(HasSubstr("pemo-review.tsv")));
  EXPECT_THAT(err_, Not(HasSubstr("glossary.tsv")));

  // Changing a filled message has two effects that the next status shows: its mark ends, which
  // takes the total from 3 to 2, and "*05Hello again." now has two translations, which are listed
  // with their places.
  SetLine("fr/SMUG2.tmf", 4, "*05Te revoila.");
  int code = Run({"status", Path("fr")});
  EXPECT_EQ(code, kExitOk);
  // Both streams are joined, so the comparison with the folder form further down covers warnings
  // as well as tables.
  const std::string status = out_ + err_;
  EXPECT_THAT(out_, HasSubstr("\nfile\tto review\nFAYE2.tmf\t2\ntotal\t2\n"));
  EXPECT_THAT(out_, HasSubstr("\n\noriginal\ttranslation\tplaces\n"
                              "*05Hello again.\t*05Rebonjour.\tFAYE2.DOG:2, SMUG2.DOG:1\n"
                              "*05Hello again.\t*05Te revoila.\tSMUG2.DOG:4\n"));
  // The folder form over the project's folder says the same.
  code = Run({"status", archive_, Path("fr"), "--language", "fr"});
  EXPECT_EQ(out_ + err_, status);

  // A review file that cannot be read is named; nothing is filled over it.
  Write("fr/pemo-review.tsv", "entry\tmessage\toriginal\ttranslation\nFAYE2.DOG\t1\n");
  // The second line of the review file holds 2 fields where 4 are needed. Status exits as failed
  // and says that it counts no marks.
  EXPECT_EQ(Run({"status", Path("fr")}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("pemo-batch: " + Path("fr/pemo-review.tsv") +
                              ": 2 fields; a line holds an entry, a message number, the original "
                              "and the translation, separated by tabs (line 2); no message is "
                              "counted to review\n"));
  // Blanks a repeated message so that the fill has work to refuse. Without it there might be
  // nothing to fill, and the refusal would not be reached.
  SetLine("fr/FAYE2.tmf", 1, "");
  EXPECT_EQ(Run({"repeats", Path("fr"), "--fill"}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("nothing filled, so that no mark in it is lost"));
  // The number is followed directly by the line's end: the message is still blank, so nothing was
  // filled.
  EXPECT_THAT(Read(Path("fr/FAYE2.tmf")), HasSubstr("\r\n001 \r\n"));
}

// The glossary's missing terms are warnings wherever the checks print theirs; the glossary
// command lists the terms, how often they stand in the originals and every message that misses
// one.
TEST_F(MemoryCommands, TheGlossarysMissingTermsAreWarnedOfWhereverWarningsGo) {
  NewProject("fr");
  std::string glossary = Read(Path("fr/glossary.tsv"));
  const std::string seeded = "\nFaye Russell\t\tcharacter\n";
  // Stops the test if the new project's glossary lacks this line; the replace below would
  // otherwise start at npos and throw.
  ASSERT_THAT(glossary, HasSubstr(seeded));
  // The letter e is written as \x65 because a hex escape takes in as many hex digits as follow it,
  // and a plain e after \xAF would become part of the number.
  glossary.replace(glossary.find(seeded), seeded.size(),
                   "\nFaye Russell\tFa\xC3\xAF\x65 Roussel\tcharacter\n");
  Write("fr/glossary.tsv", glossary);
  SetLine("fr/FAYE2.tmf", 4, "*26Faye Russell, c'est vous? Rebonjour.");
  // Here the name has the single byte 0x8B where the UTF-8 glossary has two bytes. The check has
  // to compare letters and not bytes, or this message would be warned of too.
  SetLine("fr/FAYE2.tmf", 6, "*07La pilote, Fa\x8B\x65 Roussel.");
  // The text as check prints it, starting with the message number. Status and build put the
  // translation file's name in front, since they go through more than one file.
  const std::string warning =
      "4: warning: the glossary translates \"Faye Russell\" as \"Fa\xC3\xAF\x65 Roussel\", "
      "which the translation lacks\n";

  ASSERT_EQ(Run({"status", Path("fr")}), kExitOk) << err_;
  EXPECT_THAT(err_, HasSubstr("FAYE2.tmf: " + warning));
  EXPECT_THAT(err_, Not(HasSubstr("6: warning")));
  ASSERT_EQ(Run({"build", Path("fr"), Path("fr.1c")}), kExitOk) << err_;
  EXPECT_THAT(err_, HasSubstr("FAYE2.tmf: " + warning));
  for (const ArchiveFile& file : RepeatsArchiveSpec().files) {
    if (file.name == "FAYE2.DOG") Write("FAYE2.DOG", file.bytes);
  }
  // Check is given just a dialogue file and a translation file, yet it applies the glossary of the
  // project folder that the translation file lies in. A warning is no problem: the count stays 0
  // and the exit code is a success.
  EXPECT_EQ(Run({"check", Path("FAYE2.DOG"), Path("fr/FAYE2.tmf")}), kExitOk);
  EXPECT_EQ(err_, warning);
  EXPECT_EQ(out_, "6 messages, 0 problems\n");

  // Unlike status, build and check, this command exits as failed when a message misses a term.
  EXPECT_EQ(Run({"glossary", Path("fr")}), kExitFailed);
  EXPECT_THAT(
      out_, HasSubstr("term\ttranslation\tnote\tmessages\tmissed\nAnderson\t\tcharacter\t0\t0\n"));
  // The last two numbers: the term stands in 2 originals and 1 translation misses it, which is
  // message 4.
  EXPECT_THAT(out_, HasSubstr("\nFaye Russell\tFa\xC3\xAF\x65 Roussel\tcharacter\t2\t1\n"));
  EXPECT_THAT(out_, HasSubstr("\n\nentry\tmessage\tterm\ttranslation\n"
                              "FAYE2.DOG\t4\tFaye Russell\tFa\xC3\xAF\x65 Roussel\n"));

  // A glossary that cannot be read: said, and nothing built without its checks.
  Write("fr/glossary.tsv", "Faye\tFaïe\n");
  // A damaged glossary stops build, check and the glossary command, and build leaves no archive
  // behind. A glossary that is not there is different: below, status still succeeds without one.
  EXPECT_EQ(Run({"build", Path("fr"), Path("damaged.1c")}), kExitFailed);
  EXPECT_THAT(err_, HasSubstr("pemo-batch: " + Path("fr/glossary.tsv") +
                              ": the first line is to name the columns term, translation and "
                              "note, separated by tabs (line 1); its terms are not checked\n"));
  EXPECT_FALSE(fs::exists(Path("damaged.1c")));
  EXPECT_EQ(Run({"check", Path("FAYE2.DOG"), Path("fr/FAYE2.tmf")}), kExitFailed);
  EXPECT_EQ(Run({"glossary", Path("fr")}), kExitFailed);
  fs::remove(Path("fr/glossary.tsv"));
  EXPECT_EQ(Run({"glossary", Path("fr")}), kExitUsage);
  EXPECT_THAT(err_, HasSubstr("the project has no glossary"));
  EXPECT_EQ(Run({"status", Path("fr")}), kExitOk);
}

}  // namespace
}  // namespace pemo::batch
