#include "desktop/launch/CommandLine.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdlib>
#include <iostream>

namespace tess {

void ParseCommandLineOrExit(QCommandLineParser& parser, int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // Qt's own help option would also offer --help-all with Qt's options, which these programs
  // do not take.
  const QCommandLineOption help(QStringList{"h", "help"}, "Displays this help.");
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  if (!parser.parse(arguments)) ExitWithUsageError(parser.errorText());
  if (parser.isSet(help)) {
    // Without an application object yet, Qt cannot know the program's name for the usage line.
    std::cout << parser.helpText().replace("<executable_name>", QCoreApplication::applicationName()).toStdString();
    std::exit(0);
  }
  if (parser.isSet(version)) {
    std::cout << QCoreApplication::applicationName().toStdString() << ' '
              << QCoreApplication::applicationVersion().toStdString() << '\n';
    std::exit(0);
  }
}

void ExitWithUsageError(const QString& message) {
  std::cerr << QCoreApplication::applicationName().toStdString() << ": " << message.simplified().toStdString()
            << " (see --help)\n";
  std::exit(2);
}

}  // namespace tess
