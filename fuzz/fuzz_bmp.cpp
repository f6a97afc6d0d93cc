// Feeds arbitrary bytes to the BMP decoder. A BitmapError is the proper answer to a bad file;
// anything else (a crash, a sanitizer report, another exception, a picture whose parts disagree)
// is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/Bmp.h"
#include "platform/BmpWriter.h"
#include "platform/Errors.h"

namespace {

// Pictures up to this size are also re-encoded; larger ones would only slow the search down.
constexpr int64_t RoundTripPixels = 1 << 16;

// A decoded picture must hold exactly the rows it says it has, and re-encoding must keep it.
void CheckConsistent(const tess::Picture& picture) {
  const size_t rows = static_cast<size_t>(picture.RowBytes) * picture.Height();
  if (picture.Image.IsEmpty() || picture.StoredRows.size() != rows) std::abort();
  if (int64_t{picture.Width()} * picture.Height() <= RoundTripPixels &&
      tess::DecodeBmp(tess::EncodeBmp24(picture.Image)).Image != picture.Image)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    CheckConsistent(tess::DecodeBmp({data, size}));
  } catch (const tess::BitmapError&) {
  }
  return 0;
}
