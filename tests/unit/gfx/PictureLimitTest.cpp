#include <gtest/gtest.h>

#include <filesystem>

#include "gfx/ArchiveTables.h"
#include "platform/Errors.h"
#include "support/GameFixture.h"

namespace tess::test {
namespace {

// 60 bytes of RLE8 that declare 16384 x 4096 pixels: a one-colour palette and the end-of-picture
// code. Decoded, it would take 320 MB; exported, a 201 MB file.
std::vector<uint8_t> RleBomb() {
  return {'B', 'M', 60, 0, 0, 0, 0, 0, 0, 0, 58, 0, 0, 0,             // file header
          40, 0, 0, 0, 0, 0x40, 0, 0, 0, 0x10, 0, 0, 1, 0, 8, 0,      // size, 16384 x 4096, 8 bits
          1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,             // RLE8, no size, resolution
          1, 0, 0, 0, 0, 0, 0, 0,                                     // one colour
          0, 0, 0, 0,                                                 // the palette
          0x00, 0x01};                                                // end of picture
}

class PictureLimitTest : public GameTest {};

TEST_F(PictureLimitTest, AWipeMaskThatDeclaresMoreThanTheScreenIsRefusedAndTheScreenStillChanges) {
  archive.SetPictureBytes(2, RleBomb());
  BootToTitle();
  ASSERT_EQ(host.Errors.size(), 1u);
  EXPECT_EQ(host.Errors[0],
            "BMP picture of 16384 x 4096 pixels is larger than a screen picture can be (at most 800 x 600)");
  EXPECT_EQ(g().ImageBa.Pixel(3, 3), TinyArchive::DefaultColour(5)) << "the title is shown";
}

TEST_F(PictureLimitTest, ACgThatDeclaresMoreThanTheLargestScrollingCgIsNotExported) {
  archive.SetCgBytes(2, RleBomb());
  Boot();
  EXPECT_THROW(g().Cg.WriteCgFile(2, ".", "kelbo_t2.bmp"), BitmapError);
  EXPECT_FALSE(std::filesystem::exists("kelbo_t2.bmp"));
  EXPECT_TRUE(host.Messages.empty()) << "no completion notice";
}

}  // namespace
}  // namespace tess::test
