/*
 * Turns the --language argument into a language, and languages or archive letters into what a
 * rebuild needs: the letter to write and the font to check with. A malformed option leaves
 * language empty just as an absent one does, so callers check ok() first; otherwise
 * LanguageLetterFor would treat an unknown code as a wish to keep the source's letter.
 */
#include "language_option.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "archive/archive_language.h"
#include "archive/game_archive.h"

namespace pemo::batch {

LanguageOption LanguageOptionOf(const CommandArguments& args) {
  LanguageOption option;
  const std::vector<std::string> codes = args.Values("--language");
  // Giving the option twice is an error even when both codes are the same.
  if (codes.size() > 1) {
    option.error = "--language is given twice";
  } else if (!codes.empty()) {
    option.language = LanguageFromCode(codes[0]);
    if (!option.language)
      option.error = "unknown language '" + codes[0] + "' (en fr de it es el ru he)";
  }
  return option;
}

std::optional<char> LanguageLetterFor(const LanguageOption& option) {
  if (option.language) return LanguageLetter(*option.language);
  return std::nullopt;
}

void NoteKeptLanguage(const LanguageOption& option, char source_letter, const std::string& target,
                      std::ostream& err) {
  if (option.language) return;
  const std::optional<GameLanguage> source = LanguageFromLetter(source_letter);
  err << "pemo-batch: note: " << target << " keeps the source's language letter " << source_letter;
  // A letter that LanguageFromLetter does not know is printed alone, without a name.
  if (source) err << " (" << LanguageName(*source) << ")";
  err << "; --language sets another";
  // Only the English letter keeps the game from wrapping the player's options.
  if (source_letter == 'E') {
    err << ". With E the game never wraps the player's options: an option wider than the screen "
           "runs off it";
  }
  err << '\n';
}

std::optional<char> ArchiveLetterAt(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return std::nullopt;
  // Nothing is printed when opening fails; the caller just gets no letter.
  const OpenArchiveResult opened = OpenArchive(path);
  if (!opened.ok()) return std::nullopt;
  return ArchiveLanguageLetter(opened.archive.table());
}

CodePage FontOfLetter(char letter) {
  const std::optional<GameLanguage> language = LanguageFromLetter(letter);
  return language ? CodePageForLanguage(*language) : CodePage::kRegular;
}

}  // namespace pemo::batch
