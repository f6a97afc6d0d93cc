#pragma once
// The main window XP_Form: the game's 800 x 600 screen under its menu bar, at a whole multiple of
// its size where the screen's scale asks for one (so every game pixel stays a sharp square), with
// the mouse mapped back to game pixels. Closing it in any way runs the game's FormClose once.
#include "win32/WindowsApi.h"

#include <memory>

#include "win32/MenuBar.h"

namespace tess {

class TXP_Form;
class WinTimers;

class GameWindow {
 public:
  GameWindow(TXP_Form& game, WinTimers& timers);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  HWND Handle() const { return window_; }
  // Takes the caption and client size the game's FormCreate set, centres the window and shows it.
  void Present();
  // Asks for a repaint of what the event changed on the screen; the game's AfterEvent calls it.
  void RefreshScreen();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  void Close();
  void Destroy();

  TXP_Form& game_;
  WinTimers& timers_;
  HWND window_ = nullptr;
  std::unique_ptr<MenuBar> menu_;
  int scale_ = 1;
  bool pictureShown_ = false, closed_ = false;
  uint32_t colour_ = 0;
};

}  // namespace tess
