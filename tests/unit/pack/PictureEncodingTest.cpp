/*
 * Checks how a picture is encoded for a slot of limited size, and the layout of the wipe mask.
 * EncodeToFit is tried with slots that leave room for 24, 16 or 8 bits and with one too small for
 * any of them; the depth is read back through DecodeBmp. The wipe mask is examined as stored
 * bytes, since its weights do not follow pixel boundaries.
 */
#include <gtest/gtest.h>

#include "pack/PackError.h"
#include "pack/PictureEncoding.h"
#include "platform/Bmp.h"
#include "platform/BmpWriter.h"

namespace tess {
namespace {

// Smooth ramps: far more than 256 colours, so 8 bits must quantise.
Bitmap Ramps(int width, int height) {
  Bitmap image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.SetPixel(x, y, Rgb(x * 255 / width) << 16 | Rgb(y * 255 / height) << 8 | 0x40);
  return image;
}

struct FitCase {
  int width, height;
  int64_t slot;
  int depth;
};

TEST(PackEncodeToFit, TakesTheDeepestFormatTheSlotHolds) {
  // For 130x94, a 16-bit row takes 260 bytes and the file 260 * 94 + 66 = 24506, over the slot's
  // 24246. An 8-bit row takes 132 bytes, and 132 * 94 + 1078 = 13486 fits.
  const FitCase cases[] = {
      {300, 70, 63054, 24},    // the logo: 24 bits exactly
      {165, 23, 10542, 16},    // the digit sheet: 24 bits need 11462 bytes
      {130, 94, 24246, 8},     // the gallery panel: 16 bits need 24506 bytes
      {800, 600, 1440054, 24},
  };
  for (const FitCase& c : cases) {
    const std::vector<uint8_t> bmp = EncodeToFit(Ramps(c.width, c.height), c.slot, "picture");
    EXPECT_LE(int64_t(bmp.size()), c.slot);
    const Picture p = DecodeBmp(bmp);
    EXPECT_EQ(p.BitDepth, c.depth) << c.width << "x" << c.height;
    EXPECT_EQ(p.Width(), c.width);
    EXPECT_EQ(p.Height(), c.height);
  }
}

TEST(PackEncodeToFit, RefusesAndNamesTheSlotInsteadOfCropping) {
  try {
    EncodeToFit(Ramps(130, 94), 12000, "picture 4 (04_gallery_panel.svg)");
    FAIL() << "an 8-bit 130x94 picture needs 13486 bytes";
  } catch (const PackError& e) {
    EXPECT_NE(std::string(e.what()).find("picture 4 (04_gallery_panel.svg)"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("12000"), std::string::npos) << e.what();
  }
}

TEST(PackWipeMask, StoredRowsStartWithWeightsFallingFrom255To0) {
  const std::vector<uint8_t> bmp = EncodeBmp24(WipeMaskImage());
  ASSERT_EQ(bmp.size(), 57654u);
  // A row has 96 bytes for its 32 pixels. The weights are its first 32 bytes, one weight a byte,
  // so they end inside the eleventh pixel.
  const Picture p = DecodeBmp(bmp, PictureParts::StoredRows);
  ASSERT_EQ(p.Width(), 32);
  ASSERT_EQ(p.Height(), 600);
  for (int y : {0, 299, 599}) {
    const uint8_t* row = p.StoredRow(y);
    EXPECT_EQ(row[0], 255);
    EXPECT_EQ(row[31], 0);
    for (int b = 1; b < 32; ++b) {
      EXPECT_LE(row[b], row[b - 1]) << "byte " << b;
      // Falling from 255 to 0 in 31 steps takes about 8 a step on average, so 13 leaves some room
      // for a curved slope.
      EXPECT_LE(row[b - 1] - row[b], 13) << "a smooth edge has no big step at byte " << b;
    }
  }
}

}  // namespace
}  // namespace tess
