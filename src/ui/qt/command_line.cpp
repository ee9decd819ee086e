/*
 * Turns the program's arguments into one action with its details, and builds the texts for help
 * and version. Parsing and the help text configure their own parser through the same function, so
 * the options accepted and the options described stay in step. Nothing here prints or ends the
 * process; the caller acts on the returned action. Help and version are settled first, then parse
 * errors, then the rules about FILE.
 */
#include "ui/qt/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include "ui/qt/qt_conversions.h"

#ifndef PEMO_VERSION
#error "PEMO_VERSION is set by the build"
#endif

namespace pemo {
namespace {

// Built on the first call and shared afterwards: the same object registers the option and later
// asks whether it was set.
const QCommandLineOption& HelpOption() {
  static const QCommandLineOption option({QStringLiteral("h"), QStringLiteral("help")},
                                         QStringLiteral("Show this help and quit."));
  return option;
}

const QCommandLineOption& VersionOption() {
  static const QCommandLineOption option({QStringLiteral("v"), QStringLiteral("version")},
                                         QStringLiteral("Show the version and quit."));
  return option;
}

const QCommandLineOption& SelfTestOption() {
  static const QCommandLineOption option(
      QStringLiteral("self-test"),
      QStringLiteral("Start with FILE and the default settings, print what the window shows of "
                     "its first message, and quit; the user's settings stay untouched (for "
                     "checking an installation)."));
  return option;
}

// The options QGuiApplication and QApplication take for themselves. The line is read before the
// application exists (--help needs no display), so these are known here and passed over.
void AddQtOptions(QCommandLineParser& parser) {
  // These options take a value. Declaring the value name makes the parser consume the next word
  // with the option, so in "-platform offscreen A.DOG" only A.DOG is left as FILE.
  for (const char* name :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "qwindowicon", "qwindowtitle", "session", "display", "geometry", "title", "name", "style",
        "stylesheet", "visual", "ncols", "cmap", "im", "qmljsdebugger"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  // Plain switches without a value: in "-reverse A.DOG" the word after the switch remains the
  // FILE.
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// Our own help and version options rather than Qt's, whose handlers end the process from inside
// the parser.
void Configure(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("Pemo, the dialogue editor for translators of Flight of the Amazon Queen.\n"
                     "Without FILE it asks for a dialogue file first."));
  // Makes "-platform" one option name. The parser's default mode would read it as a cluster of
  // one-letter options, starting with "-p".
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOption(HelpOption());
  parser.addOption(VersionOption());
  parser.addOption(SelfTestOption());
  AddQtOptions(parser);
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("The dialogue file (.DOG) or game archive (.1c) to "
                                              "open, as if it had been chosen in the open dialog; "
                                              "or a translation file (.tmf, a backup too): the "
                                              "dialogue file it names opens, and the translation "
                                              "is merged in."),
                               QStringLiteral("[FILE]"));
}

// Starts from a fresh result, so an error never carries a file or the self-test flag along.
EditorCommandLine Error(QString message) {
  EditorCommandLine line;
  line.action = CommandLineAction::kError;
  line.message = std::move(message);
  return line;
}

}  // namespace

EditorCommandLine ParseEditorCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  Configure(parser);
  // parse() only reports failure through its return value, whereas process() would print the error
  // and exit.
  const bool parsed = parser.parse(arguments);
  EditorCommandLine line;
  // Checked before the parse result, so "--help" together with an unknown option still shows the
  // help. Help also wins when both help and version are given.
  if (parser.isSet(HelpOption())) {
    line.action = CommandLineAction::kHelp;
    return line;
  }
  if (parser.isSet(VersionOption())) {
    line.action = CommandLineAction::kVersion;
    return line;
  }
  if (!parsed) return Error(parser.errorText());

  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return Error(QStringLiteral("Only one file can be opened at a time."));
  line.self_test = parser.isSet(SelfTestOption());
  if (files.isEmpty()) {
    // A self-test cannot fall back on asking for a file, as a normal start without FILE does.
    if (line.self_test) return Error(QStringLiteral("--self-test needs a FILE."));
    return line;
  }
  // An argument that is present but empty, as in pemo "", is an error and not the same as naming
  // no file.
  if (files.front().isEmpty()) return Error(QStringLiteral("The file name is empty."));
  // Resolved against the working directory at this moment, so a later change of directory cannot
  // alter which file is meant: "A.DOG" started from /work becomes "/work/A.DOG".
  line.file = PathFromQString(QFileInfo(files.front()).absoluteFilePath());
  return line;
}

QString EditorHelpText(const QString& program) {
  QCommandLineParser parser;
  Configure(parser);
  // The parser takes the usage line's name from the application object, which --help does not
  // need: the line is written here instead.
  QString text = parser.helpText();
  // Everything before the first line break is the parser's own usage line. The rest is kept from
  // the line break on, so the new usage line needs none of its own; without a line break only the
  // new line is returned.
  const qsizetype end = text.indexOf(QLatin1Char('\n'));
  return QStringLiteral("Usage: ") + program + QStringLiteral(" [options] [FILE]") +
         (end < 0 ? QString() : text.mid(end));
}

// The version is joined to the text at compile time, so the build must define PEMO_VERSION as a
// quoted string literal.
QString EditorVersionText() { return QStringLiteral("pemo " PEMO_VERSION); }

}  // namespace pemo
