/*
 * Works out where the program keeps its data and, unless that is beside the executable, gets the
 * user's directory ready from the shared files. The overload without arguments asks Qt for the
 * paths and passes them to the one that decides, which takes plain strings.
 */
#include "ui/qt/program_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "ui/qt/qt_conversions.h"

#ifndef PEMO_SHARE_FROM_BIN
#error \
    "PEMO_SHARE_FROM_BIN (the share directory relative to the installed programs) is set by the build"
#endif

namespace pemo {

ProgramLocation LocateProgramDirectory(const std::string& executable_directory,
                                       const std::string& data_home,
                                       const std::string& share_directory) {
  ProgramLocation location;
  location.layout = LayoutOf(executable_directory);
  location.directory = ProgramDataFolder(executable_directory, data_home);
  // Beside the executable nothing is prepared, so share_directory and problems keep their
  // defaults.
  if (location.layout == ProgramLayout::kBesideExecutable) return location;
  location.share_directory = share_directory;
  location.problems = PrepareUserProgramDirectory(location.directory, share_directory).problems;
  return location;
}

ProgramLocation LocateProgramDirectory() {
  // Qt needs the application object to exist before it can give this path.
  const QString bin = QCoreApplication::applicationDirPath();
  // cleanPath folds the "..": /usr/bin with ../share/x becomes /usr/share/x.
  const QString share =
      QDir::cleanPath(bin + QLatin1Char('/') + QStringLiteral(PEMO_SHARE_FROM_BIN));
  const QString data_home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return LocateProgramDirectory(PathFromQString(bin), PathFromQString(data_home),
                                PathFromQString(share));
}

// Does not check for an empty list, so call it only when there are problems; each gets its own
// line.
std::string ProgramDirectoryProblemMessage(const ProgramLocation& location) {
  std::string text = "Pemo keeps your dialogue files, backups, custom orders and portraits in " +
                     location.directory + ", but could not make it ready:";
  for (const std::string& problem : location.problems) text += "\r\n" + problem;
  return text;
}

}  // namespace pemo
