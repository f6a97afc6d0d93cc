#pragma once
#include <string>
#include <vector>

#include "ArtImage.h"

namespace tess {

// Renders an SVG file at exactly width x height, antialiased, onto a transparent canvas. Throws
// PackError when the file cannot be read as SVG or is drawn for another size.
ArtImage RenderSvg(const std::string& path, int width, int height);

// The same picture as a PNG file, coverage kept.
std::vector<uint8_t> EncodePng(const ArtImage& art);

}  // namespace tess
