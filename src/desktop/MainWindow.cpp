/*
 * Joins the game form to a Qt window. The constructor wires up the picture, menu mirror and key
 * control, and Present, which needs the caption and client size already set, then sizes and shows
 * the window. Resizes and state changes meet in KeepSize, which updates the game's settings at
 * once and leaves the SizeChanged call to a timer.
 */
#include "desktop/MainWindow.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "desktop/KeyControl.h"
#include "desktop/ScreenWidget.h"
#include "desktop/WindowProfile.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

constexpr int SizeSettleMs = 500;

}  // namespace

MainWindow::MainWindow(TXP_Form& game, WindowProfile& profile)
    : game_(game), profile_(profile), screen_(new ScreenWidget(game, profile, this)) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setCentralWidget(screen_);
  menu_ = std::make_unique<MenuMirror>(game.XP_MainMenu, *menuBar(), [this](MenuItem& item) {
    profile_.Measure("menu " + item.Name, [&] { game_.Click(item); });
  });
  // The window is its QObject parent and deletes it, so no pointer is kept.
  new KeyControl(game, profile, *this, *screen_);
  sizeSettles_.setSingleShot(true);
  sizeSettles_.setInterval(SizeSettleMs);
  QObject::connect(&sizeSettles_, &QTimer::timeout, this, [this] {
    if (SizeChanged) SizeChanged();
  });
}

// Members are destroyed before the QMainWindow base, so menu_ clears the items' Changed callbacks
// while their actions still exist.
MainWindow::~MainWindow() = default;

void MainWindow::Present() {
  setWindowTitle(QString::fromStdString(game_.Caption));
  const Settings& kept = game_.Settings;
  screen_->setMinimumSize(game_.ClientWidth / 2, game_.ClientHeight / 2);
  // One side too small drops both: with an 800 x 600 client the minimum is 400 x 300, so a kept
  // 1000 x 200 opens at 800 x 600.
  const bool sizeKept = kept.WindowWidth >= screen_->minimumWidth() && kept.WindowHeight >= screen_->minimumHeight();
  resize(sizeKept ? kept.WindowWidth : game_.ClientWidth,
         (sizeKept ? kept.WindowHeight : game_.ClientHeight) + menuBar()->sizeHint().height());
  if (kept.FullScreen)
    showFullScreen();
  else
    show();
}

// The size kept is the ordinary window's, so leaving fullscreen or a maximised window next time
// gives it back.
void MainWindow::KeepSize() {
  Settings& kept = game_.Settings;
  kept.FullScreen = isFullScreen();
  if (!isFullScreen() && !isMaximized()) {
    kept.WindowWidth = screen_->width();
    kept.WindowHeight = screen_->height();
  }
  // Starting a running timer restarts it, so SizeChanged comes 500 ms after the last change.
  sizeSettles_.start();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (isVisible()) KeepSize();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) KeepSize();
}

// Qt repaints the window in its posted UpdateRequest, painting and flushing the backing store
// before the event returns.
bool MainWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::UpdateRequest: {
      bool handled = false;
      profile_.MeasureRepaint([&] { handled = QMainWindow::event(event); });
      // Falling through would give the base class the same event twice.
      return handled;
    }
    case QEvent::WindowBlocked: profile_.Blocked(); break;
    case QEvent::WindowUnblocked: profile_.Unblocked(); break;
    default: break;
  }
  return QMainWindow::event(event);
}

void MainWindow::RefreshScreen() { screen_->ShowChanges(); }

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    // Set before the dispatch, so a close event arriving during FormClose cannot run it again.
    closed_ = true;
    game_.Dispatch("FormClose", [this] { game_.FormClose(); });
  }
  event->accept();
}

}  // namespace tess
