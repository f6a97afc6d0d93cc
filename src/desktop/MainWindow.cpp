#include "desktop/MainWindow.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

#include "desktop/KeyControl.h"
#include "desktop/Placement.h"
#include "desktop/ScreenWidget.h"
#include "shell/XP_Form.h"

namespace tess {

MainWindow::MainWindow(TXP_Form& game) : game_(game), screen_(new ScreenWidget(game, this)) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setCentralWidget(screen_);
  menu_ = std::make_unique<MenuMirror>(game.XP_MainMenu, *menuBar(), [this](MenuItem& item) { game_.Click(item); });
  new KeyControl(game, *this, *screen_);
}

MainWindow::~MainWindow() = default;

void MainWindow::Present() {
  setWindowTitle(QString::fromStdString(game_.Caption));
  screen_->setFixedSize(game_.ClientWidth, game_.ClientHeight);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  CentreOnScreen(*this);
  show();
}

void MainWindow::RefreshScreen() { screen_->ShowChanges(); }

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    game_.Dispatch("FormClose", [this] { game_.FormClose(); });
  }
  event->accept();
}

}  // namespace tess
