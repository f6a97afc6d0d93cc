#pragma once
// The command-line rules the three programs share: --help and --version print to standard
// output and exit 0; an unknown option, a missing value or a stray argument is named in one line
// on standard error with exit status 2. All of it happens before any display is opened, so the
// options work on a machine without one.
#include <QCommandLineParser>
#include <QString>

namespace tess {

// Parses the process's arguments with the options already added to `parser` plus --help and
// --version; returns only when the program is to go on.
void ParseCommandLineOrExit(QCommandLineParser& parser, int argc, char** argv);

// A usage error found after parsing (a bad value, a wrong number of arguments).
[[noreturn]] void ExitWithUsageError(const QString& message);

}  // namespace tess
