#include "BmpRun.h"

#include <cstdlib>
#include <optional>

#include "gfx/Archive.h"
#include "platform/Bmp.h"
#include "platform/BmpWriter.h"
#include "platform/Errors.h"

namespace tess::fuzz {

namespace {

// Pictures up to this size are also re-encoded; larger ones would only slow the search down.
constexpr int64_t RoundTripPixels = 1 << 16;

// The stored rows must be exactly the rows the picture says it has; the colours must fill its
// size, and re-encoding must keep them.
void CheckConsistent(const Picture& rows, const Picture& colours) {
  if (rows.StoredRows.size() != static_cast<size_t>(rows.RowBytes) * rows.Height()) std::abort();
  const Bitmap& image = colours.Image;
  if (image.Width() != rows.Width() || image.Height() != rows.Height()) std::abort();
  if (int64_t{image.Width()} * image.Height() <= RoundTripPixels && DecodeBmp(EncodeBmp24(image)).Image != image)
    std::abort();
}

std::optional<Picture> Decoded(std::span<const uint8_t> input, PictureParts parts) {
  try {
    return DecodeBmp(input, parts, ScreenPictureLimit);
  } catch (const BitmapError&) {
    return std::nullopt;
  }
}

}  // namespace

// Decoded as the game reads 37 of its 42 pictures, under the screen's limit (a larger limit adds
// no path through the decoder, only pixels to colour), once for each part a reader can ask for:
// both must accept the file or both refuse it.
void DecodeBmpInput(std::span<const uint8_t> input) {
  const std::optional<Picture> rows = Decoded(input, PictureParts::StoredRows);
  const std::optional<Picture> colours = Decoded(input, PictureParts::Colours);
  if (rows.has_value() != colours.has_value()) std::abort();
  if (rows) CheckConsistent(*rows, *colours);
}

}  // namespace tess::fuzz
