/*
 * Builds the texts that the memory, glossary and review commands print, and leaves the writing to
 * the caller. The functions named Line return a whole line with its line end, so callers add none;
 * PlaceText and the cell functions return pieces to put into a larger line. Lines about a problem
 * or a refusal start with "pemo-batch: ", while lines reporting work done or to be done do not.
 */
#include "memory_texts.h"

#include <sstream>

#include "batch_errors.h"
#include "project/tsv_file.h"
#include "text/font_notes.h"
#include "text/text_encoding.h"
#include "text/utf8.h"

namespace pemo::batch::texts {

std::string Utf8Cell(std::string_view text) { return EscapeTsvText(text); }

// The bytes are decoded first and escaped afterwards, so page must be the one the text was written
// for; another page may read the same byte as a different character.
std::string TextCell(std::string_view bytes, CodePage page) {
  return Utf8Cell(EncodeUtf8(DecodeBytes(bytes, page)));
}

// An empty entry marks a pair that belongs to no game file, and its number is then not shown.
// Entry A.DOG with number 12 gives A.DOG:12.
std::string PlaceText(const MessagePlace& place) {
  if (place.entry.empty()) return "the memory";
  return place.entry + ":" + std::to_string(place.number);
}

namespace {

// Goes through the stream operator of FileError, so that these lines word a file error as it is
// worded wherever it is streamed directly.
std::string FileErrorText(const FileError& error) {
  std::ostringstream text;
  text << error;
  return text.str();
}

}  // namespace

std::string GlossaryUnreadLine(const FileError& error) {
  return "pemo-batch: " + FileErrorText(error) + "; its terms are not checked\n";
}

std::string NoGlossaryLine(const std::string& path) {
  return "pemo-batch: " + path +
         ": the project has no glossary; write one with a first line naming the columns term, "
         "translation and note, separated by tabs\n";
}

std::string ReviewUnreadLine(const FileError& error) {
  return "pemo-batch: " + FileErrorText(error) + "; no message is counted to review\n";
}

std::string NothingFilledLine(const FileError& error) {
  return "pemo-batch: " + FileErrorText(error) +
         "; nothing filled, so that no mark in it is lost\n";
}

// The reason stands at the end without punctuation added, so it should be a phrase that can close
// the line.
std::string NotFilledLine(const std::string& file, int fills, const std::string& reason) {
  return "pemo-batch: " + file + ": not filled (" + Counted(fills, "message", "messages") +
         "): " + reason + '\n';
}

std::string FilledFileLine(const std::string& path, int messages) {
  return "wrote " + path + ": " + Counted(messages, "message", "messages") +
         " filled, marked to review\n";
}

// The caller supplies in how the words after the semicolon, without a line end, since one is added
// here.
std::string FillsToMakeLine(std::size_t messages, std::size_t files, std::string_view how) {
  return Counted(static_cast<long long>(messages), "message", "messages") + " to fill in " +
         Counted(static_cast<long long>(files), "translation file", "translation files") + "; " +
         std::string(how) + '\n';
}

std::string FilledLine(int messages, std::size_t files, const std::string& review_file) {
  return "filled " + Counted(messages, "message", "messages") + " in " +
         Counted(static_cast<long long>(files), "translation file", "translation files") +
         ", marked to review in " + review_file + '\n';
}

std::string SeededGlossaryLine(const std::string& path, int terms) {
  return "wrote " + path + ": " + Counted(terms, "term", "terms") +
         " (the game's characters and object names), their translations to give\n";
}

std::string IsProjectFileLine(const std::string& target) {
  return "pemo-batch: " + target + ": is a file of the project; nothing written\n";
}

std::string IsMemoryFileLine(const std::string& target) {
  return "pemo-batch: " + target + ": is the memory itself; nothing written\n";
}

std::string NoMemoryLine(const std::string& path) {
  return "pemo-batch: " + path +
         ": no translation memory there yet; pemo-batch memory import adds pairs to it\n";
}

std::string ExportedLine(const std::string& target, std::size_t pairs, std::string_view from) {
  return "wrote " + target + ": " + Counted(static_cast<long long>(pairs), "pair", "pairs") +
         " of " + std::string(from) + '\n';
}

// The place comes from PlaceText, so a pair without an entry is reported as "the memory".
std::string LeftOutOfExportLine(const MessagePlace& place) {
  return "pemo-batch: " + PlaceText(place) +
         ": left out: it holds a byte that no TMX file can (a zero or another control byte)\n";
}

// The three numbers are separate: with 5 added, 2 known and 3 replaced, the line names 5 pairs
// first and the other two in brackets.
std::string ImportedLine(const std::string& memory, int added, int known, int replaced) {
  return "added " + Counted(added, "pair", "pairs") + " to " + memory + " (" +
         std::to_string(known) + " known already, " + std::to_string(replaced) +
         " older translations replaced)\n";
}

std::string UnitsWithoutOriginalLine(const std::string& tmx, int units) {
  // The verb is part of the words handed to Counted, so that it follows the number; the pronoun at
  // the end is chosen by the same number and has to agree with it.
  return "pemo-batch: " + tmx + ": " +
         Counted(units, "translation unit has", "translation units have") +
         " no English text: nothing taken from " + (units == 1 ? "it" : "them") + '\n';
}

std::string CannotDrawLine(const MessagePlace& place, std::u32string_view rejected, CodePage page) {
  std::string line =
      "pemo-batch: " + PlaceText(place) + ": not filled: the memory's translation holds ";
  // Only the first rejected character is described and the others are counted: three of them give
  // the first one and " and 2 more". The tests keep front() off an empty view and the subtraction
  // from wrapping around at zero.
  if (!rejected.empty()) line += DescribeCharacter(rejected.front());
  if (rejected.size() > 1) line += " and " + std::to_string(rejected.size() - 1) + " more";
  // The font named is that of page, so page has to be the one the translation was checked against.
  return line + ", which the game's " + std::string(FontName(page)) + " font cannot draw\n";
}

}  // namespace pemo::batch::texts
