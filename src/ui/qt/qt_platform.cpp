#include "ui/qt/qt_platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QSpacerItem>
#include <QThread>

#include "resources/portrait_resources.h"
#include "ui/qt/archive_chooser_dialog.h"
#include "ui/qt/built_in_image.h"
#include "ui/qt/font_dialog.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/screen_fit.h"
#include "ui/qt/window_binding.h"
#include "ui/toolkit/common_dialog.h"

namespace pemo {
namespace {

QMessageBox::Icon QtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kNone:
      return QMessageBox::NoIcon;
    case MessageIcon::kInformation:
      return QMessageBox::Information;
    case MessageIcon::kExclamation:
      return QMessageBox::Warning;
    case MessageIcon::kCritical:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

QStringList NameFiltersFor(std::string_view filter) {
  QStringList filters;
  for (const FileFilterEntry& entry : ParseFileFilter(filter)) {
    QStringList patterns;
    for (QString pattern : ProgramText(entry.pattern).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      pattern = pattern.trimmed();
      if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
      if (!pattern.isEmpty()) patterns.append(pattern);
    }
    if (patterns.isEmpty()) patterns.append(QStringLiteral("*"));
    const QString joined = patterns.join(QLatin1Char(' '));
    QString description = ProgramText(entry.description).trimmed();
    // Qt takes the patterns from the description's last parentheses. A description that names
    // its own patterns ("Text files (*.TXT)", matched without regard to case) stays as it is;
    // any other list in parentheses gives way to the patterns Qt is to use.
    const QString tail = QStringLiteral("(") + joined + QStringLiteral(")");
    if (!description.endsWith(tail, Qt::CaseInsensitive)) {
      if (description.endsWith(QLatin1Char(')'))) {
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        if (open >= 0) description = description.left(open).trimmed();
      }
      description = description.isEmpty() ? tail : description + QLatin1Char(' ') + tail;
    }
    filters.append(description);
  }
  return filters;
}

void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setWindowTitle(ProgramText(request.title));
  if (!request.initial_directory.empty()) {
    dialog.setDirectory(PathToQString(request.initial_directory));
  }
  const QStringList filters = NameFiltersFor(request.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (request.mode == FileDialogMode::kSave) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The program asks itself before replacing a file, and takes the name as typed.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setDefaultSuffix(QString());
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (!request.file_name.empty()) dialog.selectFile(PathToQString(request.file_name));
}

int MessageBoxTitleWidth(const QWidget& box) {
  // An empty title shows as the application's name.
  const QString shown =
      box.windowTitle().isEmpty() ? QCoreApplication::applicationName() : box.windowTitle();
  QFont bold = box.font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  int width = metrics.horizontalAdvance(shown) * 5 / 4 + 8 * metrics.height();
  const QScreen* screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) width = std::min(width, screen->availableGeometry().width() * 9 / 10);
  return width;
}

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, const std::string& title,
                                            MessageIcon icon, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setTextFormat(Qt::PlainText);
  box->setText(ProgramText(text));
  box->setWindowTitle(ProgramText(title));
  box->setIcon(QtIcon(icon));
  box->setStandardButtons(QMessageBox::Ok);
  box->setDefaultButton(QMessageBox::Ok);
  box->setEscapeButton(QMessageBox::Ok);
  // The window manager draws the title in a bar that also holds an icon and up to three buttons:
  // a box only as wide as a short text ("DOG file is created!") shows its title cut to a letter.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    const int width = MessageBoxTitleWidth(*box);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  return box;
}

QWidget* DialogParent() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && dynamic_cast<WindowView*>(widget) != nullptr) return widget;
  }
  return nullptr;
}

QtPlatform::QtPlatform(std::optional<std::string> program_directory)
    : program_directory_(std::move(program_directory)) {
  InitPortraitResources();
}

std::string QtPlatform::RunFileDialog(const FileDialogRequest& request) {
  if (file_dialog_hook) return file_dialog_hook(request);
  QFileDialog dialog(DialogParent());
  ConfigureFileDialog(dialog, request);
  FitToScreen(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::string();
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::string();
  return PathFromQString(chosen.first());
}

void QtPlatform::ShowMessageBox(const std::string& text, const std::string& title,
                                MessageIcon icon) {
  if (message_box_hook) {
    message_box_hook(text, title, icon);
    return;
  }
  const auto box = MakeMessageBox(text, title, icon, DialogParent());
  box->exec();
}

FontDialogResult QtPlatform::ShowFontDialog(const FontDialogRequest& request) {
  if (font_dialog_hook) return font_dialog_hook(request);
  return RunFontDialog(request, DialogParent());
}

std::optional<std::string> QtPlatform::ChooseArchiveEntry(const ArchiveChooserRequest& request) {
  if (chooser_hook) return chooser_hook(request);
  ArchiveChooserDialog dialog(request, DialogParent());
  FitToScreen(dialog);
  dialog.exec();
  return dialog.Chosen();
}

std::optional<ImageHandle> QtPlatform::LoadImage(const std::string& path) {
  const QString file = PathToQString(path);
  const QFileInfo info(file);
  if (!info.isFile()) return std::nullopt;
  // Metafiles are not pictures a box can show here.
  const QString suffix = info.suffix().toLower();
  if (suffix == QLatin1String("emf") || suffix == QLatin1String("wmf")) return std::nullopt;
  QImageReader reader(file);
  // By the bytes, not the name: a .dib is a bitmap, and a misnamed file still loads.
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return images_.Add(std::move(image));
}

std::optional<ImageHandle> QtPlatform::BuiltInImage(std::string_view name) {
  if (const auto it = built_in_.find(name); it != built_in_.end()) return it->second;
  const QString resource =
      name == "AboutPicture"
          ? QString::fromLatin1(kAboutPictureResource)
          : QString::fromLatin1(kPortraitResourcePrefix) +
                QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  QImage image = ReadBuiltInImage(resource);
  if (image.isNull()) return std::nullopt;
  const ImageHandle handle = images_.Add(std::move(image));
  built_in_.emplace(std::string(name), handle);
  return handle;
}

bool QtPlatform::OpenLink(const std::string& target) {
  const QUrl url(QString::fromStdString(target), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() ||
      (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
    return false;
  }
  if (open_url_hook) return open_url_hook(url);
  return QDesktopServices::openUrl(url);
}

void QtPlatform::PlaceTopmost(Window& window, bool topmost) { window.SetTopmost(topmost); }

void QtPlatform::RemoveCloseCommand(Window& window) { window.SetCloseRemoved(true); }

void QtPlatform::EndProgram() {
  end_requested_ = true;
  // Leaves the running event loop. Before the loop runs, main looks at EndRequested() instead:
  // an exit asked for with no loop running would make every later dialog return at once.
  if (QCoreApplication::instance() != nullptr && QThread::currentThread()->loopLevel() > 0) {
    QCoreApplication::exit(0);
  }
}

std::string QtPlatform::ProgramDirectory() const {
  if (program_directory_) return *program_directory_;
  return PathFromQString(QCoreApplication::applicationDirPath());
}

}  // namespace pemo
