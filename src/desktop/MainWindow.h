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
  // Repaints the picture (coalesced by Qt) after the game has handled an event.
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
