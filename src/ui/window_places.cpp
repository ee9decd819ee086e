/*
 * Keeps window geometry, dialog folders and on/off choices as text values in one SettingsStore.
 * The three kinds pass their names through the same SettingsStore::PathOf, so one name used for
 * two kinds would address the same value. Geometry is written by FormatWindowPlace without a check
 * and tested only when ParseWindowPlace reads it back, so a place outside the limits can be stored
 * and still read as none.
 */
#include "ui/window_places.h"

#include <array>
#include <charconv>
#include <cstdlib>

namespace pemo {
namespace {

constexpr int kFarthest = 1000000;
constexpr int kOnePixel = 15;

}  // namespace

std::string WindowPlacesPath(const std::string& settings_path) {
  // The slash stays with the folder: "conf/a.ini" has its last slash at 4 and gives "conf/". A
  // bare file name gives an empty folder, hence a relative path.
  const std::size_t cut = settings_path.find_last_of('/');
  const std::string folder =
      cut == std::string::npos ? std::string() : settings_path.substr(0, cut + 1);
  return folder + "Pemo-windows.ini";
}

std::optional<Geometry> ParseWindowPlace(std::string_view text) {
  std::array<int, 4> numbers{};
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) {
      if (at == end || *at != ',') return std::nullopt;
      ++at;
    }
    const auto [next, error] = std::from_chars(at, end, numbers[i]);
    // Widened before std::abs because the lowest int has no positive counterpart in int.
    // from_chars skips no blanks and takes no plus sign, so "10, 20,300,200" fails at its second
    // number.
    if (error != std::errc() || std::abs(static_cast<long long>(numbers[i])) > kFarthest) {
      return std::nullopt;
    }
    at = next;
  }
  // Text left after the fourth number refuses the whole place, so "10,20,300,200,5" is not read as
  // its first four numbers.
  if (at != end) return std::nullopt;
  const Geometry place{numbers[0], numbers[1], numbers[2], numbers[3]};
  if (place.width < kOnePixel || place.height < kOnePixel) return std::nullopt;
  return place;
}

std::string FormatWindowPlace(const Geometry& geometry) {
  return std::to_string(geometry.left) + "," + std::to_string(geometry.top) + "," +
         std::to_string(geometry.width) + "," + std::to_string(geometry.height);
}

WindowPlaces::WindowPlaces(std::string file_path) : store_(std::move(file_path)) {}

std::optional<Geometry> WindowPlaces::Read(std::string_view window_name) const {
  const std::optional<std::string> stored = store_.RegRead(SettingsStore::PathOf(window_name));
  if (!stored) return std::nullopt;
  return ParseWindowPlace(*stored);
}

bool WindowPlaces::Write(std::string_view window_name, const Geometry& geometry) {
  return store_.RegWrite(SettingsStore::PathOf(window_name), FormatWindowPlace(geometry));
}

std::optional<std::string> WindowPlaces::ReadFolder(std::string_view name) const {
  std::optional<std::string> stored = store_.RegRead(SettingsStore::PathOf(name));
  // An empty value counts as no folder, so callers never get an empty path to start from.
  if (stored && stored->empty()) return std::nullopt;
  return stored;
}

bool WindowPlaces::WriteFolder(std::string_view name, const std::string& folder) {
  return store_.RegWrite(SettingsStore::PathOf(name), folder);
}

std::optional<bool> WindowPlaces::ReadSwitch(std::string_view name) const {
  const std::optional<std::string> stored = store_.RegRead(SettingsStore::PathOf(name));
  // An optional without a value equals no string, so a missing entry falls through both tests to
  // nullopt.
  if (stored == "1") return true;
  if (stored == "0") return false;
  return std::nullopt;
}

bool WindowPlaces::WriteSwitch(std::string_view name, bool on) {
  return store_.RegWrite(SettingsStore::PathOf(name), on ? "1" : "0");
}

}  // namespace pemo
