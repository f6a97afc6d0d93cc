#pragma once
// The main window XP_Form: the game's picture under its menu bar, at its own 800 x 600 or as the
// player sizes the window, maximises it or makes it fullscreen (the size and fullscreen kept in the
// game's Settings). Closing it in any way runs the game's FormClose once.
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>

#include "desktop/MenuMirror.h"

namespace tess {

class TXP_Form;
class ScreenWidget;
class WindowProfile;

class MainWindow : public QMainWindow {
 public:
  // The player's events and the window's repaints are measured in `profile`.
  MainWindow(TXP_Form& game, WindowProfile& profile);
  ~MainWindow() override;

  // Takes the caption and client size the game's FormCreate set (or the size the settings keep)
  // and shows the window where the window manager puts it.
  void Present();
  // Asks for a repaint of what the event changed on the picture (coalesced by Qt); the game's
  // AfterEvent calls it.
  void RefreshScreen();
  // Called once the window's size or fullscreen has settled after a change, so it can be saved.
  std::function<void()> SizeChanged;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  TXP_Form& game_;
  WindowProfile& profile_;
  ScreenWidget* screen_;
  std::unique_ptr<MenuMirror> menu_;
  bool closed_ = false;
  QTimer sizeSettles_;  // a drag's many resizes are saved once, when it stops

  void KeepSize();
};

}  // namespace tess
