#pragma once
// The game's picture fitted into a window of any size: as large as it fits, centred, with bars
// beside or above and below it; and a point of the window back to the picture's pixel under it.
#include <algorithm>
#include <cmath>

#include "platform/Rect.h"

namespace tess {

struct Letterbox {
  double Scale = 1;    // window pixels per picture pixel
  int Left = 0, Top = 0;  // the picture's top-left corner in the window, on a whole pixel
  int Width = 0, Height = 0;  // the picture's size in the window

  // The picture's pixel under the window's point (x, y); outside the picture where the point is
  // on a bar.
  Point ToPicture(double x, double y) const {
    return {static_cast<int>(std::floor((x - Left) / Scale)), static_cast<int>(std::floor((y - Top) / Scale))};
  }
  // The window's pixels that show the picture's rectangle r (rounded outwards).
  Rect ToWindow(const Rect& r) const {
    return {Left + static_cast<int>(std::floor(r.Left * Scale)), Top + static_cast<int>(std::floor(r.Top * Scale)),
            Left + static_cast<int>(std::ceil(r.Right * Scale)), Top + static_cast<int>(std::ceil(r.Bottom * Scale))};
  }
};

// A picture of pictureWidth x pictureHeight in a window of width x height.
inline Letterbox FitPicture(int width, int height, int pictureWidth, int pictureHeight) {
  Letterbox box;
  box.Scale = std::max(0.01, std::min(static_cast<double>(width) / pictureWidth, static_cast<double>(height) / pictureHeight));
  box.Width = static_cast<int>(std::lround(pictureWidth * box.Scale));
  box.Height = static_cast<int>(std::lround(pictureHeight * box.Scale));
  box.Left = (width - box.Width) / 2;
  box.Top = (height - box.Height) / 2;
  return box;
}

}  // namespace tess
