#pragma once
// The main window XP_Form: the game's 800 x 600 screen under its menu bar, first at a whole
// multiple of its size where the screen's scale asks for one (so every game pixel stays a sharp
// square), then as large as the window the player sizes lets it be, with black bars beside it; the
// mouse is mapped back to game pixels, and the game's keys and the wheel go to the game. Closing it
// in any way runs the game's FormClose once.
#include "win32/WindowsApi.h"

#include <memory>
#include <optional>

#include "gfx/Letterbox.h"
#include "shell/KeyInput.h"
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
  // Where the screen stands in the window's client area now.
  Letterbox Box() const;
  void Paint();
  void Close();
  void Destroy();

  TXP_Form& game_;
  WinTimers& timers_;
  HWND window_ = nullptr;
  std::unique_ptr<MenuBar> menu_;
  WheelNotches wheel_;
  bool pictureShown_ = false, closed_ = false;
  uint32_t colour_ = 0;
  std::optional<Rect> marker_;
};

}  // namespace tess
