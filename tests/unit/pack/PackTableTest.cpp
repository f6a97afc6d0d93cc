#include <gtest/gtest.h>

#include <set>

#include "gfx/ArchiveTables.h"
#include "gfx/PictureCatalogue.h"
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

// The game blends face v through pictures FaceBase + v and FaceMaskBase + v, portrait v through
// PortraitBase + v and PortraitMaskBase + v: the packer must have made each pair from one art.
TEST(PackTable, EveryFamilysPicturesAndMasksAreMadeFromOneArtAtOneSize) {
  const struct {
    const char* family;
    int base, maskBase, count;
  } families[] = {{"face", PictureId::FaceBase, PictureId::FaceMaskBase, FaceCount},
                  {"portrait", PictureId::PortraitBase, PictureId::PortraitMaskBase, PortraitCount}};
  int masked = 0;
  for (const auto& family : families)
    for (int v = 1; v <= family.count; ++v) {
      const PackRow& picture = ImageRow(family.base + v);
      const PackRow& mask = ImageRow(family.maskBase + v);
      EXPECT_EQ(picture.How, Recipe::MaskedPicture) << family.family << " " << v;
      EXPECT_EQ(mask.How, Recipe::CoverageMask) << family.family << " " << v;
      EXPECT_EQ(mask.File, picture.File) << family.family << " " << v;
      EXPECT_EQ(mask.Width, picture.Width) << family.family << " " << v;
      EXPECT_EQ(mask.Height, picture.Height) << family.family << " " << v;
      ++masked;
    }
  int inTable = 0;
  for (const PackRow& row : PackTable) inTable += row.How == Recipe::MaskedPicture;
  EXPECT_EQ(masked, inTable) << "a masked picture that no family draws";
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
