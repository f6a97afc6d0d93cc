// tesserine-lint: checks a story script before anyone plays it.
//   tesserine-lint SCRIPT [--archive FILE]
// SCRIPT is the UTF-8 source (assets/script.txt) or a packed archive, whose script is read as the
// game reads it. With --archive the archive's pictures are checked too, and its script against
// SCRIPT. Every problem is printed as FILE:LINE: error|warning: message, then one summary line;
// the exit code is 1 when there is an error, 2 when the files cannot be read or the command line
// is wrong, else 0.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <iostream>
#include <string>
#include <vector>

#include "desktop/launch/CommandLine.h"
#include "desktop/qttext/FontCheck.h"
#include "desktop/qttext/TextPainter.h"
#include "lint/ArchiveChecks.h"
#include "lint/ScriptLint.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/StringList.h"
#include "platform/TextStyle.h"

namespace {

struct Checked {
  std::string File;
  tess::LintReport Report;
};

tess::StringList ScriptOf(const std::vector<uint8_t>& bytes) {
  if (tess::LooksLikeArchive(bytes)) return tess::ArchiveScript(bytes);
  tess::StringList lines;
  lines.LoadFromUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return lines;
}

// Pages are drawn in the style the story sets for them: the default face at 12 points.
tess::TextMeasure GameTextMeasure() {
  const tess::TextStyle style;
  return {[style](const std::string& text) { return tess::TextWidth(style, text); }, tess::LineHeight(style)};
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication::setApplicationName("tesserine-lint");
  QGuiApplication::setApplicationVersion(TESS_VERSION);
  QCommandLineParser options;
  options.setApplicationDescription("Checks the story script, and the archive packed from it, before anyone plays it.");
  options.addPositionalArgument("SCRIPT", "the UTF-8 source script, or an archive whose script is checked");
  const QCommandLineOption archiveOption("archive", "check the archive FILE too, and its script against SCRIPT", "FILE");
  options.addOption(archiveOption);
  tess::ParseCommandLineOrExit(options, argc, argv);
  if (options.positionalArguments().size() != 1) tess::ExitWithUsageError("one SCRIPT is needed");
  const std::string script = options.positionalArguments().front().toStdString();
  const std::string archive = options.value(archiveOption).toStdString();

  // Measuring text needs a GUI application, never a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Widths measured in another face would not be the game's.
  tess::WarnWhenJapaneseFacesAreMissing(std::cerr);

  std::vector<Checked> checked;
  try {
    const std::vector<uint8_t> scriptBytes = tess::FileStream(script).ReadToEnd();
    const tess::StringList lines = ScriptOf(scriptBytes);
    checked.push_back({script, tess::LintScript(lines, GameTextMeasure())});
    if (!archive.empty()) {
      const std::vector<uint8_t> archiveBytes = tess::FileStream(archive).ReadToEnd();
      tess::CheckArchiveScript(archiveBytes, lines, checked.front().Report);
      checked.push_back({archive, {}});
      tess::CheckArchivePictures(archiveBytes, checked.back().Report);
    }
  } catch (const tess::GameError& e) {
    std::cerr << "tesserine-lint: " << e.what() << "\n";
    return 2;
  }
  int errors = 0, warnings = 0;
  for (const Checked& c : checked) {
    c.Report.Print(std::cout, c.File);
    errors += c.Report.Errors();
    warnings += c.Report.Warnings();
  }
  std::cout << "tesserine-lint: " << script << (archive.empty() ? "" : " and " + archive) << ": " << errors
            << " error(s), " << warnings << " warning(s)\n";
  return errors > 0 ? 1 : 0;
}
