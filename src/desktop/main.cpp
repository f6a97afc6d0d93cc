// The windowed game: Qt application, timers, host and game object, made and started in the order
// the game expects — the main form's creation (which may already show the missing-archive box)
// comes before the window appears, then the two dialogs, then the message loop.
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <memory>

#include "desktop/AboutDialog.h"
#include "desktop/MainWindow.h"
#include "desktop/MesDialog.h"
#include "desktop/QtHost.h"
#include "desktop/QtTimerService.h"
#include "shell/XP_Form.h"

namespace {

// The packer puts the program icon beside the data; without it Qt's default icon stays.
void SetIconFromGameFolder() {
  const QString icon = "icon.png";
  if (QFileInfo(icon).isFile()) QApplication::setWindowIcon(QIcon(icon));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(tess::ApplicationTitle));
  SetIconFromGameFolder();

  tess::QtTimerService timers;
  tess::QtHost host;
  tess::TXP_Form game(host, timers);

  tess::MainWindow window(game);
  host.SetMainWindow(&window);
  game.AfterEvent = [&window] { window.RefreshScreen(); };
  // Once the window has closed, no tick may reach the game, whatever a handler left enabled.
  QObject::connect(&app, &QGuiApplication::lastWindowClosed, [&timers] { timers.StopAll(); });

  game.Dispatch([&game] { game.FormCreate(); });
  game.CreateDialogs();
  auto* aboutBox = new tess::AboutDialog(game.AboutBox, QApplication::windowIcon(), &window);
  auto* mesForm = new tess::MesDialog(game.Mes_Form, &window);
  host.SetDialogs(aboutBox, mesForm);

  window.Present();
  return app.exec();
}
