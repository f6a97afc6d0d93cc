#pragma once
// The glyph atlas: every text the game can draw, in each of its sizes, as the Qt text painter
// draws it, made at build time (tools/atlas) so that a front end without Qt shows the same pixels.
// A text is kept as the marks that make it, in the order they are drawn: each mark is a glyph's
// coverage (or a dash run's bar, whose coverage is all 255) at a whole-pixel place relative to the
// text's top-left corner; a glyph drawn at another fraction of a pixel is another glyph here.
//
// The file, little-endian:
//   "TESATL01"
//   u32 face length, the face's UTF-8 name (the face every text is drawn in)
//   u32 glyph count, per glyph u16 width, u16 height; then u32 byte count and the coverage bytes
//   of every glyph, one after the other, each row by row
//   u32 text count, per text: u8 size in points, u32 length and the UTF-8 text, i16 cell width
//   and height, i16 left, top, right, bottom of what the drawing changes, u32 mark count and per
//   mark u32 glyph, i16 x, i16 y
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/Errors.h"
#include "platform/Rect.h"

namespace tess {

// A damaged atlas file, or a text that the atlas does not hold.
struct TextAtlasError : GameError {
  using GameError::GameError;
};

struct AtlasGlyph {
  int Width = 0, Height = 0;
  std::vector<uint8_t> Coverage;  // Width * Height bytes, row by row
  friend bool operator==(const AtlasGlyph&, const AtlasGlyph&) = default;
};

struct AtlasMark {
  uint32_t Glyph = 0;
  int X = 0, Y = 0;  // the glyph's top-left pixel, from the text's top-left corner
  friend bool operator==(const AtlasMark&, const AtlasMark&) = default;
};

struct AtlasText {
  int CellWidth = 0, CellHeight = 0;  // what an opaque style fills behind the text
  Rect Changed;                       // what the drawing may change, from the top-left corner
  std::vector<AtlasMark> Marks;
  friend bool operator==(const AtlasText&, const AtlasText&) = default;
};

struct TextAtlas {
  std::string Face;
  std::vector<AtlasGlyph> Glyphs;
  std::map<std::pair<int, std::string>, AtlasText> Texts;  // by size in points and text
  friend bool operator==(const TextAtlas&, const TextAtlas&) = default;
};

std::vector<uint8_t> SerialiseTextAtlas(const TextAtlas& atlas);
// Reads what SerialiseTextAtlas wrote; anything else throws TextAtlasError. Every mark is checked
// to name a glyph of the atlas.
TextAtlas ParseTextAtlas(std::span<const uint8_t> bytes);

}  // namespace tess
