#pragma once
// The two sheets whose cells the game draws with a colour key (the colour of a cell's top-left
// pixel is left out) next to cells it copies opaquely.
#include <span>
#include <string>
#include <vector>

#include "ArtImage.h"
#include "platform/Bitmap.h"
#include "platform/Rect.h"

namespace tess {

// The see-through colour of every sprite cell. A figure pixel of exactly this colour is moved
// one step of blue away from it, so that it is not left out too.
inline constexpr Rgb SpriteKey = 0xFF00FF;

struct SheetCell {
  const char* Name;
  Rect Area;    // in the sheet
  bool Sprite;  // false: copied opaquely, flattened over white
  // For sprites: where on the backdrop picture the cell is drawn. Its soft edges are flattened
  // over the backdrop's colour there, since the colour key cannot blend them.
  int BackdropX = 0, BackdropY = 0;
};

struct SheetRecipe {
  int ImageId;
  int BackdropImageId;  // the picture the sprites are drawn over
  std::span<const SheetCell> Cells;
};

// The recipe of the gallery sheet or the match sprite sheet; throws PackError for any other picture.
const SheetRecipe& SpriteSheetRecipe(int imageId);

// The stored form of a sheet: sprite cells keyed, opaque cells and the unused rest flattened
// over white. `backdrop` is the backdrop picture as the game will read it. Throws PackError
// naming `slotName` when a sprite cell's top-left pixel is not left clear in the art; notes
// opaque cells that are not fully covered in `warnings`.
Bitmap KeySpriteSheet(const ArtImage& art, const SheetRecipe& recipe, const Bitmap& backdrop,
                      const std::string& slotName, std::vector<std::string>& warnings);

}  // namespace tess
