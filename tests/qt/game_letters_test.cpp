// Translations typed into the real window in the scripts the game has fonts for: the keys carry
// the Unicode characters, the messages hold the bytes the game's fonts draw them with, and the
// same text comes back from the backup after a restart with the stored settings.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <filesystem>
#include <string>

#include "qt_test_support.h"
#include "ui/qt/control_views.h"
#include "ui/qt/qt_conversions.h"

namespace pemo {
namespace {

struct Translation {
  const char* name;
  int script;          // of the new-message box's font
  QString first_line;  // typed into the first message: two lines, one voice segment each
  QString second_line;
  std::string expected;  // the first message's bytes, its codes rebuilt around the lines
  QString shown;         // what the box shows afterwards (punctuation the font lacks replaced)
  std::string tooltip;   // of the box after the last key: what was typed in otherwise, if anything
};

QString U(const char16_t* text) { return QString::fromUtf16(text); }

const Translation kTranslations[] = {
    {"Greek", 161, U(u"Γειά σου."), U(u"Ποιος είσαι;"),
     "*01\xC3\xE5\xE9\xDC \xF3\xEF\xF5.*02*03\xD0\xEF\xE9\xEF\xF2 \xE5\xDF\xF3\xE1\xE9;*04",
     U(u"Γειά σου.\nΠοιος είσαι;"), ""},
    {"Russian", 204, U(u"Привет."), U(u"Кто ты?"),
     "*01\x8F\xE0\xA8\xA2\xA5\xE2.*02*03\x8A\xE2\xAE \xE2\xEB?*04", U(u"Привет.\nКто ты?"), ""},
    // Each segment in the order the game draws it, left to right.
    {"Hebrew", 177, U(u"שלום 123."), U(u"מי אתה?"),
     "*01.123 \x8D\x85\x8C\x99*02*03?\x84\x9A\x80 \x89\x8E*04", U(u"שלום 123.\nמי אתה?"), ""},
    // ¡ only at its cp437 place; ¿ é ñ at their Latin-1 places; typographic punctuation as the
    // regular font draws it.
    {"Spanish", 0, U(u"¡Hola, señor! ¿Quién eres?"), U(u"“Sí” – dijo…"),
     "*01\xADHola, se\xF1or! \xBFQui\xE9n eres?*02*03\"S\xED\" - dijo...*04",
     U(u"¡Hola, señor! ¿Quién eres?\n\"Sí\" - dijo..."),
     "Typed in as the game's regular font draws it: \u201C\u2026\u201D (U+2026 HORIZONTAL "
     "ELLIPSIS) became \u201C...\u201D."},
};

class GameLettersTest : public ::testing::TestWithParam<Translation> {
 protected:
  static QPlainTextEdit* GR(Editor& editor) { return editor.Box("TextMessageGR"); }

  static void ChooseNewMessageScript(Editor& editor, int script) {
    ClickWidget(editor.Widget("OptionSettingsNew"));
    FontDialogResult answer;
    answer.outcome = FontDialogOutcome::kConfirmed;
    answer.font.face = "DejaVu Sans";
    answer.font.size = 12;
    answer.font.script = script;
    editor.font_answers.push_back(answer);
    ClickWidget(editor.Widget("LabelFontNew(1)"));
    ASSERT_TRUE(editor.font_answers.empty());
  }
};

TEST_P(GameLettersTest, TypedTranslationStoresTheGameFontsBytesAndComesBackAfterARestart) {
  const Translation& t = GetParam();
  std::string backup;
  std::filesystem::path stored_settings;
  auto first = std::make_unique<Editor>();
  {
    Editor& editor = *first;
    ASSERT_TRUE(editor.StartWithExample());
    ChooseNewMessageScript(editor, t.script);
    ASSERT_EQ(editor.form.TextMessageGR.GetFont().script, t.script);
    QPlainTextEdit* box = GR(editor);
    TypeText(box, t.first_line);
    PressKey(box, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    TypeText(box, t.second_line);
    const MessageRow* row = editor.form.Session().Table().FindByRealIndex(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->new_message, t.expected);
    EXPECT_EQ(box->toPlainText(), t.shown);
    EXPECT_EQ(editor.form.TextMessageGR.ToolTip(), t.tooltip);  // every byte has a letter

    // Away and back: the box reads the bytes anew and shows the same text, the bytes unchanged.
    PressKey(box, Qt::Key_F12);
    PressKey(box, Qt::Key_F11);
    EXPECT_EQ(editor.form.Session().Table().FindByRealIndex(1)->new_message, t.expected);
    EXPECT_EQ(box->toPlainText(), t.shown);

    backup = editor.form.BackupPath();
    ClickWidget(editor.Widget("btnExit"));
    ASSERT_TRUE(editor.platform.EndRequested());
    stored_settings = editor.dir.Path() / "config" / "Pemo.ini";
    ASSERT_TRUE(std::filesystem::exists(backup));
    ASSERT_TRUE(std::filesystem::exists(stored_settings));
  }

  Editor second;
  std::filesystem::create_directories(second.dir.Path() / "config");
  std::filesystem::copy_file(stored_settings, second.dir.Path() / "config" / "Pemo.ini");
  ASSERT_TRUE(second.StartWithExample());
  EXPECT_EQ(second.form.TextMessageGR.GetFont().script, t.script);
  second.file_answers.push_back(backup);
  ClickWidget(second.Widget("btnOpenFile"));
  EXPECT_EQ(second.form.Session().Table().FindByRealIndex(1)->new_message, t.expected);
  EXPECT_EQ(GR(second)->toPlainText(), t.shown);
}

INSTANTIATE_TEST_SUITE_P(Scripts, GameLettersTest, ::testing::ValuesIn(kTranslations),
                         [](const ::testing::TestParamInfo<Translation>& info) {
                           return std::string(info.param.name);
                         });

TEST(GameLetters, ACharacterTheFontCannotDrawIsNamedInTheBoxsTooltip) {
  Editor editor;
  ASSERT_TRUE(editor.StartWithExample());
  FontDialogResult greek;
  greek.outcome = FontDialogOutcome::kConfirmed;
  greek.font.script = 161;
  editor.font_answers.push_back(greek);
  ClickWidget(editor.Widget("OptionSettingsNew"));
  ClickWidget(editor.Widget("LabelFontNew(1)"));
  QPlainTextEdit* box = editor.Box("TextMessageGR");
  TypeText(box, U(u"αЖ"));
  EXPECT_EQ(editor.form.TextMessageGR.Text(), "\xE1");
  const std::string tip = editor.form.TextMessageGR.ToolTip();
  EXPECT_NE(tip.find("U+0416 CYRILLIC CAPITAL LETTER ZHE"), std::string::npos) << tip;
  EXPECT_NE(tip.find("Greek font cannot draw it"), std::string::npos) << tip;
  EXPECT_EQ(box->toolTip(), ProgramText(tip));
  // The next edit that is taken in whole clears the note; why the message is invalid stays.
  TypeText(box, U(u"β"));
  EXPECT_EQ(editor.form.TextMessageGR.Text(), "\xE1\xE2");
  EXPECT_EQ(editor.form.TextMessageGR.ToolTip(), "Invalid: 2 control codes, the original has 4");
}

// An input method may send an accent after its letter, one key each: the box shows and stores the
// one letter the font draws, and says so where the translator types.
TEST(GameLetters, AnAccentTypedAfterItsLetterBecomesTheLetterTheFontDraws) {
  Editor editor;
  ASSERT_TRUE(editor.StartWithExample());
  if (editor.form.CheckHideControlCharacters.Checked()) {
    ClickWidget(editor.Widget("CheckHideControlCharacters"));
  }
  QPlainTextEdit* box = editor.Box("TextMessageGR");
  editor.form.TextMessageGR.SetText("*01Cafe");
  QTextCursor cursor = box->textCursor();
  cursor.movePosition(QTextCursor::End);
  box->setTextCursor(cursor);
  TypeText(box, U(u"\u0301"));
  EXPECT_EQ(editor.form.TextMessageGR.Text(), "*01Caf\xE9");
  EXPECT_EQ(box->toPlainText(), U(u"*01Caf\u00E9"));
  const std::string tip = editor.form.TextMessageGR.ToolTip();
  EXPECT_NE(
      tip.find("Typed in as the game's regular font draws it: \u201Ce\u0301\u201D (U+0065 "
               "LATIN SMALL LETTER E + U+0301 COMBINING ACUTE ACCENT) became \u201C\u00E9\u201D."),
      std::string::npos)
      << tip;
  // The caret stays after the letter, where the next key goes.
  TypeText(box, U(u"s"));
  EXPECT_EQ(editor.form.TextMessageGR.Text(), "*01Caf\xE9s");
}

TEST(GameLetters, AByteTheFontDrawsNothingForIsWarnedOfAndKept) {
  Editor editor;
  ASSERT_TRUE(editor.StartWithExample());
  if (editor.form.CheckHideControlCharacters.Checked()) {
    ClickWidget(editor.Widget("CheckHideControlCharacters"));
  }
  // 0x84 is ä in the Windows code page but a blank place of the regular font.
  editor.form.TextMessageGR.SetText("*01Sch\x84n*02*03ja*04");
  QPlainTextEdit* box = editor.Box("TextMessageGR");
  EXPECT_EQ(box->toPlainText(), U(u"*01Sch\uFFFDn*02*03ja*04"));
  EXPECT_EQ(editor.form.TextMessageGR.ToolTip(),
            "Warning: the regular font draws nothing for byte 0x84 at 7");
  EXPECT_EQ(editor.form.Session().Table().FindByRealIndex(1)->bad, 0);  // warned, not invalid
  QTextCursor cursor = box->textCursor();
  cursor.movePosition(QTextCursor::End);
  box->setTextCursor(cursor);
  TypeText(box, QStringLiteral("!"));
  EXPECT_EQ(editor.form.Session().Table().FindByRealIndex(1)->new_message,
            "*01Sch\x84n*02*03ja*04!");
  // Drawn with the Russian font the same byte is a letter.
  FontDialogResult russian;
  russian.outcome = FontDialogOutcome::kConfirmed;
  russian.font.script = 204;
  editor.font_answers.push_back(russian);
  ClickWidget(editor.Widget("OptionSettingsNew"));
  ClickWidget(editor.Widget("LabelFontNew(1)"));
  EXPECT_EQ(editor.form.TextMessageGR.ToolTip(), "");
  EXPECT_EQ(box->toPlainText(), U(u"*01SchДn*02*03ja*04!"));
}

}  // namespace
}  // namespace pemo
