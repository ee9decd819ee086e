// pemo-batch letters [--language L]: a language's alphabet against the game's font it would be
// drawn with, or every language Pemo knows in one table.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "batch_commands.h"
#include "command_arguments.h"
#include "text/language_letters.h"
#include "text/utf8.h"

namespace pemo::batch {
namespace {

constexpr std::string_view kUsage = "usage: pemo-batch letters [--language L]\n";

std::string Utf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t ch : characters) AppendUtf8(text, ch);
  return text;
}

// "a b c", or "none".
std::string Spaced(std::u32string_view characters, std::string_view none = "none") {
  // The caller chooses the text for an empty list: the description of one language keeps "none",
  // while the table passes an empty text to leave its cell blank.
  if (characters.empty()) return std::string(none);
  std::string text;
  for (const char32_t ch : characters) {
    if (!text.empty()) text += ' ';
    AppendUtf8(text, ch);
  }
  return text;
}

// "ő → õ, ű → û" (with separator ", " and arrow " → "), or "none".
std::string Forms(const std::vector<LetterReplacement>& forms, std::string_view separator,
                  std::string_view arrow, std::string_view none = "none") {
  if (forms.empty()) return std::string(none);
  std::string text;
  for (const LetterReplacement& form : forms) {
    if (!text.empty()) text += separator;
    // With separator " " and an arrow without spaces, as the table uses, two forms come out as
    // "ő→õ ű→û".
    text += Utf8(form.typed) + std::string(arrow) + Utf8(form.drawn);
  }
  return text;
}

std::string FontOf(const KnownLanguage& language) {
  return "the game's " + std::string(FontName(language.font)) + " font";
}

// The archive letters whose game draws with the language's font.
std::string ArchiveLetters(const KnownLanguage& language) {
  // A language with a game of its own names that one letter. The others fall back on the letters
  // that go with their font, so a new font needs a case below, or the text comes back empty.
  if (language.game) return std::string("letter ") + LanguageLetter(*language.game);
  switch (language.font) {
    case CodePage::kRegular:
      return "letter E, F, G, I or S";
    case CodePage::kGreek:
      return "letter g";
    case CodePage::kCyrillic:
      return "letter R";
    case CodePage::kHebrew:
      return "letter H";
  }
  return {};
}

// The codes in the order of KnownLanguages, separated by spaces, for the message about an unknown
// language.
std::string KnownCodes() {
  std::string codes;
  for (const KnownLanguage& language : KnownLanguages()) {
    if (!codes.empty()) codes += ' ';
    codes += language.code;
  }
  return codes;
}

// Prints six lines about the language and then one sentence with the verdict. The exit code
// follows the verdict: kExitFailed when the letters are not complete, even though the description
// was written in full.
int DescribeLanguage(const KnownLanguage& language, std::ostream& out, std::ostream& err) {
  const std::optional<LanguageLetters> letters = LettersOf(language);
  // Leaves before anything is written to out, so a language without an alphabet gives only the
  // line on err.
  if (!letters) {
    err << "pemo-batch: ICU knows no alphabet for " << language.name << " (" << language.code
        << ")\n";
    return kExitUsage;
  }
  const std::string font = FontOf(language);
  // An empty list still prints its line, with "none", so the six lines keep their places whatever
  // the language.
  out << language.name << " (" << language.code << "): " << font << ", in an archive of the "
      << ArchiveLetters(language) << '\n'
      << "drawn as they are: " << Spaced(letters->drawn) << '\n'
      << "written in a close form: " << Forms(letters->close_forms, ", ", " \u2192 ") << '\n'
      << "no font of the game draws: " << Spaced(letters->undrawn) << '\n'
      << "punctuation written otherwise: " << Forms(letters->punctuation_replaced, ", ", " \u2192 ")
      << '\n'
      << "punctuation " << font << " cannot draw: " << Spaced(letters->punctuation_undrawn) << '\n';
  if (!letters->Complete()) {
    out << language.name << " cannot be written in full in the game's fonts: no font of the game "
        << "draws " << Spaced(letters->undrawn) << ".\n";
    return kExitFailed;
  }
  out << language.name << " can be written in " << font;
  const std::size_t close = letters->close_forms.size();
  // With no close forms the sentence ends after the font. With one it adds ", 1 letter in a close
  // form", with two ", 2 letters in a close form".
  if (close > 0) {
    out << ", " << close << (close == 1 ? " letter" : " letters") << " in a close form";
  }
  out << ".\n";
  return kExitOk;
}

// One row a language: code, name, font, letters, close forms, and the letters no font draws.
int ListLanguages(std::ostream& out, std::ostream& err) {
  out << "code\tlanguage\tfont\tletters\tclose forms\tnot drawn\n";
  int code = kExitOk;
  for (const KnownLanguage& language : KnownLanguages()) {
    const std::optional<LanguageLetters> letters = LettersOf(language);
    if (!letters) {
      err << "pemo-batch: ICU knows no alphabet for " << language.name << " (" << language.code
          << ")\n";
      // Remembers the failure but goes on, so one language without an alphabet loses its own row
      // and not the rest of the table. The code here is kExitFailed, where DescribeLanguage
      // returns kExitUsage for the same lack.
      code = kExitFailed;
      continue;
    }
    // The three groups added up: 30 drawn, 2 in a close form and 1 undrawn give 33. Punctuation is
    // not counted.
    const std::size_t count =
        letters->drawn.size() + letters->close_forms.size() + letters->undrawn.size();
    // Blank cells instead of "none" keep the five tabs of the header in each row, so the columns
    // stay aligned for a program that splits at tabs.
    out << language.code << '\t' << language.name << '\t' << FontName(language.font) << '\t'
        << count << '\t' << Forms(letters->close_forms, " ", "\u2192", "") << '\t'
        << Spaced(letters->undrawn, "") << '\n';
  }
  return code;
}

}  // namespace

int LettersCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  static constexpr OptionSpec kOptions[] = {{"--language", true}};
  const CommandArguments given = ParseCommandArguments(args, kOptions, {});
  if (!given.ok()) {
    err << "pemo-batch: " << given.error << '\n' << kUsage;
    return kExitUsage;
  }
  const std::vector<std::string> codes = given.Values("--language");
  // Without --language the command lists all known languages; this must come before codes[0] is
  // read below.
  if (codes.empty()) return ListLanguages(out, err);
  // A second --language is refused rather than letting one of the two win unseen.
  if (codes.size() > 1) {
    err << "pemo-batch: --language is given twice\n" << kUsage;
    return kExitUsage;
  }
  const KnownLanguage* language = FindKnownLanguage(codes[0]);
  if (language == nullptr) {
    err << "pemo-batch: unknown language '" << codes[0] << "' (" << KnownCodes() << ")\n";
    return kExitUsage;
  }
  return DescribeLanguage(*language, out, err);
}

}  // namespace pemo::batch
