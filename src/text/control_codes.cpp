#include "text/control_codes.h"

#include <algorithm>
#include <cstddef>

namespace pemo {
namespace {

constexpr char kCodeMark = '*';
constexpr std::size_t kCodeLength = 3;

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// True when the third character from the end is "*", which makes the last three a trailing code.
bool EndsWithCode(std::string_view text) {
  return text.size() >= kCodeLength && text[text.size() - kCodeLength] == kCodeMark;
}

// The first CR LF that lies wholly in [from, end) of the text, or npos.
std::size_t FindLineBreak(std::string_view text, std::size_t from, std::size_t end) {
  for (std::size_t i = from; i + 1 < end; ++i) {
    if (text[i] == '\r' && text[i + 1] == '\n') return i;
  }
  return std::string_view::npos;
}

}  // namespace

int CountControlCodes(std::string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), kCodeMark));
}

std::string HideControlCodes(std::string_view text) {
  while (!text.empty() && text.front() == kCodeMark) {
    text.remove_prefix(std::min(kCodeLength, text.size()));
  }
  if (text.size() > 2) {
    bool removed = false;
    while (text.size() > 2 && EndsWithCode(text)) {
      text.remove_suffix(kCodeLength);
      removed = true;
    }
    // A text that trailing codes cut below three characters is shown as it is left.
    if (removed && text.size() < kCodeLength) return std::string(text);
  }
  std::string shown;
  shown.reserve(text.size());
  bool skipped = false;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == kCodeMark) {
      i += kCodeLength;
      skipped = true;
      continue;
    }
    if (skipped) shown += kLineBreak;
    shown += text[i];
    skipped = false;
    ++i;
  }
  return shown;
}

std::string RebuildControlCodes(std::string_view typed, std::string_view original,
                                std::string_view original_box_text) {
  if (original_box_text == kPlaceholder) return std::string(original);
  if (typed.empty()) return {};
  if (typed == kLineBreak) typed = {};
  if (typed.size() > 1) {
    while (StartsWith(typed, kLineBreak)) typed.remove_prefix(kLineBreak.size());
    while (EndsWith(typed, kLineBreak)) typed.remove_suffix(kLineBreak.size());
  }

  // Every line break becomes CR LF LF; a run of codes later takes the place of all three, and a
  // break left without a run keeps them, which marks the message invalid.
  std::string text;
  text.reserve(typed.size() * 3 / 2 + original.size());
  for (std::size_t i = 0; i < typed.size(); ++i) {
    text += typed[i];
    if (typed[i] == '\r' && i + 1 < typed.size() && typed[i + 1] == '\n') text += '\n';
  }
  if (original.size() < kCodeLength) return text;

  std::string_view rest = original;
  std::string lead;
  while (!rest.empty() && rest.front() == kCodeMark) {
    const std::size_t take = std::min(kCodeLength, rest.size());
    lead += rest.substr(0, take);
    rest.remove_prefix(take);
  }
  text.insert(0, lead);

  std::string_view trail;
  while (EndsWithCode(rest)) {
    trail = std::string_view(rest.data() + rest.size() - kCodeLength, trail.size() + kCodeLength);
    rest.remove_suffix(kCodeLength);
  }
  text += trail;

  // The middle's runs go, in order, into the places of the typed line breaks, in order. Only the
  // typed part is searched, from just after the last run placed: a code whose two characters are
  // CR LF (in the leading codes or in a run already placed) is not a typed break, and taking it
  // for one would overwrite a typed character.
  std::size_t search_from = lead.size();
  std::size_t typed_end = text.size() - trail.size();
  std::string_view middle = rest;
  int codes_left = CountControlCodes(middle.substr(0, middle.size() >= 2 ? middle.size() - 2 : 0));
  while (codes_left > 0 && middle.find(kCodeMark) != std::string_view::npos) {
    while (middle.size() > 1 && middle.front() != kCodeMark) middle.remove_prefix(1);
    std::string run;
    while (!middle.empty() && middle.front() == kCodeMark) {
      const std::size_t take = std::min(kCodeLength, middle.size());
      run += middle.substr(0, take);
      middle.remove_prefix(take);
      --codes_left;
    }
    const std::size_t place = FindLineBreak(text, search_from, typed_end);
    if (place != std::string::npos) {
      // Every typed break is CR LF LF here, so the three characters lie in the typed part.
      text.replace(place, 3, run);
      typed_end = typed_end - 3 + run.size();
      search_from = place + run.size();
    }
  }
  return text;
}

}  // namespace pemo
