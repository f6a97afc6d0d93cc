#include "PictureEncoding.h"

#include <cmath>

#include "BmpWriters.h"
#include "PackError.h"
#include "Quantiser.h"
#include "gfx/Compositing.h"
#include "platform/BmpWriter.h"

namespace tess {

namespace {

// The game reads the band's weights as the picture's stored bytes, one for each column of the band.
constexpr int WipeWidth = 32, WipeHeight = ScreenHeight, WipeBandBytes = WipeBand.Width();

}  // namespace

std::vector<uint8_t> EncodeToFit(const Bitmap& image, int64_t slotBytes, const std::string& slotName) {
  const auto fits = [slotBytes](const std::vector<uint8_t>& bytes) {
    return static_cast<int64_t>(bytes.size()) <= slotBytes;
  };
  if (auto bytes = EncodeBmp24(image); fits(bytes)) return bytes;
  if (auto bytes = EncodeBmp16(image); fits(bytes)) return bytes;
  auto bytes = EncodeBmp8(QuantiseMedianCut(image));
  if (fits(bytes)) return bytes;
  throw PackError(slotName + " (" + std::to_string(image.Width()) + "x" + std::to_string(image.Height()) +
                  ") does not fit its " + std::to_string(slotBytes) + "-byte slot even with 8 bits a pixel (" +
                  std::to_string(bytes.size()) + " bytes); make the picture smaller");
}

std::vector<uint8_t> EncodeCoverageMask(int width, int height, const std::vector<uint8_t>& coverage) {
  return EncodeBmp8(IndexedPicture{width, height, GreyPalette(), coverage});
}

uint8_t WipeWeight(int byte) {
  const double t = byte / double(WipeBandBytes - 1);
  const double eased = t * t * (3 - 2 * t);
  return static_cast<uint8_t>(std::lround(255 * (1 - eased)));
}

Bitmap WipeMaskImage() {
  // A 24-bit pixel x holds the stored bytes 3x (blue), 3x + 1 (green) and 3x + 2 (red).
  Bitmap mask(WipeWidth, WipeHeight, Black);
  for (int byte = 0; byte < WipeBandBytes; ++byte) {
    const int x = byte / 3, shift = 8 * (byte % 3);
    for (int y = 0; y < WipeHeight; ++y) mask.Row(y)[x] |= uint32_t{WipeWeight(byte)} << shift;
  }
  return mask;
}

}  // namespace tess
