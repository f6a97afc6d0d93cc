#include "desktop/ScreenWidget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>
#include <cmath>
#include <optional>
#include <vector>

#include "desktop/WindowProfile.h"
#include "gfx/PictureCatalogue.h"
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

QRect ToQRect(const Rect& r) { return {r.Left, r.Top, r.Width(), r.Height()}; }

}  // namespace

Letterbox ScreenWidget::Box() const { return FitPicture(width(), height(), ScreenWidth, ScreenHeight); }

Point ScreenWidget::PicturePixel(const QMouseEvent& event) const {
  return Box().ToPicture(event.position().x(), event.position().y());
}

ScreenWidget::ScreenWidget(TXP_Form& game, WindowProfile& profile, QWidget* parent)
    : QWidget(parent), game_(game), profile_(profile) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenWidget::ShowChanges() {
  const Rect changed = game_.ImageBa.TakeChanged();
  const bool shown = game_.ImageBaVisible && !game_.ImageBa.IsEmpty();
  if (shown != pictureShown_ || game_.Colour != colour_) {
    pictureShown_ = shown;
    colour_ = game_.Colour;
    marker_ = game_.Keys.Marker;
    update();
    profile_.RepaintAsked();
    return;
  }
  if (!shown) return;
  std::vector<Rect> dirty;
  if (!changed.Empty()) dirty.push_back(changed);
  // The marker moves from one button or square to another: where it was and where it is now.
  if (game_.Keys.Marker != marker_) {
    for (const std::optional<Rect>& m : {marker_, game_.Keys.Marker})
      if (m) dirty.push_back(*m);
    marker_ = game_.Keys.Marker;
  }
  for (const Rect& r : dirty) update(ToQRect(Box().ToWindow(r)));
  if (!dirty.empty()) profile_.RepaintAsked();
}

// Qt clips the painter to the region asked for, so only that part of the picture is drawn.
void ScreenWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const Bitmap& screen = game_.ImageBa;
  if (!game_.ImageBaVisible || screen.IsEmpty()) {
    painter.fillRect(rect(), QColor(RedOf(game_.Colour), GreenOf(game_.Colour), BlueOf(game_.Colour)));
    return;
  }
  const Letterbox box = Box();
  const QRect picture(box.Left, box.Top, box.Width, box.Height);
  for (const QRect& bar : QRegion(rect()).subtracted(picture)) painter.fillRect(bar, Qt::black);
  const QImage image(reinterpret_cast<const uchar*>(screen.Data()), screen.Width(), screen.Height(),
                     screen.Width() * 4, QImage::Format_RGB32);
  // At a whole scale factor each game pixel becomes an exact square of screen pixels. At a
  // fractional one (1.5x) nearest-pixel scaling would draw some rows and columns twice as thick
  // as their neighbours, so the picture is smoothed instead.
  const qreal scale = box.Scale * devicePixelRatioF();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != std::floor(scale));
  painter.translate(box.Left, box.Top);
  painter.scale(box.Scale, box.Scale);
  // Only the picture's pixels under the region asked for, and a pixel around them for the filter.
  const QRect exposed = painter.transform().inverted().mapRect(QRectF(event->rect())).toAlignedRect().adjusted(-1, -1, 1, 1);
  const QRect source = exposed.intersected(image.rect());
  painter.drawImage(source, image, source);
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
  const Point p = PicturePixel(*event);
  profile_.Measure("press", [&] { game_.MouseDown(*button, p.X, p.Y); });
}

void ScreenWidget::mouseReleaseEvent(QMouseEvent* event) {
  const auto button = GameButton(event->button());
  if (!button) return;
  const Point p = PicturePixel(*event);
  profile_.Measure("release", [&] { game_.MouseUp(*button, p.X, p.Y); });
}

void ScreenWidget::mouseMoveEvent(QMouseEvent* event) {
  const Point p = PicturePixel(*event);
  profile_.Measure("move", [&] { game_.MouseMove(p.X, p.Y); });
}

}  // namespace tess
