#include <gtest/gtest.h>

#include <set>

#include "gfx/ArchiveTables.h"
#include "pack/PackTable.h"

namespace tess {
namespace {

TEST(PackTable, CoversEverySlotOnce) {
  std::set<int> images, cgs;
  for (const PackRow& row : PackTable) {
    auto& seen = row.Kind == SlotKind::Image ? images : cgs;
    EXPECT_TRUE(seen.insert(row.Number).second) << SlotName(row) << " twice";
  }
  EXPECT_EQ(images.size(), size_t(ImageCount));
  EXPECT_EQ(*images.rbegin(), ImageCount - 1);
  EXPECT_EQ(cgs, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(PackTable, EveryMaskIsMadeFromItsPicturesArtAtItsSize) {
  // The game reads face v's mask at picture v + 6 and a portrait's at picture + 3.
  for (const PackRow& row : PackTable) {
    if (row.How != Recipe::MaskedPicture) continue;
    const PackRow& mask = ImageRow(row.Number + (row.Number < 26 ? 6 : 3));
    EXPECT_EQ(mask.How, Recipe::CoverageMask) << SlotName(row);
    EXPECT_EQ(mask.File, row.File) << SlotName(row);
    EXPECT_EQ(mask.Width, row.Width) << SlotName(row);
    EXPECT_EQ(mask.Height, row.Height) << SlotName(row);
  }
}

TEST(PackTable, PicturesStoredAtFixedDepthsFillTheirSlotsExactly) {
  // Everything but the opaque pictures is stored at one depth, so its size must match the slot.
  for (const PackRow& row : PackTable) {
    if (row.How == Recipe::Opaque) continue;
    const int depth = row.How == Recipe::CoverageMask ? 8 : 24;
    const int64_t rowBytes = (int64_t(row.Width) * depth + 31) / 32 * 4;
    const int64_t size = 54 + (depth == 8 ? 1024 : 0) + rowBytes * row.Height;
    EXPECT_EQ(size, SlotSize(row)) << SlotName(row);
  }
}

}  // namespace
}  // namespace tess
