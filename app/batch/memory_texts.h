// The command line's texts for the translation memory, the repeats, the glossary and the messages
// to review (the commands memory, repeats and glossary, and what build, status, check and apply
// say of the glossary and the marks), kept together.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "files/file_error.h"
#include "memory/translation_table.h"
#include "text/code_pages.h"

namespace pemo::batch::texts {

inline constexpr std::string_view kMemoryUsage =
    "usage: pemo-batch memory export DIR OUT.tmx\n"
    "       pemo-batch memory export OUT.tmx [--memory FILE]\n"
    "       pemo-batch memory import IN.tmx [--memory FILE]\n"
    "       pemo-batch memory fill DIR [--memory FILE]\n";
inline constexpr std::string_view kRepeatsUsage = "usage: pemo-batch repeats DIR [--fill]\n";
inline constexpr std::string_view kGlossaryUsage = "usage: pemo-batch glossary DIR\n";

// The help's lines of each form.
inline constexpr std::string_view kMemoryExportProjectArguments = "export DIR OUT.tmx";
inline constexpr std::string_view kMemoryExportProjectSummary =
    "write the pairs (original and translation) of every translated message of the project in "
    "DIR to a TMX 1.4b file for translators' other tools";
inline constexpr std::string_view kMemoryExportArguments = "export OUT.tmx [--memory FILE]";
inline constexpr std::string_view kMemoryExportSummary =
    "write every pair of the translation memory (the user's, or FILE) to a TMX file";
inline constexpr std::string_view kMemoryImportArguments = "import IN.tmx [--memory FILE]";
inline constexpr std::string_view kMemoryImportSummary =
    "add the pairs of a TMX file to the translation memory (the user's, or FILE)";
inline constexpr std::string_view kMemoryFillArguments = "fill DIR [--memory FILE]";
inline constexpr std::string_view kMemoryFillSummary =
    "give every blank or unchanged message of the project whose original the memory holds "
    "exactly its translation there, marked \"to review\"";
inline constexpr std::string_view kRepeatsArguments = "DIR [--fill]";
inline constexpr std::string_view kRepeatsSummary =
    "list every blank or unchanged message of the project whose original a translated message "
    "also has, with that translation; --fill gives it to them, marked \"to review\"";
inline constexpr std::string_view kGlossaryArguments = "DIR";
inline constexpr std::string_view kGlossarySummary =
    "list the project's glossary (glossary.tsv: term, translation, note) and every translated "
    "message whose original holds a term and whose translation lacks the term's translation";

inline constexpr std::string_view kNothingToFill = "nothing to fill\n";
inline constexpr std::string_view kRepeatsHow = "--fill fills them, marked to review";
inline constexpr std::string_view kProjectPairs = "the project";

// Table headers.
inline constexpr std::string_view kFillsHeader = "entry\tmessage\tfrom\ttranslation\n";
inline constexpr std::string_view kToReviewHeader = "file\tto review\n";
inline constexpr std::string_view kDifferentHeader = "original\ttranslation\tplaces\n";
inline constexpr std::string_view kGlossaryHeader = "term\ttranslation\tnote\tmessages\tmissed\n";
inline constexpr std::string_view kMissedHeader = "entry\tmessage\tterm\ttranslation\n";

// A message's bytes, drawn with the font of page, as a cell of the tables these commands print:
// UTF-8, written as the project's own tab-separated files write a text (a backslash, a tab, CR
// and LF as \\, \t, \r and \n).
std::string TextCell(std::string_view bytes, CodePage page);
// A UTF-8 text of a file (a glossary term) as a cell.
std::string Utf8Cell(std::string_view text);

// "FAYE1.DOG:3", or "the memory" for a pair whose place the memory does not know.
std::string PlaceText(const MessagePlace& place);

// "pemo-batch: DIR/glossary.tsv: REASON (line N); its terms are not checked"
std::string GlossaryUnreadLine(const FileError& error);
// "pemo-batch: DIR/glossary.tsv: the project has no glossary; ..."
std::string NoGlossaryLine(const std::string& path);
// "pemo-batch: DIR/pemo-review.tsv: REASON (line N); no message is counted to review"
std::string ReviewUnreadLine(const FileError& error);

// "pemo-batch: DIR/pemo-review.tsv: REASON (line N); nothing filled, so that no mark in it is
// lost"
std::string NothingFilledLine(const FileError& error);
// "pemo-batch: FAYE2.tmf: not filled (2 messages): REASON"
std::string NotFilledLine(const std::string& file, int fills, const std::string& reason);
// "wrote PATH: 2 messages filled, marked to review"
std::string FilledFileLine(const std::string& path, int messages);
// "3 messages to fill in 2 translation files; --fill fills them, marked to review"
std::string FillsToMakeLine(std::size_t messages, std::size_t files, std::string_view how);
// "filled 3 messages in 2 translation files, marked to review in PATH"
std::string FilledLine(int messages, std::size_t files, const std::string& review_file);

// "wrote DIR/glossary.tsv: 340 terms (the game's characters and object names), to translate"
std::string SeededGlossaryLine(const std::string& path, int terms);

// What the memory commands say.
std::string IsProjectFileLine(const std::string& target);
std::string IsMemoryFileLine(const std::string& target);
std::string NoMemoryLine(const std::string& path);
std::string ExportedLine(const std::string& target, std::size_t pairs, std::string_view from);
std::string LeftOutOfExportLine(const MessagePlace& place);
std::string ImportedLine(const std::string& memory, int added, int known, int replaced);
std::string UnitsWithoutOriginalLine(const std::string& tmx, int units);
std::string CannotDrawLine(const MessagePlace& place, std::u32string_view rejected, CodePage page);

}  // namespace pemo::batch::texts
