/*
 * Centres a window, frame included, in the screen area that desktop panels leave free.
 */
#include "desktop/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tess {

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = window.frameGeometry().size();
  // An 800-wide frame in a 1920-wide area starting at 0 lands at x = 560.
  window.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

}  // namespace tess
