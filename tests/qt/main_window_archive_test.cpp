// The game's archive through the real widgets: the start-up dialog's answer is an archive, the
// real chooser is typed into, the chosen dialogue file is translated in the main window and
// "Create new dialogue file" writes a copy of the archive with it replaced.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "archive/game_archive.h"
#include "dialogue/dog_reader.h"
#include "qt_test_support.h"
#include "tools/archive_builder/archive_builder.h"
#include "ui/qt/archive_chooser_dialog.h"

namespace pemo {
namespace {

// Types into whatever has the focus, as the keyboard does.
void Type(QWindow* window, const std::string& text) {
  for (const char c : text) QTest::keyClick(window, c);
}

TEST(MainWindowArchive, ATranslatorPicksAFileInTheArchiveAndWritesANewArchive) {
  Editor editor;
  const auto archive = editor.dir.Path() / "DOG" / "queen.1c";
  WriteFile(archive, BuildArchive(SampleArchiveSpec()).bytes);
  editor.file_answers.push_back(archive.string());
  // The chooser is a modal dialog of its own: typing narrows the list, Enter opens.
  bool chooser_seen = false;
  QTimer::singleShot(0, [&] {
    auto* chooser = dynamic_cast<ArchiveChooserDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(chooser, nullptr);
    chooser_seen = true;
    EXPECT_EQ(chooser->List()->topLevelItemCount(), 3);
    QTest::keyClicks(chooser->FilterBox(), "smu");
    QTest::keyClick(chooser->FilterBox(), Qt::Key_Return);
  });
  ASSERT_TRUE(editor.form.Load());
  QApplication::processEvents();
  EXPECT_TRUE(chooser_seen);
  ASSERT_EQ(editor.file_requests.size(), 1u);
  EXPECT_EQ(editor.file_requests[0].filter,
            "Flight of the Amazon Queen Dialogue files (*.DOG)|*.dog|Game archive (*.1c)|*.1c");
  EXPECT_EQ(editor.form.DogFileName, "SMUG1.DOG");
  EXPECT_EQ(WidgetText(editor.Widget("LabelOriginalFilename")), QStringLiteral("SMUG1.DOG"));
  EXPECT_EQ(WidgetText(editor.Widget("LabelOriginalMessages")), QStringLiteral("3"));

  ASSERT_TRUE(QTest::qWaitForWindowActive(editor.Top()));
  QWindow* window = editor.Top()->windowHandle();
  Type(window, "Psst. Un loro?");
  QTest::keyClick(window, Qt::Key_F12);
  Type(window, "No.");
  QTest::keyClick(window, Qt::Key_F12);
  Type(window, "Tu te lo pierdes.");
  ASSERT_TRUE(editor.Widget("btnCreateNewDOG")->isEnabled());

  const auto target = editor.dir.Path() / "DOG" / "queen_es.1c";
  editor.file_answers.push_back(target.string());
  ClickWidget(editor.Widget("btnCreateNewDOG"));
  ASSERT_EQ(editor.file_requests.size(), 2u);
  EXPECT_EQ(editor.file_requests[1].file_name, "New SMUG1.DOG");
  EXPECT_EQ(editor.file_requests[1].filter,
            "Flight of the Amazon Queen Dialogue files (*.DOG)|*.dog|Game archive (*.1c)|*.1c");
  ASSERT_FALSE(editor.message_boxes.empty());
  EXPECT_EQ(editor.message_boxes.back().text, "Game archive is created!");

  const OpenArchiveResult opened = OpenArchive(target.string());
  ASSERT_TRUE(opened.ok()) << opened.problem.message;
  const EntryBytesResult smug = opened.archive.ReadEntry("SMUG1.DOG");
  ASSERT_TRUE(smug.ok());
  const LoadResult loaded = LoadDOG(smug.bytes, "SMUG1.DOG");
  ASSERT_EQ(loaded.status, LoadStatus::kComplete);
  EXPECT_EQ(loaded.table.FindByRealIndex(1)->original_message, "*01Psst. Un loro?");
  EXPECT_EQ(loaded.table.FindByRealIndex(3)->original_message, "*21Tu te lo pierdes.");
  EXPECT_EQ(opened.archive.ReadEntry("FAYE1.DOG").bytes,
            BuildDog(SampleDialogueSpec("FAYE1.DOG")).bytes);
}

}  // namespace
}  // namespace pemo
