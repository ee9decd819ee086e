// The editor's command line, `pemo [--self-test] [FILE]`, read with QCommandLineParser. Parsing
// needs no application object, so --help and --version answer without a display.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace pemo {

enum class CommandLineAction {
  kRun,      // start the window (with the file, when one is named)
  kHelp,     // print the help and end
  kVersion,  // print the version and end
  kError,    // print the message and end with an error
};

struct EditorCommandLine {
  CommandLineAction action = CommandLineAction::kRun;
  // The file to start with, as an absolute path; none means the open dialog asks.
  std::optional<std::string> file;
  // Start, report the first message shown and quit (for checking an installation).
  bool self_test = false;
  QString message;  // for kError: what is wrong
};

// `arguments` includes the program's name first, as argv has it. Qt's own options (-platform,
// -style, ...) are known and passed over, so the line can be read before the application exists.
EditorCommandLine ParseEditorCommandLine(const QStringList& arguments);

// What --help and --version print; the usage line names `program`.
QString EditorHelpText(const QString& program);
QString EditorVersionText();

}  // namespace pemo
