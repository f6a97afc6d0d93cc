/*
 * Turns the rendered art of a sprite sheet into the bitmap the game reads. SpriteSheetRecipe picks
 * a fixed table of cells by picture id, and KeySpriteSheet applies it: the whole sheet is
 * flattened over white, then each sprite cell is rewritten from the art with the key colour, while
 * opaque cells are just checked for gaps. The tables are built on first use and shared by later
 * calls.
 */
#include "SpriteSheets.h"

#include <array>

#include "Flatten.h"
#include "PackError.h"
#include "gfx/PictureCatalogue.h"
#include "match/MatchDrawing.h"
#include "match/MatchIntro.h"
#include "gfx/ScreenLayout.h"

namespace tess {

namespace {

struct Spot {
  int X, Y;
};

// Halves round toward zero: edges 10 and 25 give 17.
constexpr Spot Centre(const Rect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
constexpr Rect FirstCell(const GridLayout& g) { return Rect::XYWH(g.X, g.Y, g.Width, g.Height); }

SheetCell Sprite(const char* name, Rect area, Spot drawnAt) { return {name, area, true, drawnAt.X, drawnAt.Y}; }
// The backdrop position stays 0, 0 and is not read, because KeySpriteSheet looks it up for sprite
// cells only.
SheetCell Opaque(const char* name, Rect area) { return {name, area, false}; }

const SheetRecipe& GalleryButtons() {
  using namespace GallerySheetCells;
  // The cards' edges are blended with the gallery's mat at a card's corner: their middles show the
  // CG thumbnails of the background, which differ from card to card.
  const Spot thumbnail{ThumbPosition(ThumbCoordinate::X, 1), ThumbPosition(ThumbCoordinate::Y, 1)};
  // Static because the recipe holds only a span over this array, which must live as long as the
  // recipe does.
  static const std::array cells{
      Sprite("thumbnail, normal", Thumbnail.Look(0), thumbnail),
      Sprite("thumbnail, pressed", Thumbnail.Look(1), thumbnail),
      Sprite("thumbnail, locked", Thumbnail.Look(2), thumbnail),
      Opaque("back button, normal", BackButton.Look(0)),
      Opaque("back button, pressed", BackButton.Look(1)),
  };
  static const SheetRecipe recipe{PictureId::GallerySheet, PictureId::GalleryBackground, cells};
  return recipe;
}

const SheetRecipe& MatchSprites() {
  // One square stands for all: a cell is stored once, so its soft edges can be blended with one
  // backdrop colour only.
  const Spot square = Centre(SquareRect(1, 1));
  const Spot pick = Centre(SquareRect(Pick1Column, PickRow));
  using namespace MatchSheetCells;
  static const std::array cells{
      Sprite("disc A", DiscA, square),
      Sprite("disc B", DiscB, square),
      Sprite("pick marker", PickMarker, pick),
      Sprite("turn marker", TurnMarker, Centre(FirstCell(TurnLayout))),
      Opaque("retry marks", RetryMarks.All()),
      Opaque("pass button", PassButton.All()),
      Opaque("pass marker", PassMarker),
      Opaque("result marker", ResultMarker),
      Sprite("badge A", BadgeA, Centre(FirstCell(BadgeLayout))),
      Sprite("badge B", BadgeB, Centre(FirstCell(BadgeLayout))),
  };
  static const SheetRecipe recipe{PictureId::MatchSprites, PictureId::MatchBoard, cells};
  return recipe;
}

// Only fully clear art becomes the key. A half-covered edge pixel is mixed with the backdrop
// colour and stored solid, so it is drawn as part of the figure.
Rgb SpritePixel(uint32_t art, Rgb backdrop) {
  if (AlphaOf(art) == 0) return SpriteKey;
  const Rgb c = OverBackdrop(art, backdrop);
  return c == SpriteKey ? SpriteKey - 1 : c;  // blue 254 instead of 255
}

std::string Where(const SheetCell& cell) {
  return "cell \"" + std::string(cell.Name) + "\" at (" + std::to_string(cell.Area.Left) + ", " +
         std::to_string(cell.Area.Top) + ")";
}

void KeyCell(const ArtImage& art, const SheetCell& cell, Rgb backdrop, Bitmap& out, const std::string& slotName) {
  // Clear art here makes SpritePixel store SpriteKey in the corner, so the colour the game picks
  // up matches the one used for the rest of the cell.
  if (AlphaOf(art.At(cell.Area.Left, cell.Area.Top)) != 0)
    throw PackError(slotName + ": the top-left pixel of " + Where(cell) +
                    " must be left transparent; the game takes its colour as the see-through colour");
  for (int y = cell.Area.Top; y < cell.Area.Bottom; ++y)
    for (int x = cell.Area.Left; x < cell.Area.Right; ++x) out.Row(y)[x] = PixelOf(SpritePixel(art.At(x, y), backdrop));
}

void WarnIfNotCovered(const ArtImage& art, const SheetCell& cell, const std::string& slotName,
                      std::vector<std::string>& warnings) {
  // Counts any alpha below 255, so even 254 is reported. The pixels themselves are left as they
  // are.
  int open = 0;
  for (int y = cell.Area.Top; y < cell.Area.Bottom; ++y)
    for (int x = cell.Area.Left; x < cell.Area.Right; ++x) open += AlphaOf(art.At(x, y)) != 255;
  if (open > 0)
    warnings.push_back(slotName + ": " + Where(cell) + " is copied opaquely but " + std::to_string(open) +
                       " of its pixels are not fully painted; they come out blended with white");
}

}  // namespace

const SheetRecipe& SpriteSheetRecipe(int imageId) {
  if (imageId == PictureId::GallerySheet) return GalleryButtons();
  if (imageId == PictureId::MatchSprites) return MatchSprites();
  throw PackError("picture " + std::to_string(imageId) + " is not a sprite sheet");
}

Bitmap KeySpriteSheet(const ArtImage& art, const SheetRecipe& recipe, const Bitmap& backdrop,
                      const std::string& slotName, std::vector<std::string>& warnings) {
  // Settles the opaque cells and the space between cells. Sprite cells are read again from the
  // art, not from this copy, or their edges would keep a white fringe.
  Bitmap out = FlattenOver(art, White);
  for (const SheetCell& cell : recipe.Cells) {
    // The overlap equals the cell only when the cell lies wholly inside: on a sheet 100 wide, a
    // right edge of 101 is cut to 100 and differs. This must come before the cell's pixels are
    // read.
    if (cell.Area.Intersect(Rect{0, 0, art.Width, art.Height}) != cell.Area)
      throw PackError(slotName + ": " + Where(cell) + " lies outside the " + std::to_string(art.Width) + "x" +
                      std::to_string(art.Height) + " sheet");
    if (cell.Sprite)
      KeyCell(art, cell, backdrop.Pixel(cell.BackdropX, cell.BackdropY), out, slotName);
    else
      WarnIfNotCovered(art, cell, slotName, warnings);
  }
  return out;
}

}  // namespace tess
