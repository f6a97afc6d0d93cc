/*
 * Draws text from prepared glyph coverage: a text is looked up whole by size and string, and its
 * marks place glyphs that are blended over the canvas pixels. A text the atlas lacks throws while
 * drawing, so Lacking lists such texts beforehand. LoadTextAtlas reads and parses a file into the
 * atlas a painter is built from.
 */
#include "platform/AtlasTextPainter.h"

#include <algorithm>
#include <set>

#include "platform/Bitmap.h"
#include "platform/FileStream.h"

namespace tess {
namespace {

// Qt's BYTE_MUL: each byte of `pixel` times a / 255, rounded as Qt rounds it.
uint32_t ByteMul(uint32_t pixel, uint32_t a) {
  // Two bytes are scaled at once in 16-bit lanes; a lane peaks at 65025 + 254 + 128 = 65407, so
  // none carries into the next. Byte 200 with a = 128: 25600 + 100 + 128 = 25828, and >> 8 gives
  // 100.
  uint32_t t = (pixel & 0xFF00FF) * a;
  t = (t + ((t >> 8) & 0xFF00FF) + 0x800080) >> 8 & 0xFF00FF;
  uint32_t x = (pixel >> 8 & 0xFF00FF) * a;
  x = (x + ((x >> 8) & 0xFF00FF) + 0x800080) & 0xFF00FF00;
  return x | t;
}

}  // namespace

void AtlasTextPainter::Paint(Bitmap& canvas, int x, int y, const std::string& text) const {
  if (canvas.IsEmpty() || text.empty()) return;
  const TextStyle& style = canvas.Font;
  if (style.Face != atlas_.Face)
    throw TextAtlasError("The text atlas holds the face " + atlas_.Face + ", not " + style.Face);
  const auto found = atlas_.Texts.find({style.SizePt, text});
  if (found == atlas_.Texts.end())
    throw TextAtlasError("The text atlas has no 「" + text + "」 at " + std::to_string(style.SizePt) +
                         " points: it was made from another script (rebuild the atlas)");
  const AtlasText& placed = found->second;
  if (style.Opaque) canvas.Fill(Rect::XYWH(x, y, placed.CellWidth, placed.CellHeight), style.BackColour);
  // Qt's blend of an 8-bit coverage on a 32-bit surface: s = pen * coverage, d = s + d * (1 - alpha(s)).
  const uint32_t pen = PixelOf(style.Colour);
  for (const AtlasMark& mark : placed.Marks) {
    const AtlasGlyph& glyph = atlas_.Glyphs[mark.Glyph];
    const int left = x + mark.X, top = y + mark.Y;
    const Rect drawn = Rect::XYWH(left, top, glyph.Width, glyph.Height).Intersect(canvas.Bounds());
    for (int row = drawn.Top; row < drawn.Bottom; ++row) {
      uint32_t* const pixels = canvas.Row(row);
      // Counted from the unclipped top, so a glyph cut by the canvas edge still starts at its
      // matching coverage row.
      const uint8_t* const coverage = glyph.Coverage.data() + static_cast<size_t>(row - top) * glyph.Width;
      for (int column = drawn.Left; column < drawn.Right; ++column) {
        if (const uint32_t c = coverage[column - left]; c != 0) {
          const uint32_t s = ByteMul(pen, c);
          pixels[column] = s + ByteMul(pixels[column], 255 - (s >> 24));
        }
      }
    }
  }
  // Writes through Row are not recorded by themselves, so the text's stored extent is moved to (x,
  // y) and added here.
  canvas.MarkChanged(placed.Changed.Moved(x, y));
}

std::vector<std::string> AtlasTextPainter::Lacking(const std::vector<std::string>& texts) const {
  std::set<int> sizes;
  for (const auto& [key, placed] : atlas_.Texts) sizes.insert(key.first);
  std::vector<std::string> lacking;
  for (const std::string& text : texts) {
    // Empty text counts as held because Paint returns before looking it up.
    const bool held = text.empty() || std::all_of(sizes.begin(), sizes.end(), [&](int size) {
      return atlas_.Texts.count({size, text}) > 0;
    });
    if (!held) lacking.push_back(text);
  }
  return lacking;
}

TextAtlas LoadTextAtlas(const std::string& path) {
  FileStream file(path);
  const std::vector<uint8_t> bytes = file.ReadToEnd();
  return ParseTextAtlas(bytes);
}

}  // namespace tess
