// The atlas painter against the Qt painter it was made from, over every text of the built atlas
// (every text the game can draw) at both sizes: opaque and transparent, in colours that tell the
// channels apart, on a background of every shade, inside the canvas and cut by each of its edges.
#include <gtest/gtest.h>

#include <string>

#include "desktop/qttext/TextPainter.h"
#include "platform/AtlasTextPainter.h"
#include "platform/Bitmap.h"

namespace tess {
namespace {

// Pixels of many shades, so that each coverage meets many backgrounds.
Bitmap Background(int width, int height) {
  Bitmap canvas(width, height, Black);
  uint32_t state = 12345;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      state = state * 1103515245 + 12345;
      canvas.SetPixel(x, y, state >> 8 & 0xFFFFFF);
    }
  canvas.TakeChanged();
  return canvas;
}

TEST(AtlasPainterTest, DrawsEveryTextAsTheQtPainterDoes) {
  const TextAtlas atlas = LoadTextAtlas(TESS_TEXT_ATLAS);
  ASSERT_GT(atlas.Texts.size(), 500u);
  const AtlasTextPainter painter(atlas);
  const struct {
    Rgb Pen;
    bool Opaque;
  } looks[] = {{White, false}, {MiddleGrey, false}, {0x3080C0, false}, {0xC04010, true}, {White, true}};
  int compared = 0, differing = 0;
  for (const auto& [key, placed] : atlas.Texts) {
    const auto& [size, text] = key;
    const int width = placed.CellWidth + 6, height = placed.CellHeight + 6;
    const struct {
      int X, Y;
    } places[] = {{3, 3}, {width - placed.CellWidth / 2, 3}, {3, height - placed.CellHeight / 2}, {-placed.CellWidth / 2, -5}};
    for (const auto& look : looks)
      for (const auto& at : places) {
        Bitmap byQt = Background(width, height), byAtlas = byQt;
        TextStyle style;
        style.SizePt = size;
        style.Colour = look.Pen;
        style.BackColour = 0x204060;
        style.Opaque = look.Opaque;
        byQt.Font = byAtlas.Font = style;
        PaintText(byQt, at.X, at.Y, text);
        painter.Paint(byAtlas, at.X, at.Y, text);
        ++compared;
        if (byQt == byAtlas && byQt.TakeChanged() == byAtlas.TakeChanged()) continue;
        int pixels = 0;
        for (int y = 0; y < height; ++y)
          for (int x = 0; x < width; ++x) pixels += byQt.Row(y)[x] != byAtlas.Row(y)[x];
        if (++differing <= 5)
          ADD_FAILURE() << text << " at " << size << " pt, (" << at.X << ", " << at.Y << "), pen " << std::hex << look.Pen
                        << (look.Opaque ? " opaque" : "") << std::dec << ": " << pixels << " pixels differ";
      }
  }
  EXPECT_EQ(differing, 0) << "of " << compared;
}

}  // namespace
}  // namespace tess
