// The windowed game: Qt application, timers, host and game object, made and started in the order
// the game expects — the main form's creation (which may already show the missing-archive box)
// comes before the window appears, then the window and the message loop, whose first turns make
// the two dialogs, prepare the glyphs of every text the game can draw and reserve the heap.
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "desktop/AboutDialog.h"
#include "desktop/MainWindow.h"
#include "desktop/MesDialog.h"
#include "desktop/QtHost.h"
#include "desktop/QtTimerService.h"
#include "desktop/StartAfterWindow.h"
#include "desktop/WarpAtStart.h"
#include "desktop/WindowProfile.h"
#include "desktop/launch/CommandLine.h"
#include "desktop/launch/GameFolder.h"
#include "desktop/qttext/FontCheck.h"
#include "desktop/qttext/TextPainter.h"
#include "platform/HeapReserve.h"
#include "shell/SettingsFile.h"
#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace {

// The packer's icon beside the data, which every game folder holds; the theme's copy (installed
// with the desktop entry) when it is missing.
void SetWindowIcon() {
  const QFileInfo inGameFolder("icon.png");
  QApplication::setWindowIcon(inGameFolder.isFile() ? QIcon(inGameFolder.absoluteFilePath()) : QIcon::fromTheme(TESS_APP_ID));
}

}  // namespace

int main(int argc, char** argv) {
  // The application name is also the window's X class, which the desktop entry's StartupWMClass
  // names.
  QApplication::setApplicationName("tesserine");
  QApplication::setApplicationVersion(TESS_VERSION);
  QCommandLineParser options;
  options.setApplicationDescription(QString::fromUtf8("Tesserine: Reversi against Tsumugi, with her story between the matches."));
  const QCommandLineOption warp("warp", "start a new game at the scene LABEL (\"*maid_3\") once the title stands",
                                "LABEL");
  options.addOption(warp);
  const QCommandLineOption resetSettings("reset-settings", "forget every setting and all progress before starting");
  options.addOption(resetSettings);
  const QCommandLineOption profileFile(
      "profile", "when the game ends, write what each event cost (its handler's thread CPU, with its repaint's, and the "
      "wall time to the repaint's flush) to FILE as JSON", "FILE");
  options.addOption(profileFile);
  tess::ParseCommandLineOrExit(options, argc, argv);
  if (!options.positionalArguments().isEmpty())
    tess::ExitWithUsageError("Unexpected argument '" + options.positionalArguments().front() + "'.");
  // Named before the game folder becomes the working directory, so a relative name means what it
  // meant where the game was started.
  const std::string profilePath =
      options.isSet(profileFile) ? QFileInfo(options.value(profileFile)).absoluteFilePath().toStdString() : "";
  tess::WindowProfile profile(!profilePath.empty());

  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(TESS_APP_ID);
  tess::EnterGameFolder(tess::GameFolderCandidates(), std::cerr);
  tess::WarnWhenJapaneseFacesAreMissing(std::cerr);
  SetWindowIcon();

  tess::QtTimerService timers;
  tess::QtHost host;
  tess::TXP_Form game(host, timers);
  profile.WatchTimers(game);

  tess::MainWindow window(game, profile);
  host.SetMainWindow(&window);
  host.SetDispatch([&game, &profile](std::string_view source, const std::function<void()>& handler) {
    profile.Measure("save written", [&] { game.Dispatch(source, handler); });
  });
  tess::SettingsFile settings(game, tess::SettingsPath(
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString()));
  const auto tell = [](const std::optional<std::string>& problem) {
    if (problem) std::cerr << "tesserine: " << *problem << "\n";
  };
  game.AfterEvent = [&window, &settings, &tell] {
    window.RefreshScreen();
    tell(settings.SaveIfChanged());
  };
  window.SizeChanged = [&settings, &tell] { tell(settings.SaveIfChanged()); };
  if (options.isSet(warp)) tess::WarpWhenTheTitleStands(game, profile, options.value(warp).toStdString());
  // Once the window has closed, no tick may reach the game, whatever a handler left enabled.
  QObject::connect(&app, &QGuiApplication::lastWindowClosed, [&timers] { timers.StopAll(); });

  profile.Measure("FormCreate", [&game] { game.Dispatch("FormCreate", [&game] { game.FormCreate(); }); });
  tell(options.isSet(resetSettings) ? settings.Reset() : settings.Load());
  game.CreateDialogs();
  window.Present();
  // None of this is needed to show the logo, and together it was most of the time to the window:
  // the dialogs (the menu opens them), the fonts and the glyphs of every text the game draws at
  // each size (the gallery's five captions are the only text at 14 points; the script's every
  // character is drawn at 12), and the heap's reserve, all done before the logo's first tick.
  tess::StartAfterWindow later(profile);
  tess::AboutDialog* aboutBox = nullptr;
  later.Add("CreateDialogs", [&] {
    aboutBox = new tess::AboutDialog(game.AboutBox, QApplication::windowIcon(), &window);
    return false;
  });
  later.Add("CreateDialogs", [&] {
    host.SetDialogs(aboutBox, new tess::MesDialog(game.Mes_Form, &window));
    return false;
  });
  later.Add("LoadTextFonts", [] {
    tess::LoadTextFonts();
    return false;
  });
  std::optional<tess::GlyphPreparation> captions, glyphs;
  const auto prepare = [](std::optional<tess::GlyphPreparation>& preparation, auto texts, int sizePt) {
    return [&preparation, texts, sizePt] {
      if (preparation) return preparation->Step();
      preparation.emplace(texts(), sizePt);
      return true;
    };
  };
  later.Add("PrepareGlyphs", prepare(captions, [] { return tess::screens::Gallery::Captions(); }, 14));
  later.Add("PrepareGlyphs", prepare(glyphs, [&game] { return game.TextsToDraw(); }, 12));
  later.Add("ReserveHeap", [] {
    tess::ReserveHeap();
    return false;
  });
  later.Start();
  const int status = app.exec();
  if (!profilePath.empty()) {
    std::ofstream out(profilePath);
    out << profile.Report().Text() << "\n";
    if (!out) {
      std::cerr << "tesserine: cannot write the profile " << profilePath << "\n";
      return 2;
    }
  }
  return status;
}
