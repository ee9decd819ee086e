// The commands of pemo-batch, the translator's command-line tool. Each command is one function
// over its arguments and two streams, returning the exit code; the dispatcher picks it by name.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pemo::batch {

// Exit codes shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // the input is wrong or was read only in part
inline constexpr int kExitUsage = 2;   // wrong arguments, or a file that cannot be opened

using CommandFunction = int (*)(const std::vector<std::string>& args, std::ostream& out,
                                std::ostream& err);

struct Command {
  std::string_view name;
  std::string_view arguments;  // as shown in the usage line, e.g. "FILE.DOG"
  std::string_view summary;
  CommandFunction run;
};

// Every command, in the order the help lists them. Add a command by writing its function in a
// file of its own and adding it here.
std::span<const Command> Commands();

// `args` are the arguments after the program name. Handles --help and wrong arguments.
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// pemo-batch list FILE.DOG: the message table as tab-separated values.
int ListCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// pemo-batch extract FILE.DOG OUT.tmf: the original messages as a translation file.
int ExtractCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// pemo-batch apply FILE.DOG IN.tmf OUT.DOG [--keep-original] [--force] [--language L |
// --code-page N]: merges, checks and, when nothing is blank or too long (and nothing invalid,
// unless forced), writes the new file. Bytes the game's font draws nothing for are warned of.
int ApplyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// pemo-batch check FILE.DOG IN.tmf [--keep-original] [--language L | --code-page N]: the checks
// and warnings of apply, nothing written.
int CheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// pemo-batch text extract ARCHIVE OUTDIR: one translation file per entry of the game's other
// text (QUEEN2.tmf, C70D.tmf, CREDIT1.tmf), the originals filled in.
int TextCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// pemo-batch archive list|extract|pack ...: the game's data archive (see batch_archive.cpp).
int ArchiveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// pemo-batch project new ARCHIVE DIR --language L: a translation project of the whole game.
int ProjectCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// pemo-batch build ARCHIVE TMFDIR OUT [--keep-original] [--force]: every translation file of
// TMFDIR applied to its file of the archive as apply does it; OUT written only when all pass.
// build DIR OUT: the same for a project.
int BuildCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// pemo-batch status ARCHIVE|DOGDIR TMFDIR [--keep-original]: build's table, nothing written.
// status DIR: the same for a project.
int StatusCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// pemo-batch po export FILE.DOG OUT.po [...] and po import FILE.DOG IN.po OUT.tmf [...]: PO
// files for translation teams, out and back in as a translation file. po export DIR OUTDIR and
// po import DIR PODIR: the same for a project.
int PoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// pemo-batch letters [--language L]: the letters of a language that its game font draws, writes
// in a close form or cannot draw; without L, every language known, one line each.
int LettersCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// pemo-batch memory export DIR OUT.tmx | export OUT.tmx | import IN.tmx | fill DIR [--memory
// FILE]: the translation memory (see batch_memory.cpp).
int MemoryCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// pemo-batch repeats DIR [--fill]: a project's untranslated repeats of translated originals.
int RepeatsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// pemo-batch glossary DIR: a project's glossary and the messages that miss its terms.
int GlossaryCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// A cell as list writes it: bytes below 0x20 or above 0x7E as \xHH, a backslash as \\.
std::string EscapeCell(std::string_view cell);

}  // namespace pemo::batch
