#pragma once
// Choosing how each picture is stored so that it fits the slot the game reads it from.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace tess {

// The deepest of 24-bit, 16-bit (5-6-5) and 8-bit (median-cut palette) that fits `slotBytes`.
// Throws PackError naming `slotName` when even 8 bits do not fit; the picture is never cropped.
std::vector<uint8_t> EncodeToFit(const Bitmap& image, int64_t slotBytes, const std::string& slotName);

// An 8-bit mask whose stored index of every pixel is its coverage 0..255 (grey palette).
std::vector<uint8_t> EncodeCoverageMask(int width, int height, const std::vector<uint8_t>& coverage);

// The wipe's 32x600 mask. The blend reads the first 32 stored bytes of each row as the weights
// across the band: 255 at byte 0, beside what is already revealed, easing down to 0 at byte 31.
// The rest of each row is 0.
Bitmap WipeMaskImage();
uint8_t WipeWeight(int byte);

}  // namespace tess
