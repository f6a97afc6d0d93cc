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

// The Japanese fonts draw each of these with a gap at both ends, so "――" reads as two bars.
bool IsDash(QChar c) { return c == QChar(0x2015) || c == QChar(0x2014) || c == QChar(0x2500); }

// A run of one dash character drawn as a single bar: from where the first glyph's ink starts to
// where the last one's ends, as thick as the glyph's own stroke.
void DrawDashRun(QPainter& painter, const QFontMetrics& metrics, QChar dash, int count, int x, int baseline) {
  const QRect ink = metrics.boundingRect(dash);
  const int advance = metrics.horizontalAdvance(dash);
  const QRect bar(x + ink.left(), baseline + ink.top(), advance * (count - 1) + ink.width(), ink.height());
  painter.fillRect(bar, painter.pen().color());
}

}  // namespace

int TextWidth(const TextStyle& style, const std::string& text) {
  return QFontMetrics(QtFont(style)).horizontalAdvance(QString::fromStdString(text));
}

int LineHeight(const TextStyle& style) { return QFontMetrics(QtFont(style)).height(); }

std::string SubstituteFace(const std::string& face) {
  if (face == "ＭＳ ゴシック") return "IPAGothic";
  if (face == "ＭＳ Ｐゴシック") return "IPAPGothic";
  return face;
}

int PixelSizeOf(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

void LoadTextFonts() {
  Bitmap scratch(64, 24);
  for (const int size : {12, 14}) {
    scratch.Font.Face = "ＭＳ ゴシック";
    scratch.Font.SizePt = size;
    PaintText(scratch, 0, 0, "あア亜Aa1▼―");
  }
}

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
  const int baseline = y + metrics.ascent();
  // Text between dash runs is drawn piece by piece, each where it stands in the whole line.
  qsizetype start = 0;
  while (start < qtext.size()) {
    const QChar first = qtext[start];
    qsizetype end = start + 1;
    if (IsDash(first)) {
      while (end < qtext.size() && qtext[end] == first) ++end;
    } else {
      while (end < qtext.size() && !IsDash(qtext[end])) ++end;
    }
    const int left = x + metrics.horizontalAdvance(qtext.left(start));
    if (IsDash(first))
      DrawDashRun(painter, metrics, first, static_cast<int>(end - start), left, baseline);
    else
      painter.drawText(left, baseline, qtext.mid(start, end - start));
    start = end;
  }
  // Glyphs may reach a little past their cell (accents, antialiased edges): a pixel of margin
  // round the ink's box.
  const QRect ink = cell.united(metrics.boundingRect(qtext).translated(x, baseline)).adjusted(-1, -1, 1, 1);
  canvas.MarkChanged(Rect::XYWH(ink.x(), ink.y(), ink.width(), ink.height()));
}

}  // namespace tess
