// The windowed game: Qt application, timers, host and game object, made and started in the order
// the game expects — the main form's creation (which may already show the missing-archive box)
// comes before the window appears, then the two dialogs and the glyphs of every text the game can
// draw, then the message loop.
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <iostream>
#include <memory>

#include "desktop/AboutDialog.h"
#include "desktop/MainWindow.h"
#include "desktop/MesDialog.h"
#include "desktop/QtHost.h"
#include "desktop/QtTimerService.h"
#include "desktop/WarpAtStart.h"
#include "desktop/launch/CommandLine.h"
#include "desktop/launch/GameFolder.h"
#include "desktop/qttext/FontCheck.h"
#include "desktop/qttext/TextPainter.h"
#include "platform/HeapReserve.h"
#include "shell/XP_Form.h"

namespace {

// The packer's icon beside the data, which every game folder holds; the theme's copy (installed
// with the desktop entry) when it is missing.
void SetWindowIcon() {
  const QFileInfo inGameFolder("icon.png");
  QApplication::setWindowIcon(inGameFolder.isFile() ? QIcon(inGameFolder.absoluteFilePath()) : QIcon::fromTheme(TESS_APP_ID));
}

}  // namespace

int main(int argc, char** argv) {
  tess::ReserveHeap();
  // The application name is also the window's X class, which the desktop entry's StartupWMClass
  // names.
  QApplication::setApplicationName("tesserine");
  QApplication::setApplicationVersion(TESS_VERSION);
  QCommandLineParser options;
  options.setApplicationDescription(QString::fromUtf8("Tesserine: Reversi against Tsumugi, with her story between the matches."));
  const QCommandLineOption warp("warp", "start a new game at the scene LABEL (\"*maid_3\") once the title stands",
                                "LABEL");
  options.addOption(warp);
  tess::ParseCommandLineOrExit(options, argc, argv);
  if (!options.positionalArguments().isEmpty())
    tess::ExitWithUsageError("Unexpected argument '" + options.positionalArguments().front() + "'.");

  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(TESS_APP_ID);
  tess::EnterGameFolder(tess::GameFolderCandidates(), std::cerr);
  tess::WarnWhenJapaneseFacesAreMissing(std::cerr);
  tess::LoadTextFonts();
  SetWindowIcon();

  tess::QtTimerService timers;
  tess::QtHost host;
  tess::TXP_Form game(host, timers);

  tess::MainWindow window(game);
  host.SetMainWindow(&window);
  host.SetDispatch([&game](std::string_view source, const std::function<void()>& handler) { game.Dispatch(source, handler); });
  game.AfterEvent = [&window] { window.RefreshScreen(); };
  if (options.isSet(warp)) tess::WarpWhenTheTitleStands(game, options.value(warp).toStdString());
  // Once the window has closed, no tick may reach the game, whatever a handler left enabled.
  QObject::connect(&app, &QGuiApplication::lastWindowClosed, [&timers] { timers.StopAll(); });

  game.Dispatch("FormCreate", [&game] { game.FormCreate(); });
  game.CreateDialogs();
  tess::PrepareGlyphs(game.TextsToDraw());
  auto* aboutBox = new tess::AboutDialog(game.AboutBox, QApplication::windowIcon(), &window);
  auto* mesForm = new tess::MesDialog(game.Mes_Form, &window);
  host.SetDialogs(aboutBox, mesForm);

  window.Present();
  return app.exec();
}
