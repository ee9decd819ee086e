/*
 * Maps each game font to its code page number; a value outside the enumerators gives 1252.
 */
#include "po/po_code_page.h"

namespace pemo {

int CodePageNumber(CodePage page) {
  switch (page) {
    case CodePage::kRegular:
      return 1252;
    case CodePage::kGreek:
      return 1253;
    case CodePage::kCyrillic:
      return 866;
    case CodePage::kHebrew:
      return 862;
  }
  return 1252;
}

}  // namespace pemo
