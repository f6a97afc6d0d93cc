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

// What `read` made of the input, or nothing when it refused it.
template <typename Read>
std::optional<Picture> Accepted(Read read) {
  try {
    return read();
  } catch (const BitmapError&) {
    return std::nullopt;
  }
}

std::optional<Picture> Decoded(std::span<const uint8_t> input, PictureParts parts) {
  return Accepted([&] { return DecodeBmp(input, parts, ScreenPictureLimit); });
}

// As the archive reader takes a picture: at its start in the mapped file, the headers read only
// as far as they may reach.
std::optional<Picture> ReadAsInTheArchive(std::span<const uint8_t> input) {
  return Accepted([&] {
    BmpBuffers buffers;
    Picture picture;
    BmpPicture(input, 0, buffers, ScreenPictureLimit).ReadInto(picture, PictureParts::Colours);
    return picture;
  });
}

}  // namespace

// Decoded as the game reads 37 of its 42 pictures, under the screen's limit (a larger limit adds
// no path through the decoder, only pixels to colour), once for each part a reader can ask for,
// and once as the archive reader reads it: all must accept the file or all refuse it, and the
// archive reader must see the same colours as the packer's and the checker's decoder.
void DecodeBmpInput(std::span<const uint8_t> input) {
  const std::optional<Picture> rows = Decoded(input, PictureParts::StoredRows);
  const std::optional<Picture> colours = Decoded(input, PictureParts::Colours);
  const std::optional<Picture> inTheArchive = ReadAsInTheArchive(input);
  if (rows.has_value() != colours.has_value() || colours.has_value() != inTheArchive.has_value()) std::abort();
  if (!rows) return;
  CheckConsistent(*rows, *colours);
  if (inTheArchive->Image != colours->Image) std::abort();
}

}  // namespace tess::fuzz
