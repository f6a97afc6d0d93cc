#pragma once
// What the story's commands may name: the backgrounds, faces and portraits the archive has
// pictures for (their picture numbers are in the catalogue), and the background value that
// draws nothing.
#include "gfx/PictureCatalogue.h"

namespace tess {

inline constexpr int KeepBackground = 2;  // the background value that leaves the picture as it is

}  // namespace tess
