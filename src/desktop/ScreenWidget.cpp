#include "desktop/ScreenWidget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <optional>

#include "shell/XP_Form.h"

namespace tess {

namespace {

std::optional<MouseButton> GameButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

QPoint PicturePixel(const QMouseEvent& event) {
  return {static_cast<int>(std::floor(event.position().x())), static_cast<int>(std::floor(event.position().y()))};
}

}  // namespace

ScreenWidget::ScreenWidget(TXP_Form& game, QWidget* parent) : QWidget(parent), game_(game) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenWidget::ShowChanges() {
  const Rect changed = game_.ImageBa.TakeChanged();
  const bool shown = game_.ImageBaVisible && !game_.ImageBa.IsEmpty();
  if (shown != pictureShown_ || game_.Colour != colour_ || game_.Keys.Marker != marker_) {
    pictureShown_ = shown;
    colour_ = game_.Colour;
    marker_ = game_.Keys.Marker;
    update();
  } else if (shown && !changed.Empty()) {
    update(changed.Left, changed.Top, changed.Width(), changed.Height());
  }
}

// Qt clips the painter to the region asked for, so only that part of the picture is drawn.
void ScreenWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const Bitmap& screen = game_.ImageBa;
  if (!game_.ImageBaVisible || screen.IsEmpty()) {
    painter.fillRect(rect(), QColor(RedOf(game_.Colour), GreenOf(game_.Colour), BlueOf(game_.Colour)));
    return;
  }
  const QImage image(reinterpret_cast<const uchar*>(screen.Data()), screen.Width(), screen.Height(),
                     screen.Width() * 4, QImage::Format_RGB32);
  // At a whole scale factor each game pixel becomes an exact square of screen pixels. At a
  // fractional one (1.5x) nearest-pixel scaling would draw some rows and columns twice as thick
  // as their neighbours, so the picture is smoothed instead.
  const qreal scale = devicePixelRatioF();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != std::floor(scale));
  painter.drawImage(0, 0, image);
  if (const std::optional<Rect>& m = game_.Keys.Marker) {
    const QColor colour(RedOf(MarkerColour), GreenOf(MarkerColour), BlueOf(MarkerColour));
    const int t = MarkerThickness;
    painter.fillRect(m->Left, m->Top, m->Width(), t, colour);
    painter.fillRect(m->Left, m->Bottom - t, m->Width(), t, colour);
    painter.fillRect(m->Left, m->Top, t, m->Height(), colour);
    painter.fillRect(m->Right - t, m->Top, t, m->Height(), colour);
  }
}

void ScreenWidget::mousePressEvent(QMouseEvent* event) {
  const auto button = GameButton(event->button());
  if (!button) return;
  const QPoint p = PicturePixel(*event);
  game_.MouseDown(*button, p.x(), p.y());
}

void ScreenWidget::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = GameButton(event->button());
  if (!button) return;
  const QPoint p = PicturePixel(*event);
  game_.MouseUp(*button, p.x(), p.y());
}

void ScreenWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = PicturePixel(*event);
  game_.MouseMove(p.x(), p.y());
}

}  // namespace tess
