#include "text/control_codes.h"

#include <algorithm>
#include <cstddef>
#include <vector>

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

// The position after the LFs that start at `from`.
std::size_t SkipLineFeeds(std::string_view text, std::size_t from) {
  while (from < text.size() && text[from] == '\n') ++from;
  return from;
}

// The first CR LF that lies wholly in [from, end) of the text, or npos.
std::size_t FindLineBreak(std::string_view text, std::size_t from, std::size_t end) {
  for (std::size_t i = from; i + 1 < end; ++i) {
    if (text[i] == '\r' && text[i + 1] == '\n') return i;
  }
  return std::string_view::npos;
}

// Where the original's codes stand: at its start, at its end, and in runs between its letters,
// in the order the rebuild puts the runs at the typed line breaks.
struct CodeLayout {
  std::string_view lead;
  std::string_view trail;
  std::vector<std::string_view> runs;
};

CodeLayout LayoutOf(std::string_view original) {
  CodeLayout layout;
  std::string_view rest = original;
  while (!rest.empty() && rest.front() == kCodeMark) {
    rest.remove_prefix(std::min(kCodeLength, rest.size()));
  }
  layout.lead = original.substr(0, original.size() - rest.size());
  const std::size_t before_trail = rest.size();
  while (EndsWithCode(rest)) rest.remove_suffix(kCodeLength);
  layout.trail = std::string_view(rest.data() + rest.size(), before_trail - rest.size());

  // A "*" among the middle's last two characters starts no run of its own.
  std::string_view middle = rest;
  int codes_left = CountControlCodes(middle.substr(0, middle.size() >= 2 ? middle.size() - 2 : 0));
  while (codes_left > 0 && middle.find(kCodeMark) != std::string_view::npos) {
    while (middle.size() > 1 && middle.front() != kCodeMark) middle.remove_prefix(1);
    const char* run_start = middle.data();
    while (!middle.empty() && middle.front() == kCodeMark) {
      middle.remove_prefix(std::min(kCodeLength, middle.size()));
      --codes_left;
    }
    layout.runs.emplace_back(run_start, static_cast<std::size_t>(middle.data() - run_start));
  }
  return layout;
}

// How many of the runs, from `first` on and one after the other, make up exactly `run`; 1 when
// they do not (the run then stands for one break, as any other).
std::size_t BreaksForRun(std::string_view run, const std::vector<std::string_view>& runs,
                         std::size_t& first) {
  std::size_t taken = 0;
  std::string_view rest = run;
  while (!rest.empty() && first + taken < runs.size() && !runs[first + taken].empty() &&
         StartsWith(rest, runs[first + taken])) {
    rest.remove_prefix(runs[first + taken].size());
    ++taken;
  }
  if (taken == 0 || !rest.empty()) {
    first = runs.size();  // the message parts from the original's runs: no more are split
    return 1;
  }
  first += taken;
  return taken;
}

// The display form; with the original's runs given, a run of the text that is several of them
// one after the other shows as one line break for each.
std::string Hide(std::string_view text, const std::vector<std::string_view>* original_runs) {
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
  std::size_t run_start = std::string_view::npos;
  std::size_t next_run = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == kCodeMark) {
      if (run_start == std::string_view::npos) run_start = i;
      i += kCodeLength;
      continue;
    }
    if (run_start != std::string_view::npos) {
      const std::string_view run = text.substr(run_start, i - run_start);
      const std::size_t breaks =
          original_runs != nullptr ? BreaksForRun(run, *original_runs, next_run) : 1;
      for (std::size_t b = 0; b < breaks; ++b) shown += kLineBreak;
      run_start = std::string_view::npos;
      // LFs right after a run belong to the break it is shown as: the rebuild of a stored form
      // (which showing a message makes for a moment) leaves the LF of a typed break there.
      if (text[i] == '\n') {
        i = SkipLineFeeds(text, i);
        continue;
      }
    }
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // A break left over in a rebuilt message is stored as CR LF LF; it is shown as the one
      // break that was typed, so that rebuilding the shown text stores the same bytes again.
      shown += kLineBreak;
      i = SkipLineFeeds(text, i + 1);
      continue;
    }
    shown += text[i];
    ++i;
  }
  return shown;
}

}  // namespace

int CountControlCodes(std::string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), kCodeMark));
}

std::string HideControlCodes(std::string_view text) { return Hide(text, nullptr); }

std::string HideNewMessageCodes(std::string_view new_message, std::string_view original) {
  const CodeLayout layout = LayoutOf(original);
  return Hide(new_message, &layout.runs);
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

  const CodeLayout layout = LayoutOf(original);
  text.insert(0, layout.lead);
  text += layout.trail;

  // The middle's runs go, in order, into the places of the typed line breaks, in order. Only the
  // typed part is searched, from just after the last run placed: a code whose two characters are
  // CR LF (in the leading codes or in a run already placed) is not a typed break, and taking it
  // for one would overwrite a typed character.
  std::size_t search_from = layout.lead.size();
  std::size_t typed_end = text.size() - layout.trail.size();
  for (const std::string_view run : layout.runs) {
    const std::size_t place = FindLineBreak(text, search_from, typed_end);
    if (place == std::string::npos) break;
    // Every typed break is CR LF LF here, so the three characters lie in the typed part.
    text.replace(place, 3, run);
    typed_end = typed_end - 3 + run.size();
    search_from = place + run.size();
  }
  return text;
}

}  // namespace pemo
