// Where the user left the windows that can be moved and sized (the message list), the folders
// dialogs start in, and what they chose to see in the windows (the main window's preview), kept
// from one run to the next in a file of its own beside the settings file, so that the settings
// file keeps exactly its 23 values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/settings_store.h"
#include "ui/toolkit/control.h"

namespace pemo {

// The places file beside a settings file: "Pemo-windows.ini" in the same folder.
std::string WindowPlacesPath(const std::string& settings_path);

// A place as stored: "left,top,width,height" in twips. nullopt for anything else, for a size
// below one pixel and for numbers no screen has (beyond a million twips either way).
std::optional<Geometry> ParseWindowPlace(std::string_view text);
std::string FormatWindowPlace(const Geometry& geometry);

class WindowPlaces {
 public:
  explicit WindowPlaces(std::string file_path);

  // The place stored for the window (by its name, "FormMessageList"); nullopt when there is none
  // or it cannot be read.
  std::optional<Geometry> Read(std::string_view window_name) const;
  // Stores it; false when the file cannot be written (nothing is reported).
  bool Write(std::string_view window_name, const Geometry& geometry);

  // The folder stored under the name ("Translation files"); nullopt when there is none.
  std::optional<std::string> ReadFolder(std::string_view name) const;
  // Stores it; false when the file cannot be written (nothing is reported).
  bool WriteFolder(std::string_view name, const std::string& folder);

  // A part of a window shown or not, by its name ("GamePreview"): stored as "1" or "0";
  // nullopt when there is none or it reads as neither.
  std::optional<bool> ReadSwitch(std::string_view name) const;
  bool WriteSwitch(std::string_view name, bool on);

 private:
  SettingsStore store_;
};

}  // namespace pemo
