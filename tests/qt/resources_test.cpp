// The compiled-in images: every portrait box with an image finds it at its own size, the boxes
// without one find nothing, and the About picture is there.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <set>
#include <string>
#include <vector>

#include "resources/portrait_resources.h"

namespace pemo {
namespace {

struct ExpectedPortrait {
  const char* control_name;
  int width;
  int height;
};

// The table is built on the first call and handed out by reference, so the tests that loop over it
// share one list. Sizes are given per row because two portraits differ from 72x72: PictureAnderson
// is 72x71 and PictureOracle 71x71.
const std::vector<ExpectedPortrait>& ExpectedPortraits() {
  static const std::vector<ExpectedPortrait> portraits = {
      {"Picture1", 72, 72},          {"PictureAnderson", 72, 71}, {"PictureApe", 72, 72},
      {"PictureTraderBob", 72, 72},  {"PictureChef", 72, 72},     {"PictureChief", 72, 72},
      {"PictureDeath", 72, 72},      {"PictureDog", 72, 72},      {"PictureFaye", 72, 72},
      {"PictureFrank", 72, 72},      {"PictureIan", 72, 72},      {"PictureJimmy", 72, 72},
      {"PictureLaris", 72, 72},      {"PicturePemo", 72, 72},     {"PictureMan", 72, 72},
      {"PictureNaomi", 72, 72},      {"PictureOracle", 71, 71},   {"PictureAzura", 72, 72},
      {"PictureShoweram", 72, 72},   {"PictureSparky", 72, 72},   {"PictureTallPygmy", 72, 72},
      {"PictureTam", 72, 72},        {"PictureWedge", 72, 72},    {"PictureWitch", 72, 72},
      {"PictureZombie", 72, 72},     {"PictureArnoVelt", 72, 72}, {"PictureBramKosteli", 72, 72},
      {"PictureOlekHarrow", 72, 72},
  };
  return portraits;
}

// Nothing is put between the two parts, so the prefix must end in its own slash: ":/portraits/"
// and "PictureFaye" give ":/portraits/PictureFaye", with no file extension.
QString PortraitPath(const char* control_name) {
  return QString::fromLatin1(kPortraitResourcePrefix) + QString::fromLatin1(control_name);
}

// Registration runs before each test, so any of them can be run alone through a filter.
class PortraitResources : public ::testing::Test {
 protected:
  void SetUp() override { InitPortraitResources(); }
};

TEST_F(PortraitResources, EveryPortraitLoadsAtItsOwnSizeWithoutAlpha) {
  for (const ExpectedPortrait& expected : ExpectedPortraits()) {
    SCOPED_TRACE(expected.control_name);
    const QImage image(PortraitPath(expected.control_name));
    // A missing portrait ends the test here, while a wrong size or format below is noted and the
    // loop goes on.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(expected.width, expected.height));
    EXPECT_FALSE(image.hasAlphaChannel());
  }
}

TEST_F(PortraitResources, BoxesWithoutAnImageHaveNoResource) {
  for (const char* name :
       {"PictureBud", "PictureHenry", "PictureArno", "PictureKlunk", "PictureLou", "PictureSec"}) {
    SCOPED_TRACE(name);
    // Both checks are needed: an image that is present but cannot be decoded is null as well, and
    // only the file check tells that apart from an absent one.
    EXPECT_FALSE(QFile::exists(PortraitPath(name)));
    EXPECT_TRUE(QImage(PortraitPath(name)).isNull());
  }
}

// Comparing whole lists catches a portrait added without a table row, which the loading test
// cannot see.
TEST_F(PortraitResources, FolderHoldsExactlyTheExpectedPortraits) {
  QStringList expected;
  for (const ExpectedPortrait& portrait : ExpectedPortraits()) {
    expected << QString::fromLatin1(portrait.control_name);
  }
  // The table is not in alphabetical order, so both lists go through the same sort before they are
  // compared.
  expected.sort();
  QString folder = QString::fromLatin1(kPortraitResourcePrefix);
  folder.chop(1);  // QDir wants ":/portraits", without the trailing slash
  QStringList found = QDir(folder).entryList(QDir::Files);
  found.sort();
  EXPECT_EQ(found, expected);
}

TEST_F(PortraitResources, EachCharacterHasItsOwnColour) {
  // The tile's colour at the left edge, halfway down, is the character's colour; two boxes with
  // the same colour would mean two names point at one picture.
  std::set<QRgb> colours;
  for (const ExpectedPortrait& expected : ExpectedPortraits()) {
    SCOPED_TRACE(expected.control_name);
    const QImage image(PortraitPath(expected.control_name));
    ASSERT_FALSE(image.isNull());
    // insert() returns false in second when the colour is already in the set. The row sampled is
    // 36 for a height of 72 and 35 for 71. On a clash the trace names the later portrait, not the
    // earlier one it matches.
    EXPECT_TRUE(colours.insert(image.pixel(4, image.height() / 2)).second);
  }
}

TEST_F(PortraitResources, AboutPictureLoads) {
  const QImage image(QString::fromLatin1(kAboutPictureResource));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(64, 64));
  EXPECT_FALSE(image.hasAlphaChannel());
}

// SetUp has registered the images once already, so these are the second and third calls.
TEST_F(PortraitResources, RegisteringTwiceIsHarmless) {
  InitPortraitResources();
  InitPortraitResources();
  EXPECT_FALSE(QImage(PortraitPath("PictureFaye")).isNull());
}

}  // namespace
}  // namespace pemo
