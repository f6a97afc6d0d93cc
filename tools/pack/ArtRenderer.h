#pragma once
#include <string>
#include <vector>

#include "ArtImage.h"

namespace tess {

// Renders an SVG file at exactly width x height, antialiased, onto a transparent canvas. Throws
// PackError when the file cannot be read as SVG or is drawn for another size.
ArtImage RenderSvg(const std::string& path, int width, int height);

// Renders an SVG file scaled to width x height whatever size it is drawn for: the icon theme's
// sizes, each drawn afresh from the vector art rather than shrunk from a larger picture.
ArtImage RenderSvgScaled(const std::string& path, int width, int height);

// The same picture as a PNG file, coverage kept.
std::vector<uint8_t> EncodePng(const ArtImage& art);

}  // namespace tess
