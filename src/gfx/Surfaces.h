#pragma once
// The surfaces the game draws on, as the drawing units reach them: the visible screen ImageBa,
// BackBuffer (where a screen is composed before it is wiped in; absent before start-up and after
// close) and ImageCG (the whole CG being shown). The form owns them.
#include <memory>

#include "platform/Bitmap.h"

namespace tess {

struct Surfaces {
  Bitmap& ImageBa;
  std::unique_ptr<Bitmap>& BackBuffer;
  Bitmap& ImageCG;
  // BackBuffer when toBackBuffer, else the screen: the target of every drawing operation.
  Bitmap& Canvas(bool toBackBuffer) const { return toBackBuffer ? *BackBuffer : ImageBa; }
};

}  // namespace tess
