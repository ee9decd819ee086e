// The edges between model and Qt: twips, colours, the program's texts and the fonts.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "qt_test_support.h"
#include "ui/qt/qt_conversions.h"

namespace pemo {
namespace {

// Rounding is to the nearest pixel, not downwards: 7 twips are 0.47 of a pixel and give 0, 8 are
// 0.53 and give 1, and 14980 are 998.67 and give 999. Negative places round the same way, so -8
// gives -1.
TEST(Twips, FifteenAPixelRounded) {
  EXPECT_EQ(TwipsToPixels(0), 0);
  EXPECT_EQ(TwipsToPixels(15), 1);
  EXPECT_EQ(TwipsToPixels(7), 0);
  EXPECT_EQ(TwipsToPixels(8), 1);
  EXPECT_EQ(TwipsToPixels(14980), 999);
  EXPECT_EQ(TwipsToPixels(-8), -1);
  EXPECT_EQ(PixelsToTwips(10), 150);
}

// The shared edge is 270 + 720 = 990 twips, pixel row 66. QRect::bottom() names the last row
// inside, here 65, hence the + 1. A negative width is cut to 0 rather than kept.
TEST(Twips, NeighboursThatTouchInTwipsTouchOnScreen) {
  const QRect left = GeometryToRect({90, 270, 2715, 720});
  const QRect below = GeometryToRect({90, 990, 2715, 1860});
  EXPECT_EQ(left.bottom() + 1, below.top());
  EXPECT_EQ(GeometryToRect({0, 0, -30, 10}).width(), 0);
}

// A window drawn smaller to fit the screen: places and sizes in proportion, neighbours still
// touching, and the mouse's pixels back in the model's twips.
TEST(Twips, AScaledLayoutKeepsItsProportionsAndItsNeighbours) {
  EXPECT_EQ(TwipsToPixels(14980, 1.0), 999);
  EXPECT_EQ(TwipsToPixels(14980, 0.5), 499);
  EXPECT_EQ(TwipsToPixels(-300, 0.5), -10);
  EXPECT_EQ(PixelsToTwips(10, 0.5), 300);
  EXPECT_EQ(PixelsToTwips(10, 1.0), 150);
  // The edges have to be rounded, not the sizes. At 0.37 the upper box starts at 6.66, so row 7,
  // and its height alone would round from 17.76 to 18, ending at 25, while the lower box starts at
  // 24.42, so row 24.
  for (const double scale : {1.0, 0.8, 0.6, 0.37}) {
    SCOPED_TRACE(scale);
    const QRect left = GeometryToRect({90, 270, 2715, 720}, scale);
    const QRect below = GeometryToRect({90, 990, 2715, 1860}, scale);
    EXPECT_EQ(left.bottom() + 1, below.top());
    EXPECT_NEAR(left.width(), 2715 * scale / 15, 1.0);
    EXPECT_EQ(GeometryToRect({0, 0, -30, 10}, scale).width(), 0);
  }
}

TEST(Colors, ModelNumbersAreRedPlus256GreenPlus65536Blue) {
  EXPECT_EQ(ColorFromModel(255), QColor(255, 0, 0));
  EXPECT_EQ(ColorFromModel(256 * 128), QColor(0, 128, 0));
  EXPECT_EQ(ColorFromModel(65536 * 192), QColor(0, 0, 192));
  EXPECT_EQ(ColorFromModel(0x7F000000 | 96 | 96 << 8 | 96 << 16), QColor(96, 96, 96));
  EXPECT_EQ(ColorToModel(QColor(1, 2, 3)), 1 + 2 * 256 + 3 * 65536);
}

TEST(ProgramText, Utf8NamesAndOtherBytesThroughWindows1252) {
  EXPECT_EQ(ProgramText("EXAMPLE1.DOG"), QStringLiteral("EXAMPLE1.DOG"));
  EXPECT_EQ(ProgramText("/home/j\xC3\xBCrgen/FAYE1.DOG"), QStringLiteral("/home/jürgen/FAYE1.DOG"));
  // 0xFC followed by r is not valid UTF-8, so the whole text is read as Windows-1252, where 0x80
  // is the euro sign; the line before holds valid UTF-8 and is read as such.
  EXPECT_EQ(ProgramText("J\xFCrgen \x80"), QStringLiteral("Jürgen €"));
  EXPECT_EQ(ProgramText("two\r\nlines"), QStringLiteral("two\nlines"));
  EXPECT_EQ(ProgramBytes(QStringLiteral("two\nlines ü")), "two\r\nlines \xC3\xBC");
  EXPECT_EQ(PathFromQString(PathToQString("/tmp/j\xC3\xBCrgen")), "/tmp/j\xC3\xBCrgen");
}

TEST(Fonts, TheDesignsFacesResolveToInstalledOnes) {
  TestApplication();
  struct FaceCase {
    const char* face;
    const char* installed;
  };
  for (const FaceCase& c :
       {FaceCase{"Arial", "Liberation Sans"}, FaceCase{"MS Sans Serif", "Liberation Sans"},
        FaceCase{"Lucida Bright", "Liberation Serif"}}) {
    Font font;
    font.face = c.face;
    // QFontInfo tells the face Qt really matched; QFont::family() would only repeat the name asked
    // for.
    EXPECT_EQ(QFontInfo(FontFromModel(font)).family(), QString::fromLatin1(c.installed)) << c.face;
  }
}

// Pixels are points times 96 / 72: 8.25 gives 11, 12 gives 16 and 14.25 gives 19. A negative size
// ends at 1 pixel and a weight of 5000 at 1000, the highest QFont takes.
TEST(Fonts, SizesArePixelsAt96DotsPerInchWithWeightAndEffects) {
  TestApplication();
  Font font;
  font.size = 8.25;
  EXPECT_EQ(FontFromModel(font).pixelSize(), 11);
  font.size = 12;
  EXPECT_EQ(FontFromModel(font).pixelSize(), 16);
  font.size = 14.25;
  font.weight = 700;
  font.italic = true;
  font.underline = true;
  font.strikeout = true;
  const QFont qfont = FontFromModel(font);
  EXPECT_EQ(qfont.pixelSize(), 19);
  EXPECT_TRUE(qfont.bold());
  EXPECT_TRUE(qfont.italic());
  EXPECT_TRUE(qfont.underline());
  EXPECT_TRUE(qfont.strikeOut());
  font.size = -3;
  EXPECT_EQ(FontFromModel(font).pixelSize(), 1);
  font.weight = 5000;
  EXPECT_EQ(FontFromModel(font).weight(), QFont::Weight(1000));
}

TEST(Fonts, AScaledWindowsFontsShrinkWithItToOnePixelAtLeast) {
  TestApplication();
  Font font;
  font.size = 12;
  EXPECT_EQ(FontFromModel(font, 1.0).pixelSize(), 16);
  EXPECT_EQ(FontFromModel(font, 0.5).pixelSize(), 8);
  EXPECT_EQ(FontFromModel(font, 0.01).pixelSize(), 1);
  QFont points(QStringLiteral("Liberation Sans"));
  points.setPointSizeF(10);
  // A font sized in points has no pixel size and the reverse, so ScaledFont scales whichever unit
  // is set: 10 points become 5, and 11 pixels times 0.6 are 6.6, rounded to 7.
  EXPECT_DOUBLE_EQ(ScaledFont(points, 0.5).pointSizeF(), 5.0);
  QFont pixels(QStringLiteral("Liberation Sans"));
  pixels.setPixelSize(11);
  EXPECT_EQ(ScaledFont(pixels, 0.6).pixelSize(), 7);
  EXPECT_EQ(ScaledFont(pixels, 1.0).pixelSize(), 11);
}

}  // namespace
}  // namespace pemo
