#pragma once
// Makes the glyph atlas of a set of texts from the Qt text painter: what PaintText draws for each
// text at each of the game's sizes. Needs a QGuiApplication.
#include <string>
#include <vector>

#include "platform/TextAtlas.h"

namespace tess {

// The sizes, in points, that the game draws text in.
inline constexpr int AtlasSizes[] = {12, 14};

// Every text at every size in AtlasSizes, in the game's face.
TextAtlas MakeTextAtlas(const std::vector<std::string>& texts);

}  // namespace tess
