// The places of the windows the user sizes: the text of one place, and the file beside the
// settings file that keeps them.
#include "ui/window_places.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "settings/settings_store.h"

namespace pemo {
namespace {

TEST(WindowPlaces, APlaceIsFourWholeNumbersOfTwips) {
  struct Case {
    const char* text;
    std::optional<Geometry> place;
  };
  const Case cases[] = {
      {"15090,300,9600,6000", Geometry{15090, 300, 9600, 6000}},
      {"-1200,-15,15,15", Geometry{-1200, -15, 15, 15}},
      {"1,2,3", std::nullopt},
      {"1,2,3,4,5", std::nullopt},
      {"1,2,x,4", std::nullopt},
      {" 1,2,3000,3000", std::nullopt},
      {"1,2,3000,3000 ", std::nullopt},
      {"0,0,14,3000", std::nullopt},  // less than a pixel
      {"0,0,3000,-3000", std::nullopt},
      {"1000001,0,3000,3000", std::nullopt},  // no screen is that far
      {"99999999999,0,3000,3000", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseWindowPlace(c.text), c.place);
    if (c.place) {
      EXPECT_EQ(FormatWindowPlace(*c.place), c.text);
    }
  }
}

TEST(WindowPlaces, KeptInAFileBesideTheSettingsFileWhichTheyLeaveAlone) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("pemo-places-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string settings_path = (dir / "Pemo.ini").string();
  EXPECT_EQ(WindowPlacesPath(settings_path), (dir / "Pemo-windows.ini").string());

  WindowPlaces places(WindowPlacesPath(settings_path));
  EXPECT_EQ(places.Read("FormMessageList"), std::nullopt);
  ASSERT_TRUE(places.Write("FormMessageList", {15090, 300, 9600, 6000}));
  EXPECT_EQ(WindowPlaces(WindowPlacesPath(settings_path)).Read("FormMessageList"),
            (Geometry{15090, 300, 9600, 6000}));
  // A part shown or hidden, beside the places.
  EXPECT_EQ(places.ReadSwitch("GamePreview"), std::nullopt);
  ASSERT_TRUE(places.WriteSwitch("GamePreview", true));
  EXPECT_EQ(WindowPlaces(WindowPlacesPath(settings_path)).ReadSwitch("GamePreview"), true);
  ASSERT_TRUE(places.WriteSwitch("GamePreview", false));
  EXPECT_EQ(places.ReadSwitch("GamePreview"), false);
  // Anything else stored there is no answer.
  ASSERT_TRUE(places.Write("GamePreview", {1, 1, 100, 100}));
  EXPECT_EQ(places.ReadSwitch("GamePreview"), std::nullopt);
  EXPECT_EQ(places.Read("FormMessageList"), (Geometry{15090, 300, 9600, 6000}));
  EXPECT_FALSE(std::filesystem::exists(settings_path));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace pemo
