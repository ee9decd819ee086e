#include "text/language_letters.h"

#include <unicode/uchar.h>
#include <unicode/ulocdata.h>
#include <unicode/uset.h>

#include <algorithm>
#include <memory>
#include <string>

#include "text/text_encoding.h"

namespace pemo {
namespace {

constexpr CodePage kRegular = CodePage::kRegular;
constexpr CodePage kCyrillic = CodePage::kCyrillic;

constexpr KnownLanguage kKnownLanguages[] = {
    {"en", "English", kRegular, GameLanguage::kEnglish},
    {"fr", "French", kRegular, GameLanguage::kFrench},
    {"de", "German", kRegular, GameLanguage::kGerman},
    {"it", "Italian", kRegular, GameLanguage::kItalian},
    {"es", "Spanish", kRegular, GameLanguage::kSpanish},
    {"el", "Greek", CodePage::kGreek, GameLanguage::kGreek},
    {"ru", "Russian", kCyrillic, GameLanguage::kRussian},
    {"he", "Hebrew", CodePage::kHebrew, GameLanguage::kHebrew},
    {"sq", "Albanian", kRegular, std::nullopt},
    {"eu", "Basque", kRegular, std::nullopt},
    {"be", "Belarusian", kCyrillic, std::nullopt},
    {"bg", "Bulgarian", kCyrillic, std::nullopt},
    {"ca", "Catalan", kRegular, std::nullopt},
    {"hr", "Croatian", kRegular, std::nullopt},
    {"cs", "Czech", kRegular, std::nullopt},
    {"da", "Danish", kRegular, std::nullopt},
    {"nl", "Dutch", kRegular, std::nullopt},
    {"et", "Estonian", kRegular, std::nullopt},
    {"fi", "Finnish", kRegular, std::nullopt},
    {"gl", "Galician", kRegular, std::nullopt},
    {"hu", "Hungarian", kRegular, std::nullopt},
    {"is", "Icelandic", kRegular, std::nullopt},
    {"ga", "Irish", kRegular, std::nullopt},
    {"lv", "Latvian", kRegular, std::nullopt},
    {"lt", "Lithuanian", kRegular, std::nullopt},
    {"mk", "Macedonian", kCyrillic, std::nullopt},
    {"no", "Norwegian", kRegular, std::nullopt},
    {"pl", "Polish", kRegular, std::nullopt},
    {"pt", "Portuguese", kRegular, std::nullopt},
    {"ro", "Romanian", kRegular, std::nullopt},
    {"sr", "Serbian", kCyrillic, std::nullopt},
    {"sk", "Slovak", kRegular, std::nullopt},
    {"sl", "Slovenian", kRegular, std::nullopt},
    {"sv", "Swedish", kRegular, std::nullopt},
    {"tr", "Turkish", kRegular, std::nullopt},
    {"uk", "Ukrainian", kCyrillic, std::nullopt},
    {"cy", "Welsh", kRegular, std::nullopt},
};

struct LocaleDataCloser {
  void operator()(ULocaleData* data) const { ulocdata_close(data); }
};
struct SetCloser {
  void operator()(USet* set) const { uset_close(set); }
};

// The single characters of one of the locale's exemplar sets, in order. The sequences some sets
// also hold are left out: letters of the alphabet written with others (Hungarian "dzs", Dutch
// "ij"), or an accent the language puts on them only for stress (Dutch "íj́").
std::optional<std::u32string> ExemplarCharacters(std::string_view code,
                                                 ULocaleDataExemplarSetType type) {
  UErrorCode status = U_ZERO_ERROR;
  const std::string locale(code);
  const std::unique_ptr<ULocaleData, LocaleDataCloser> data(ulocdata_open(locale.c_str(), &status));
  if (U_FAILURE(status)) return std::nullopt;
  const std::unique_ptr<USet, SetCloser> set(
      ulocdata_getExemplarSet(data.get(), nullptr, 0, type, &status));
  if (U_FAILURE(status) || set == nullptr) return std::nullopt;
  std::u32string characters;
  const int32_t items = uset_getItemCount(set.get());
  for (int32_t i = 0; i < items; ++i) {
    UChar32 first = 0;
    UChar32 last = 0;
    UErrorCode item_status = U_ZERO_ERROR;
    const int32_t string_length =
        uset_getItem(set.get(), i, &first, &last, nullptr, 0, &item_status);
    if (string_length != 0) continue;  // a sequence
    for (UChar32 ch = first; ch <= last; ++ch) characters += static_cast<char32_t>(ch);
  }
  return characters;
}

// The letters followed by the upper-case forms they have that are not among them.
std::u32string WithUpperCase(const std::u32string& letters) {
  std::u32string all = letters;
  for (const char32_t ch : letters) {
    const auto upper = static_cast<char32_t>(u_toupper(static_cast<UChar32>(ch)));
    if (all.find(upper) == std::u32string::npos) all += upper;
  }
  return all;
}

// Sorts each character into drawn as it is, written otherwise, or not drawn.
void Classify(const std::u32string& characters, CodePage font, std::u32string* drawn,
              std::vector<LetterReplacement>& replaced, std::u32string& undrawn) {
  for (const char32_t ch : characters) {
    const std::u32string one(1, ch);
    EncodedText encoded = EncodeText(one, font);
    if (!encoded.rejected.empty()) {
      undrawn += ch;
    } else if (encoded.replaced()) {
      replaced.push_back(std::move(encoded.replacements.front()));
    } else if (drawn != nullptr) {
      *drawn += ch;
    }
  }
}

}  // namespace

std::span<const KnownLanguage> KnownLanguages() { return kKnownLanguages; }

const KnownLanguage* FindKnownLanguage(std::string_view code) {
  for (const KnownLanguage& language : kKnownLanguages) {
    if (language.code == code) return &language;
  }
  return nullptr;
}

std::optional<LanguageLetters> LettersOf(const KnownLanguage& language) {
  const std::optional<std::u32string> letters =
      ExemplarCharacters(language.code, ULOCDATA_ES_STANDARD);
  if (!letters || letters->empty()) return std::nullopt;
  LanguageLetters result;
  Classify(WithUpperCase(*letters), language.font, &result.drawn, result.close_forms,
           result.undrawn);
  if (const std::optional<std::u32string> punctuation =
          ExemplarCharacters(language.code, ULOCDATA_ES_PUNCTUATION)) {
    Classify(*punctuation, language.font, nullptr, result.punctuation_replaced,
             result.punctuation_undrawn);
  }
  return result;
}

}  // namespace pemo
