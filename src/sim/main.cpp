// tesserine-sim: the game on a virtual clock, driven by a script of commands (see SimRunner.h)
// from a file or standard input ("-"). It finds the game folder as the game does (or takes the
// one --game-dir names), needs no display, and exits 0 when the script ran to its end with every
// check holding. With --profile it also writes the thread CPU time of every handler, by kind, to
// a JSON file (see HandlerProfile.h).
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "desktop/launch/CommandLine.h"
#include "desktop/launch/GameFolder.h"
#include "desktop/launch/PicturesFolder.h"
#include "desktop/qttext/FontCheck.h"
#include "desktop/qttext/TextPainter.h"
#include "platform/Bitmap.h"
#include "platform/HeapReserve.h"
#include "sim/SimSession.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> GameFolderFromOptions(const QCommandLineParser& options, const QCommandLineOption& gameDir) {
  if (!options.isSet(gameDir)) return tess::GameFolderCandidates();
  const fs::path folder = fs::absolute(options.value(gameDir).toStdString());
  if (tess::GameFolderPathTooLong(folder))
    tess::ExitWithUsageError("--game-dir: the path is too long to play from (" + QString::number(folder.native().size()) +
                             " characters)");
  if (!fs::is_directory(folder)) tess::ExitWithUsageError("--game-dir " + QString::fromStdString(folder.string()) + " is not a folder");
  return {folder};
}

}  // namespace

int main(int argc, char** argv) {
  tess::ReserveHeap();
  QGuiApplication::setApplicationName("tesserine-sim");
  QGuiApplication::setApplicationVersion(TESS_VERSION);
  QCommandLineParser options;
  options.setApplicationDescription("The game on a virtual clock with no window, played by a script of commands.");
  options.addPositionalArgument("SCRIPT", "a file of commands, or - for standard input");
  const QCommandLineOption gameDir("game-dir", "play in the game folder DIR instead of looking for one", "DIR");
  options.addOption(gameDir);
  const QCommandLineOption picturesDir(
      "pictures-dir", "save CGs that do not go beside the game in DIR (default: Tesserine in the pictures folder)",
      "DIR");
  options.addOption(picturesDir);
  const QCommandLineOption profileFile(
      "profile", "write the thread CPU time of every handler, by kind, to FILE as JSON", "FILE");
  options.addOption(profileFile);
  const QCommandLineOption settingsFile(
      "settings", "read the settings from FILE and write them back there as they change (none by default)", "FILE");
  options.addOption(settingsFile);
  tess::ParseCommandLineOrExit(options, argc, argv);
  if (options.positionalArguments().size() != 1) tess::ExitWithUsageError("one SCRIPT is needed");

  // The script and the profile are named before the game folder becomes the working directory, so a relative
  // name means what it meant where the sim was started.
  std::ifstream file;
  std::istream* const commands = tess::OpenSimScript(options.positionalArguments().front().toStdString(), file);
  if (!commands) return 2;
  tess::SimSettings settings;
  if (options.isSet(profileFile)) settings.Profile = fs::absolute(options.value(profileFile).toStdString());
  if (options.isSet(settingsFile)) settings.SettingsFile = fs::absolute(options.value(settingsFile).toStdString());
  if (options.isSet(picturesDir))
    settings.PicturesFolder = [folder = fs::absolute(options.value(picturesDir).toStdString()).string()] { return folder; };
  else
    settings.PicturesFolder = tess::DefaultPicturesFolder;
  // Text is drawn by Qt, which needs a GUI application but no screen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  tess::EnterGameFolder(GameFolderFromOptions(options, gameDir), std::cerr);
  settings.GameFolderTakesSaves = !tess::PlaysFromInstalledFolder();
  tess::WarnWhenJapaneseFacesAreMissing(std::cerr);
  tess::LoadTextFonts();
  const tess::SimFrontEnd frontEnd{
      tess::PaintText,
      [](const tess::Bitmap& picture, const std::string& name) {
        const QImage image(reinterpret_cast<const uchar*>(picture.Data()), picture.Width(), picture.Height(),
                           picture.Width() * 4, QImage::Format_RGB32);
        return image.save(QString::fromStdString(name), "PNG");
      },
      tess::PrepareGlyphs};
  return tess::PlaySimScript(*commands, settings, frontEnd);
}
