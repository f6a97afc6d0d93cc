#include "atlas/AtlasMaker.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "desktop/qttext/TextLayout.h"
#include "platform/Bitmap.h"

namespace tess {
namespace {

// Qt places glyphs in 64ths of a pixel.
constexpr int Steps = 64;

// A place in 64ths of a pixel. Every place Qt's layout gives is a whole number of them.
int FixedOf(qreal coordinate) {
  const qreal steps = coordinate * Steps;
  const long rounded = std::lround(steps);
  if (std::abs(steps - static_cast<qreal>(rounded)) > 1e-6)
    throw std::runtime_error("a glyph stands between two 64ths of a pixel: " + std::to_string(coordinate));
  return static_cast<int>(rounded);
}

// A glyph as the raster engine draws it: which glyph of which font, at which fraction of a pixel.
struct GlyphKey {
  int Font;
  quint32 Glyph;
  int PhaseX, PhaseY;
  friend auto operator<=>(const GlyphKey&, const GlyphKey&) = default;
};

// A drawn glyph, found by drawing it alone white on black: with a white pen Qt's blend leaves
// exactly the coverage in each colour byte.
struct DrawnGlyph {
  int Left = 0, Top = 0;  // of its first inked pixel, from the whole pixel it was placed at
  AtlasGlyph Coverage;
};

DrawnGlyph Draw(const QGlyphRun& run, quint32 glyph, int phaseX, int phaseY, int lineHeight) {
  // The glyph is placed in the middle of a scratch four lines on a side, where no part of it can
  // reach an edge.
  const int margin = 2 * lineHeight;
  Bitmap scratch(2 * margin, 2 * margin, Black);
  {
    QImage image(reinterpret_cast<uchar*>(scratch.Data()), scratch.Width(), scratch.Height(), scratch.Width() * 4,
                 QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    QGlyphRun alone = run;
    alone.setGlyphIndexes({glyph});
    alone.setPositions({QPointF(margin + qreal(phaseX) / Steps, margin + qreal(phaseY) / Steps)});
    painter.drawGlyphRun(QPointF(0, 0), alone);
  }
  Rect inked{scratch.Width(), scratch.Height(), 0, 0};
  for (int y = 0; y < scratch.Height(); ++y)
    for (int x = 0; x < scratch.Width(); ++x)
      if (BlueOf(scratch.Pixel(x, y)) != 0)
        inked = {std::min(inked.Left, x), std::min(inked.Top, y), std::max(inked.Right, x + 1), std::max(inked.Bottom, y + 1)};
  DrawnGlyph drawn;
  if (inked.Empty()) return drawn;
  if (inked.Left == 0 || inked.Top == 0 || inked.Right == scratch.Width() || inked.Bottom == scratch.Height())
    throw std::runtime_error("a glyph reaches the edge of its scratch");
  drawn.Left = inked.Left - margin;
  drawn.Top = inked.Top - margin;
  drawn.Coverage.Width = inked.Width();
  drawn.Coverage.Height = inked.Height();
  for (int y = inked.Top; y < inked.Bottom; ++y)
    for (int x = inked.Left; x < inked.Right; ++x) drawn.Coverage.Coverage.push_back(BlueOf(scratch.Pixel(x, y)));
  return drawn;
}

class Maker {
 public:
  AtlasText Place(const TextStyle& style, const std::string& text) {
    const TextLayout layout = LayOutText(style, 0, 0, text);
    AtlasText placed;
    placed.CellWidth = layout.Cell.width();
    placed.CellHeight = layout.Cell.height();
    placed.Changed = Rect::XYWH(layout.Changed.x(), layout.Changed.y(), layout.Changed.width(), layout.Changed.height());
    for (const TextPiece& piece : layout.Pieces) {
      if (!piece.Bar.isNull()) {
        placed.Marks.push_back({BarGlyph(piece.Bar.width(), piece.Bar.height()), piece.Bar.x(), piece.Bar.y()});
        continue;
      }
      const QList<quint32> glyphs = piece.Glyphs.glyphIndexes();
      const QList<QPointF> places = piece.Glyphs.positions();
      for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // Where the raster engine puts the glyph: a whole pixel and a fraction of one.
        const QPointF at = piece.Origin + places[i];
        const int fixedX = FixedOf(at.x()), fixedY = FixedOf(at.y());
        const int wholeX = fixedX >> 6, wholeY = fixedY >> 6;
        const GlyphKey key{FontIndex(piece.Glyphs.rawFont()), glyphs[i], fixedX - wholeX * Steps, fixedY - wholeY * Steps};
        auto found = glyphs_.find(key);
        if (found == glyphs_.end()) {
          DrawnGlyph drawn = Draw(piece.Glyphs, key.Glyph, key.PhaseX, key.PhaseY, layout.Cell.height());
          const int index = drawn.Coverage.Width == 0 ? -1 : static_cast<int>(atlas_.Glyphs.size());
          if (index >= 0) atlas_.Glyphs.push_back(std::move(drawn.Coverage));
          found = glyphs_.emplace(key, std::tuple(index, drawn.Left, drawn.Top)).first;
        }
        const auto [index, left, top] = found->second;
        if (index >= 0) placed.Marks.push_back({static_cast<uint32_t>(index), wholeX + left, wholeY + top});
      }
    }
    return placed;
  }

  TextAtlas Take() { return std::move(atlas_); }
  TextAtlas& Atlas() { return atlas_; }

 private:
  int FontIndex(const QRawFont& font) {
    for (size_t i = 0; i < fonts_.size(); ++i)
      if (fonts_[i] == font) return static_cast<int>(i);
    fonts_.push_back(font);
    return static_cast<int>(fonts_.size() - 1);
  }

  // A dash run's bar is the pen everywhere: a glyph of full coverage.
  uint32_t BarGlyph(int width, int height) {
    auto found = bars_.find({width, height});
    if (found == bars_.end()) {
      AtlasGlyph bar{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, 255)};
      atlas_.Glyphs.push_back(std::move(bar));
      found = bars_.emplace(std::pair(width, height), static_cast<uint32_t>(atlas_.Glyphs.size() - 1)).first;
    }
    return found->second;
  }

  TextAtlas atlas_;
  std::vector<QRawFont> fonts_;
  std::map<GlyphKey, std::tuple<int, int, int>> glyphs_;  // atlas glyph (-1: no ink), left, top
  std::map<std::pair<int, int>, uint32_t> bars_;
};

}  // namespace

TextAtlas MakeTextAtlas(const std::vector<std::string>& texts) {
  Maker maker;
  const TextStyle plain;
  maker.Atlas().Face = plain.Face;
  for (const int size : AtlasSizes) {
    TextStyle style = plain;
    style.SizePt = size;
    for (const std::string& text : texts) {
      if (text.empty() || maker.Atlas().Texts.count({size, text}) > 0) continue;
      AtlasText placed = maker.Place(style, text);
      maker.Atlas().Texts.emplace(std::pair(size, text), std::move(placed));
    }
  }
  return maker.Take();
}

}  // namespace tess
