#include "desktop/qttext/TextPainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "platform/Bitmap.h"

namespace tess {

namespace {

QColor QtColour(Rgb c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QFont QtFont(const TextStyle& style) {
  QFont font(QString::fromStdString(SubstituteFace(style.Face)));
  font.setPixelSize(PixelSizeOf(style.SizePt));
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

}  // namespace

std::string SubstituteFace(const std::string& face) {
  if (face == "ＭＳ ゴシック") return "IPAGothic";
  if (face == "ＭＳ Ｐゴシック") return "IPAPGothic";
  return face;
}

int PixelSizeOf(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

void PaintText(Bitmap& canvas, int x, int y, const std::string& text) {
  if (canvas.IsEmpty() || text.empty()) return;
  // Qt keeps RGB32 pixels as 0xFFRRGGBB, so the fourth byte stays as the game's surfaces need it.
  QImage image(reinterpret_cast<uchar*>(canvas.Data()), canvas.Width(), canvas.Height(),
               canvas.Width() * 4, QImage::Format_RGB32);
  const TextStyle& style = canvas.Font;
  const QFont font = QtFont(style);
  const QFontMetrics metrics(font);
  const QString qtext = QString::fromStdString(text);
  const QRect cell(x, y, metrics.horizontalAdvance(qtext), metrics.height());
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (style.Opaque) painter.fillRect(cell, QtColour(style.BackColour));
  painter.setFont(font);
  painter.setPen(QtColour(style.Colour));
  painter.drawText(x, y + metrics.ascent(), qtext);
}

}  // namespace tess
