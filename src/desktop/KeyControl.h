#pragma once
// The keyboard and the wheel in the real window: the game's keys go to the game (as the mouse's
// events do), and the window's own keys stay here: F11 and Alt+Return switch fullscreen on and
// off, Esc leaves it, F10 opens the menu bar. Ctrl+Q, F1 and the window's keys work on the menu
// bar too, when it holds the keyboard.
#include <QObject>

#include "shell/KeyInput.h"

namespace tess {

class TXP_Form;
class WindowProfile;

class KeyControl : public QObject {
 public:
  // Listens to `window`'s keys and to the wheel over `screen`; the game's are measured in `profile`.
  KeyControl(TXP_Form& game, WindowProfile& profile, QWidget& window, QWidget& screen);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool WindowKey(int key, Qt::KeyboardModifiers modifiers);
  TXP_Form& game_;
  WindowProfile& profile_;
  QWidget& window_;
  QWidget& screen_;
  QObject* menuBar_ = nullptr;
  WheelNotches wheel_;
};

}  // namespace tess
