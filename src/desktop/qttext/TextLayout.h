#pragma once
// How PaintText lays a text out and what it draws, in order: the glyph atlas is made from this.
#include <QGlyphRun>
#include <QPointF>
#include <QRect>
#include <string>
#include <vector>

#include "platform/TextStyle.h"

namespace tess {

// Glyphs drawn from `Origin`, or, where `Bar` is not null, a dash run's bar filled with the pen.
struct TextPiece {
  QGlyphRun Glyphs;
  QPointF Origin;
  QRect Bar;
};

struct TextLayout {
  QRect Cell;                     // what an opaque style fills first
  std::vector<TextPiece> Pieces;  // in the order they are drawn
  QRect Changed;                  // what the drawing may change
};

// The text with the top-left corner of its cell at (x, y), in the style's face and size.
TextLayout LayOutText(const TextStyle& style, int x, int y, const std::string& text);

}  // namespace tess
