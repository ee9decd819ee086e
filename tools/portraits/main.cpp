// pemo_portraits: draws the built-in portraits and the About picture into a resources folder and
// writes the Qt resource file that compiles them into the program.
//   pemo_portraits RESOURCES_DIR [--sheet FILE]
// RESOURCES_DIR gets portraits/*.png and portraits.qrc, and the program's icon at every hicolor
// size as icons/hicolor/NxN/apps/pemo.png (installed with the program); --sheet also writes
// every portrait side by side at twice their size, for looking them over.
#include <QByteArray>
#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <utility>
#include <vector>

#include "portrait_art.h"

namespace {

// Renders each image in memory, saves it under the resources folder, and writes the resource list
// only after every image and icon has been saved. main() walks the design table once, keeping the
// finished images in drawn so that the optional contact sheet shows exactly what was saved.
// ResourceFile() walks the same table and builds names with the same PortraitFileName(), which
// keeps the list and the files in step. The first failure ends the run with code 1, leaving files
// already written in place, while bad arguments give code 2.
constexpr char kAboutFileName[] = "about_picture.png";
constexpr char kAboutAlias[] = "AboutPicture";

// QSaveFile writes to a temporary file and puts it in place on commit(), so a failed save leaves
// an existing picture as it was.
bool WriteImage(const QImage& image, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!image.save(&file, "PNG")) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool WriteText(const QByteArray& text, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // A short write and the error value -1 both differ from the expected size, so one test covers
  // both.
  if (file.write(text) != text.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

// Paths in the list are relative to the .qrc file, so "portraits/" must match the folder main()
// writes to. "PictureTraderBob" becomes the alias for portraits/picture_trader_bob.png and is
// reached as :/portraits/PictureTraderBob. Names go into the XML unescaped, so they must not
// contain characters such as & or quotes.
QByteArray ResourceFile() {
  QByteArray qrc;
  qrc += "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n";
  qrc += "  <!-- Written by tools/portraits (pemo_portraits); regenerate instead of editing. -->\n";
  qrc += "  <qresource prefix=\"/portraits\">\n";
  for (const pemo::PortraitDesign& design : pemo::PortraitDesigns()) {
    qrc += "    <file alias=\"" + QByteArray(design.control_name) + "\">portraits/" +
           pemo::PortraitFileName(design.control_name).toLatin1() + "</file>\n";
  }
  qrc += "  </qresource>\n";
  qrc += "  <qresource prefix=\"/about\">\n";
  qrc += "    <file alias=\"" + QByteArray(kAboutAlias) + "\">portraits/" +
         QByteArray(kAboutFileName) + "</file>\n";
  qrc += "  </qresource>\n</RCC>\n";
  return qrc;
}

QImage ContactSheet(const std::vector<QImage>& images) {
  constexpr int kScale = 2;
  constexpr int kColumns = 8;
  // A cell is 72 * 2 + 8 = 152 pixels, so a picture larger than 72 pixels would run into its
  // neighbour.
  constexpr int kCell = 72 * kScale + 8;
  // Rounds up to whole rows: 29 images give (29 + 7) / 8 = 4.
  const int rows = static_cast<int>((images.size() + kColumns - 1) / kColumns);
  QImage sheet(kColumns * kCell + 8, rows * kCell + 8, QImage::Format_RGB32);
  sheet.fill(0xF0F0F0);
  QPainter p(&sheet);
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int x = 8 + static_cast<int>(i % kColumns) * kCell;
    const int y = 8 + static_cast<int>(i / kColumns) * kCell;
    p.drawImage(QRect(x, y, images[i].width() * kScale, images[i].height() * kScale), images[i]);
  }
  p.end();
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  // Fonts need a GUI application, but never a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QStringList args = QGuiApplication::arguments();
  args.removeFirst();

  QString sheet_path;
  // The option may stand before or after the folder. Taking out it and its value leaves the folder
  // alone, so the count check below also catches a repeated --sheet.
  const qsizetype sheet_at = args.indexOf(QStringLiteral("--sheet"));
  if (sheet_at >= 0) {
    if (sheet_at + 1 >= args.size()) {
      std::fprintf(stderr, "pemo_portraits: --sheet needs a file name\n");
      return 2;
    }
    sheet_path = args.at(sheet_at + 1);
    args.remove(sheet_at, 2);
  }
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: pemo_portraits RESOURCES_DIR [--sheet FILE]\n");
    return 2;
  }

  // The images are committed, so they must not depend on which font happened to be found.
  QFont probe("DejaVu Sans");
  probe.setBold(true);
  // QFont keeps the name it was asked for; QFontInfo tells which family was really matched.
  if (QFontInfo(probe).family() != QStringLiteral("DejaVu Sans")) {
    std::fprintf(stderr, "pemo_portraits: the font \"DejaVu Sans\" is not installed\n");
    return 1;
  }

  const QDir root(args.at(0));
  if (!root.mkpath(QStringLiteral("portraits"))) {
    std::fprintf(stderr, "pemo_portraits: cannot create %s/portraits\n", qPrintable(root.path()));
    return 1;
  }

  std::vector<QImage> drawn;
  for (const pemo::PortraitDesign& design : pemo::PortraitDesigns()) {
    const QImage image = pemo::DrawPortrait(design);
    const QString path =
        root.filePath(QStringLiteral("portraits/") + pemo::PortraitFileName(design.control_name));
    if (!WriteImage(image, path)) {
      std::fprintf(stderr, "pemo_portraits: cannot write %s\n", qPrintable(path));
      return 1;
    }
    drawn.push_back(image);
  }
  const QImage about = pemo::DrawAboutPicture();
  const QString about_path =
      root.filePath(QStringLiteral("portraits/") + QString::fromLatin1(kAboutFileName));
  if (!WriteImage(about, about_path)) {
    std::fprintf(stderr, "pemo_portraits: cannot write %s\n", qPrintable(about_path));
    return 1;
  }
  // Added after the portraits, so it comes last on the contact sheet.
  drawn.push_back(about);

  int icons = 0;
  for (const int size : pemo::kApplicationIconSizes) {
    // arg() replaces both %1 marks, so 48 gives icons/hicolor/48x48/apps.
    const QString folder = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
    const QString path = root.filePath(folder + QStringLiteral("/pemo.png"));
    // The folder must come first, because QSaveFile does not create missing folders.
    if (!root.mkpath(folder) || !WriteImage(pemo::DrawApplicationIcon(size), path)) {
      std::fprintf(stderr, "pemo_portraits: cannot write %s\n", qPrintable(path));
      return 1;
    }
    ++icons;
  }

  const QString qrc_path = root.filePath(QStringLiteral("portraits.qrc"));
  if (!WriteText(ResourceFile(), qrc_path)) {
    std::fprintf(stderr, "pemo_portraits: cannot write %s\n", qPrintable(qrc_path));
    return 1;
  }
  // The sheet's path is used as given, so a relative one starts at the current directory and not
  // at RESOURCES_DIR.
  if (!sheet_path.isEmpty() && !WriteImage(ContactSheet(drawn), sheet_path)) {
    std::fprintf(stderr, "pemo_portraits: cannot write %s\n", qPrintable(sheet_path));
    return 1;
  }
  std::printf("pemo_portraits: wrote %zu images, %d icons and %s\n", drawn.size(), icons,
              qPrintable(qrc_path));
  return 0;
}
