/*
 * Turns a command line into a call of one command and returns its exit code. A constant table
 * pairs each command's name and help text with its function, and both the lookup and the help
 * output read that table, so a form added there shows up in both. RunBatch is the way in: it wraps
 * the caller's two streams in escaping ones, lets RunCommand pick and run the command on those,
 * then flushes them and passes a stream failure back. Commands therefore write to the wrapped
 * streams and not to the caller's.
 */
#include "batch_commands.h"

#include <array>
#include <ostream>

#include "batch_spell.h"
#include "batch_voice.h"
#include "escaped_output.h"
#include "memory_texts.h"

#ifndef PEMO_VERSION
#error "PEMO_VERSION is set by the build"
#endif

namespace pemo::batch {
namespace {

// One row for each form of a command, so a name may stand in several rows: the name, its
// arguments, a summary and the function to run. RunCommand runs the function of the first row with
// the name, whichever form was typed, so rows that share a name must share the function, which
// then tells its forms apart. The usage text follows the order of the rows.
constexpr std::array kCommands = {
    Command{"list", "FILE.DOG",
            "print the message table of a dialogue file as tab-separated values", &ListCommand},
    Command{"extract", "FILE.DOG OUT.tmf [--force]",
            "write the original messages to a translation file; one that is there already is "
            "kept unless --force",
            &ExtractCommand},
    Command{"apply",
            "FILE.DOG IN.tmf OUT.DOG [--keep-original] [--force] [--language L | --code-page N]",
            "check a translation file and write the new dialogue file (OUT may be FILE); warns "
            "as check does",
            &ApplyCommand},
    Command{"check", "FILE.DOG IN.tmf [--keep-original] [--language L | --code-page N]",
            "check a translation file against a dialogue file; nothing is written. Warns of "
            "bytes the game's font draws nothing for: the font of language L (en fr de it es el "
            "ru he) or of script or code page N (0-255, 437, 1252, 1253, 866, 862); by default "
            "the regular font",
            &CheckCommand},
    Command{"text", "extract ARCHIVE OUTDIR",
            "write a translation file of every strings, cutscene and credits entry of an archive",
            &TextCommand},
    Command{"archive", "list ARCHIVE [--dialogue]",
            "list the game archive's entries (name, offset, size); with --dialogue only the "
            "dialogue files, with their messages and character",
            &ArchiveCommand},
    Command{"archive", "extract ARCHIVE OUTDIR [NAME...]",
            "write the named entries, or every dialogue file, from the archive to a folder",
            &ArchiveCommand},
    Command{"archive", "pack ARCHIVE OUT FILE.DOG[=ENTRY]... [--language L]",
            "write a new archive with each file replacing the entry of its name, or ENTRY (OUT "
            "may be ARCHIVE); L (en fr de it es el ru he) sets the language letter of the header "
            "and QUEEN.JAS, else the source's is kept",
            &ArchiveCommand},
    Command{"project", "new ARCHIVE DIR --language L",
            "make a translation project of the whole game in the folder DIR (new, or holding no "
            "translation file of the archive): every dialogue file's and text entry's "
            "translation file, the originals filled in, and pemo-project.ini naming the archive "
            "and the language (en fr de it es el ru he). status, build and po take DIR in place "
            "of ARCHIVE TMFDIR",
            &ProjectCommand},
    Command{"build", "ARCHIVE TMFDIR OUT [--keep-original] [--force] [--language L]",
            "apply every translation file of a folder to its file of the archive and, when all "
            "pass, write the translated archive (OUT may be ARCHIVE); --language as for archive "
            "pack, and warnings for the font of that language",
            &BuildCommand},
    Command{"build", "DIR OUT [--keep-original] [--force]",
            "the same for the project in DIR, with its archive and language (OUT is never the "
            "project's archive)",
            &BuildCommand},
    Command{"status", "ARCHIVE|DOGDIR TMFDIR [--keep-original] [--language L] [--layout]",
            "where the translation of the whole game stands: the table of build (messages, "
            "translated, unchanged, blank, invalid, never written), the messages to review and the "
            "originals translated in more than one way, nothing written",
            &StatusCommand},
    Command{"status", "DIR [--keep-original] [--layout]",
            "the same for the project in DIR, with its archive and language", &StatusCommand},
    Command{"letters", "[--language L]",
            "which letters of language L (the game's en fr de it es el ru he, or hu pl cs pt nl "
            "sv tr uk ...) the game's font draws, which Pemo writes in a close form (Hungarian "
            "\u0151 as \u00F5) and which no font of the game draws; exit code 1 when the "
            "language cannot be written in full. Without L, every language known, one line each",
            &LettersCommand},
    Command{"po",
            "export FILE.DOG OUT.po [--tmf IN.tmf [--keep-unchanged]] [--code-page N | --script "
            "NAME] [--language LL]",
            "write a dialogue file's messages to a gettext PO file for a translation team, the "
            "originals as msgid (--tmf: the work so far as msgstr, but for messages still equal "
            "to their originals unless --keep-unchanged); the translations' letters are those of "
            "the font of --code-page, --script or --language, else the regular one",
            &PoCommand},
    Command{"po",
            "export ARCHIVE OUTDIR [--tmf TMFDIR [--keep-unchanged]] [--code-page N | --script "
            "NAME] [--language LL]",
            "the same for every dialogue file and every strings, cutscene and credits entry of the "
            "archive, one PO file each in OUTDIR, the work so far from the translation files of "
            "TMFDIR",
            &PoCommand},
    Command{"po", "export DIR OUTDIR [--keep-unchanged] [--code-page N | --script NAME]",
            "the same for the project in DIR, with its archive, translation files and language",
            &PoCommand},
    Command{"po", "import FILE.DOG IN.po OUT.tmf [--code-page N | --script NAME]",
            "read a translation team's PO file back as a translation file, checked as apply "
            "checks; the font is the one the PO file's header names, unless --code-page or "
            "--script",
            &PoCommand},
    Command{"po", "import ARCHIVE PODIR TMFDIR [--code-page N | --script NAME]",
            "the same for every PO file of PODIR, each for the file of the archive its header "
            "names, into TMFDIR",
            &PoCommand},
    Command{"po", "import DIR PODIR [--code-page N | --script NAME]",
            "the same for the project in DIR, into its translation files", &PoCommand},
    Command{"spell", "FILE.DOG IN.tmf [--language L] [--word-list FILE]",
            "print every misspelt word of the translated messages, as ENTRY:NNN: word "
            "(suggestion, ...), with the dictionary of language L (en fr de it es el ru he; "
            "English by default); the words of the word list FILE are spelt right",
            &SpellCommand},
    Command{"memory", texts::kMemoryExportProjectArguments, texts::kMemoryExportProjectSummary,
            &MemoryCommand},
    Command{"memory", texts::kMemoryExportArguments, texts::kMemoryExportSummary, &MemoryCommand},
    Command{"memory", texts::kMemoryImportArguments, texts::kMemoryImportSummary, &MemoryCommand},
    Command{"memory", texts::kMemoryFillArguments, texts::kMemoryFillSummary, &MemoryCommand},
    Command{"repeats", texts::kRepeatsArguments, texts::kRepeatsSummary, &RepeatsCommand},
    Command{"glossary", texts::kGlossaryArguments, texts::kGlossarySummary, &GlossaryCommand},
    Command{"voice", "ARCHIVE NAME [NNN] [--extract DIR]",
            "each spoken segment of a dialogue file, a cutscene or QUEEN2.JAS of the archive (or "
            "of its message, sentence or line NNN) with the clip the game plays for it and the "
            "clip's duration, or why it has none; --extract writes those clips to DIR instead, as "
            "files a player opens (060001P1.mp3)",
            &VoiceCommand},
};

// The caller picks the stream: out when help was asked for, err after a mistake, so that an error
// does not end up in output meant for another program.
void PrintUsage(std::ostream& stream) {
  stream << "usage: pemo-batch COMMAND ARGUMENTS\n"
         << "       pemo-batch --help | --version\n\n"
         << "commands:\n";
  // The summary goes on a line of its own, indented further than the command, and is not wrapped
  // here, however long it is.
  for (const Command& command : kCommands) {
    stream << "  " << command.name << ' ' << command.arguments << "\n      " << command.summary
           << '\n';
  }
}

// Handles the program's own words (help and version) before the table, so a command of the name
// "help" could not be reached. The returned code is the command's own, or kExitUsage where the
// command line is wrong.
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    PrintUsage(err);
    return kExitUsage;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    // Help takes no further word: "help build" gets the usage on err and kExitUsage, while "build
    // --help" gives the help of that command.
    if (args.size() > 1) {
      PrintUsage(err);
      return kExitUsage;
    }
    PrintUsage(out);
    return kExitOk;
  }
  if (args[0] == "--version") {
    if (args.size() > 1) {
      // Names just the first extra word and, unlike the other mistakes here, does not print the
      // whole usage after it.
      err << "pemo-batch: extra argument '" << args[1] << "'\n";
      return kExitUsage;
    }
    out << "pemo-batch " << PEMO_VERSION << '\n';
    return kExitOk;
  }
  for (const Command& command : kCommands) {
    // The first row of the name settles it, since both ways out below return.
    if (args[0] != command.name) continue;
    // The command gets its arguments without its own name; args is known not to be empty, so
    // begin() + 1 is valid.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // A command with several forms (archive) answers --help itself.
    if (rest.size() == 1 && (rest[0] == "--help" || rest[0] == "-h") &&
        command.run != &ArchiveCommand) {
      // Every form of the command (build and status also take a project).
      for (const Command& form : kCommands) {
        // Goes through the whole table again and not on from the row found, so the forms need not
        // stand next to each other. "build --help" prints two usage blocks, one for the archive
        // form and one for the project form.
        if (form.name != command.name) continue;
        out << "usage: pemo-batch " << form.name << ' ' << form.arguments << "\n  " << form.summary
            << '\n';
      }
      // The command itself is not run for --help. With a second argument beside it, rest has two
      // elements and the command gets them to judge for itself.
      return kExitOk;
    }
    return command.run(rest, out, err);
  }
  // The first character chooses the word: "--lst" is reported as an unknown option, "lst" as an
  // unknown command.
  err << "pemo-batch: unknown " << (args[0].starts_with('-') ? "option" : "command") << " '"
      << args[0] << "'\n";
  PrintUsage(err);
  return kExitUsage;
}

}  // namespace

// A view of the constant table, which lives as long as the program, so the caller may keep it.
std::span<const Command> Commands() { return kCommands; }

// Runs one command line with both outputs escaped. The caller's streams keep their own buffers;
// what comes back to them is the text and, if writing failed, the bad state. The returned code
// does not show such a failure, so the caller has to look at the streams as well.
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // The buffers are declared before the streams that point to them, so they are destroyed after
  // them.
  EscapingBuffer escaped_out(out.rdbuf());
  EscapingBuffer escaped_err(err.rdbuf());
  std::ostream out_stream(&escaped_out);
  std::ostream err_stream(&escaped_err);
  // As the streams they stand for: standard error flushed after every message, and standard
  // output before it, so that the two keep their order on a terminal.
  out_stream.flags(out.flags());
  // The flags include unitbuf, which std::cerr has set; without it the wrapped stream would not
  // flush after each output.
  err_stream.flags(err.flags());
  // Tied to the wrapped output and not to out itself, so that what the command wrote through the
  // wrapper is flushed before an error message. If err is not tied to out, the wrapped pair is
  // left untied too.
  if (err.tie() == &out) err_stream.tie(&out_stream);
  const int code = RunCommand(args, out_stream, err_stream);
  // Flushed before the states are read below, because a write error may not show until the
  // buffered text goes out.
  out_stream.flush();
  err_stream.flush();
  // A stream that failed (a full disk, a closed pipe) did not get everything.
  if (out_stream.bad()) out.setstate(std::ios::badbit);
  // The wrapped streams end with this function and their state with them, so a failure is copied
  // to the stream the caller holds.
  if (err_stream.bad()) err.setstate(std::ios::badbit);
  return code;
}

}  // namespace pemo::batch
