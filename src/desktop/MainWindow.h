#pragma once
// The main window XP_Form: a fixed 800 x 600 picture under the game's menu bar. Closing it in any
// way runs the game's FormClose once.
#include <QMainWindow>
#include <memory>

#include "desktop/MenuMirror.h"

namespace tess {

class TXP_Form;
class ScreenWidget;

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(TXP_Form& game);
  ~MainWindow() override;

  // Takes the caption and client size the game's FormCreate set, centres the window and shows it.
  void Present();
  // Asks for a repaint of what the event changed on the picture (coalesced by Qt); the game's
  // AfterEvent calls it.
  void RefreshScreen();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TXP_Form& game_;
  ScreenWidget* screen_;
  std::unique_ptr<MenuMirror> menu_;
  bool closed_ = false;
};

}  // namespace tess
