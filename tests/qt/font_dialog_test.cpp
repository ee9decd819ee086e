// Our font dialog: it starts from the request, offers the installed faces, sizes 8 to 24, four
// styles, the effects, the scripts by name and the colour, and hands back what it shows.
#include "ui/qt/font_dialog.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QTimer>

#include "qt_test_support.h"
#include "ui/colours.h"

namespace pemo {
namespace {

// The two effects differ so that mixing up their boxes shows, 10.5 needs a size box that takes
// halves, and weight 700 with italic has to come up as the one style Bold Italic.
FontDialogRequest Request() {
  FontDialogRequest request;
  request.font.face = "Liberation Serif";
  request.font.size = 10.5;
  request.font.weight = 700;
  request.font.italic = true;
  request.font.underline = true;
  request.font.strikeout = false;
  request.font.script = 186;
  request.color = Rgb(0, 128, 255);
  return request;
}

class FontDialogTest : public ::testing::Test {
 protected:
  // Qt builds no widget without an application object, so it must exist before a test makes its
  // dialog.
  void SetUp() override { TestApplication(); }
};

TEST_F(FontDialogTest, StartsFromTheRequestAndGivesItBackUnchanged) {
  const FontDialogRequest request = Request();
  FontDialog dialog(request);
  EXPECT_EQ(dialog.FaceBox()->currentText(), QStringLiteral("Liberation Serif"));
  EXPECT_DOUBLE_EQ(dialog.SizeBox()->value(), 10.5);
  EXPECT_EQ(dialog.StyleBox()->currentText(), QStringLiteral("Bold Italic"));
  EXPECT_TRUE(dialog.UnderlineBox()->isChecked());
  EXPECT_FALSE(dialog.StrikeoutBox()->isChecked());
  EXPECT_EQ(dialog.ScriptBox()->currentText(), QStringLiteral("Baltic"));
  // Choice() reads the boxes as they stand and says kConfirmed without a click on OK; whether the
  // dialog was cancelled shows only in what ShowFontDialog returns.
  const FontDialogResult choice = dialog.Choice();
  EXPECT_EQ(choice.outcome, FontDialogOutcome::kConfirmed);
  EXPECT_EQ(choice.font, request.font);
  EXPECT_EQ(choice.color, request.color);
  EXPECT_EQ(dialog.Sample()->font().family(), QStringLiteral("Liberation Serif"));
}

TEST_F(FontDialogTest, OffersTheInstalledFacesAndSizesFrom8To24Only) {
  FontDialog dialog(Request());
  for (const QString& face : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
    // findText() gives -1 for a text the list lacks.
    EXPECT_GE(dialog.FaceBox()->findText(face), 0) << face.toStdString();
  }
  EXPECT_DOUBLE_EQ(dialog.SizeBox()->minimum(), 8);
  EXPECT_DOUBLE_EQ(dialog.SizeBox()->maximum(), 24);
  // The size box itself cuts a value to its range, so Choice() sees 24 for 30 and 8 for 2.
  dialog.SizeBox()->setValue(30);
  EXPECT_DOUBLE_EQ(dialog.Choice().font.size, 24);
  dialog.SizeBox()->setValue(2);
  EXPECT_DOUBLE_EQ(dialog.Choice().font.size, 8);
}

TEST_F(FontDialogTest, AFaceThisMachineLacksIsKeptAsTheSettingsNameIt) {
  FontDialogRequest request = Request();
  // Arial is drawn with Liberation Sans here, but the dialog must hand back the name asked for, or
  // confirming it untouched would change the stored face.
  request.font.face = "Arial";
  FontDialog dialog(request);
  EXPECT_EQ(dialog.FaceBox()->currentText(), QStringLiteral("Arial"));
  EXPECT_EQ(dialog.Choice().font.face, "Arial");
}

TEST_F(FontDialogTest, EveryScriptOfTheTableIsOfferedByNameAndAnUnknownOneByNumber) {
  FontDialogRequest request = Request();
  // No name belongs to 85, so the box shows the bare number; without that entry this script would
  // be lost on confirming.
  request.font.script = 85;
  FontDialog dialog(request);
  EXPECT_EQ(dialog.ScriptBox()->currentText(), QStringLiteral("85"));
  EXPECT_EQ(dialog.Choice().font.script, 85);
  for (const char* name : {"Western", "Greek", "Cyrillic", "Central European", "OEM/DOS", "Mac"}) {
    EXPECT_GE(dialog.ScriptBox()->findText(QString::fromLatin1(name)), 0) << name;
  }
  dialog.ScriptBox()->setCurrentIndex(dialog.ScriptBox()->findText(QStringLiteral("Greek")));
  EXPECT_EQ(dialog.Choice().font.script, 161);
}

TEST_F(FontDialogTest, TheStyleGivesWeightAndItalic) {
  FontDialogRequest request = Request();
  request.font.weight = 600;  // bold already
  request.font.italic = false;
  FontDialog dialog(request);
  EXPECT_EQ(dialog.StyleBox()->currentText(), QStringLiteral("Bold"));
  EXPECT_EQ(dialog.Choice().font.weight, 600);  // a style left alone keeps its weight
  dialog.StyleBox()->setCurrentText(QStringLiteral("Regular"));
  EXPECT_EQ(dialog.Choice().font.weight, 400);
  EXPECT_FALSE(dialog.Choice().font.italic);
  dialog.StyleBox()->setCurrentText(QStringLiteral("Italic"));
  EXPECT_EQ(dialog.Choice().font.weight, 400);
  EXPECT_TRUE(dialog.Choice().font.italic);
  // Weight 600 came with the request and counts as bold, so the dialog returns to it after Regular
  // and Italic have given 400, not to 700. The 700 is for a request that had no bold weight of its
  // own, such as the 400 below.
  dialog.StyleBox()->setCurrentText(QStringLiteral("Bold Italic"));
  EXPECT_EQ(dialog.Choice().font.weight, 600);
  request.font.weight = 400;
  FontDialog regular(request);
  regular.StyleBox()->setCurrentText(QStringLiteral("Bold"));
  EXPECT_EQ(regular.Choice().font.weight, 700);
}

TEST_F(FontDialogTest, EffectsAndColourComeBack) {
  FontDialog dialog(Request());
  dialog.UnderlineBox()->setChecked(false);
  dialog.StrikeoutBox()->setChecked(true);
  dialog.SetColor(Rgb(255, 0, 0));
  const FontDialogResult choice = dialog.Choice();
  EXPECT_FALSE(choice.font.underline);
  EXPECT_TRUE(choice.font.strikeout);
  // Red is the lowest byte of the number, so pure red is 255.
  EXPECT_EQ(choice.color, 255);
  EXPECT_EQ(dialog.Sample()->palette().color(QPalette::Active, QPalette::WindowText),
            QColor(255, 0, 0));
  EXPECT_TRUE(dialog.Sample()->font().strikeOut());
}

TEST_F(FontDialogTest, OkConfirmsAndCancelChangesNothing) {
  QtPlatform platform;
  // ShowFontDialog blocks in the dialog's own event loop, so the clicks have to be queued
  // beforehand: the timer of 0 ms fires once that loop runs, when the dialog is the active modal
  // widget. A single shot serves one dialog, so the second call needs a timer of its own.
  QTimer::singleShot(0, [] {
    auto* dialog = dynamic_cast<FontDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->SizeBox()->setValue(11.5);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  const FontDialogResult confirmed = platform.ShowFontDialog(Request());
  EXPECT_EQ(confirmed.outcome, FontDialogOutcome::kConfirmed);
  EXPECT_DOUBLE_EQ(confirmed.font.size, 11.5);

  QTimer::singleShot(0, [] {
    auto* dialog = dynamic_cast<FontDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->SizeBox()->setValue(20);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
  });
  EXPECT_EQ(platform.ShowFontDialog(Request()).outcome, FontDialogOutcome::kCancelled);
}

}  // namespace
}  // namespace pemo
