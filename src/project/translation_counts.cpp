/*
 * Adds up the unstorable counts over their reasons, and one set of counts into another field by
 * field, so a field missing from operator+= would stay out of the sums.
 */
#include "project/translation_counts.h"

namespace pemo {

int TranslationCounts::UnstorableTotal() const {
  int total = 0;
  for (const int count : unstorable) total += count;
  return total;
}

TranslationCounts& TranslationCounts::operator+=(const TranslationCounts& other) {
  messages += other.messages;
  translated += other.translated;
  unchanged += other.unchanged;
  blank += other.blank;
  invalid += other.invalid;
  done += other.done;
  warnings += other.warnings;
  for (std::size_t i = 0; i < kUnstorableKinds; ++i) unstorable[i] += other.unstorable[i];
  return *this;
}

}  // namespace pemo
