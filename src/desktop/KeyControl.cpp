#include "desktop/KeyControl.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QWheelEvent>
#include <QWidget>
#include <optional>

#include "desktop/WindowProfile.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

std::optional<GameKey> GameKeyOf(int key, Qt::KeyboardModifiers modifiers) {
  if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  if (modifiers & Qt::ControlModifier) return key == Qt::Key_Q ? std::optional(GameKey::Quit) : std::nullopt;
  switch (key) {
    case Qt::Key_Up: return GameKey::Up;
    case Qt::Key_Down: return GameKey::Down;
    case Qt::Key_Left: return GameKey::Left;
    case Qt::Key_Right: return GameKey::Right;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: return GameKey::Press;
    case Qt::Key_PageDown: return GameKey::PageDown;
    case Qt::Key_PageUp: return GameKey::PageUp;
    case Qt::Key_Escape: return GameKey::Back;
    case Qt::Key_1: return GameKey::Option1;
    case Qt::Key_2: return GameKey::Option2;
    case Qt::Key_3: return GameKey::Option3;
    case Qt::Key_P: return GameKey::Pass;
    case Qt::Key_F1: return GameKey::Help;
    default: return std::nullopt;
  }
}

}  // namespace

KeyControl::KeyControl(TXP_Form& game, WindowProfile& profile, QWidget& window, QWidget& screen)
    : QObject(&window), game_(game), profile_(profile), window_(window), screen_(screen) {
  window.installEventFilter(this);
  screen.installEventFilter(this);
  screen.setFocusPolicy(Qt::StrongFocus);
  // Left by Esc from a menu, the menu bar keeps the keyboard and takes every key it is given.
  if (auto* main = qobject_cast<QMainWindow*>(&window)) {
    menuBar_ = main->menuBar();
    menuBar_->installEventFilter(this);
  }
}

bool KeyControl::eventFilter(QObject* watched, QEvent* event) {
  // Ctrl is held to skip the pages read; a window that loses the keyboard lets it go.
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Control) {
      if (key->isAutoRepeat()) return true;  // still held
      if (event->type() == QEvent::KeyPress)
        game_.KeyDown(GameKey::Skip);
      else
        game_.KeyUp(GameKey::Skip);
      return true;
    }
  }
  if (event->type() == QEvent::WindowDeactivate && watched == &window_) game_.KeyUp(GameKey::Skip);
  if (event->type() == QEvent::KeyPress) {
    const auto* press = static_cast<QKeyEvent*>(event);
    // On the menu bar the arrows, Return and Esc are its own; Ctrl+Q, F1 and the window's switches
    // work wherever the keyboard is.
    const bool onMenuBar = watched == menuBar_;
    if (!(onMenuBar && press->key() == Qt::Key_Escape) && WindowKey(press->key(), press->modifiers())) return true;
    const std::optional<GameKey> key = GameKeyOf(press->key(), press->modifiers());
    if (!key) return false;
    if (onMenuBar && key != GameKey::Quit && key != GameKey::Help) return false;
    profile_.Measure("key", [&] { game_.KeyDown(*key); });
    return true;
  }
  if (event->type() == QEvent::Wheel && watched == &screen_) {
    const int notches = wheel_.Take(-static_cast<QWheelEvent*>(event)->angleDelta().y());
    if (notches != 0) profile_.Measure("wheel", [&] { game_.Wheel(notches); });
    return true;
  }
  return false;
}

bool KeyControl::WindowKey(int key, Qt::KeyboardModifiers modifiers) {
  const bool alt = modifiers & Qt::AltModifier;
  if (key == Qt::Key_F11 || (alt && (key == Qt::Key_Return || key == Qt::Key_Enter))) {
    window_.setWindowState(window_.windowState() ^ Qt::WindowFullScreen);
    return true;
  }
  // Esc closes the backlog first, and leaves fullscreen only when no backlog is open.
  if (key == Qt::Key_Escape && window_.isFullScreen() && !game_.Backlog.IsOpen()) {
    window_.setWindowState(window_.windowState() & ~Qt::WindowFullScreen);
    return true;
  }
  if (key == Qt::Key_F10) {
    if (auto* main = qobject_cast<QMainWindow*>(&window_); main && !main->menuBar()->actions().isEmpty()) {
      main->menuBar()->setFocus(Qt::MenuBarFocusReason);
      main->menuBar()->setActiveAction(main->menuBar()->actions().front());
    }
    return true;
  }
  return false;
}

}  // namespace tess
