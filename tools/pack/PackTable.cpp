#include "PackTable.h"

#include "PackError.h"
#include "gfx/ArchiveTables.h"

namespace tess {

namespace {

using enum Recipe;

constexpr PackRow Image(int id, std::string_view file, int w, int h, Recipe how) {
  return {SlotKind::Image, id, file, w, h, how};
}
constexpr PackRow Cg(int n, std::string_view file) { return {SlotKind::Cg, n, file, 800, 600, Opaque}; }

}  // namespace

const std::array<PackRow, SlotCount> PackTable{{
    Image(0, "00_logo.svg", 300, 70, Opaque),
    Image(1, "01_logo_bg.svg", 800, 600, Opaque),
    Image(2, "", 32, 600, WipeMask),
    Image(3, "03_digits.svg", 165, 23, Opaque),
    Image(4, "04_gallery_panel.svg", 130, 94, Opaque),
    Image(5, "05_title_bg.svg", 800, 600, Opaque),
    Image(6, "06_buttons.svg", 375, 183, Opaque),
    Image(7, "07_gallery_bg.svg", 800, 600, Opaque),
    Image(8, "08_gallery_buttons.svg", 138, 172, SpriteSheet),
    Image(9, "09_match_bg.svg", 800, 600, Opaque),
    Image(10, "10_match_sprites.svg", 146, 158, SpriteSheet),
    Image(11, "11_retry_bg.svg", 800, 600, Opaque),
    Image(12, "12_story_bg0.svg", 800, 600, Opaque),
    Image(13, "13_story_bg1.svg", 800, 600, Opaque),
    Image(14, "14_face1.svg", 200, 220, MaskedPicture),
    Image(15, "15_face2.svg", 200, 220, MaskedPicture),
    Image(16, "16_face3.svg", 200, 220, MaskedPicture),
    Image(17, "17_face4.svg", 200, 220, MaskedPicture),
    Image(18, "18_face5.svg", 200, 220, MaskedPicture),
    Image(19, "19_face6.svg", 200, 220, MaskedPicture),
    Image(20, "14_face1.svg", 200, 220, CoverageMask),
    Image(21, "15_face2.svg", 200, 220, CoverageMask),
    Image(22, "16_face3.svg", 200, 220, CoverageMask),
    Image(23, "17_face4.svg", 200, 220, CoverageMask),
    Image(24, "18_face5.svg", 200, 220, CoverageMask),
    Image(25, "19_face6.svg", 200, 220, CoverageMask),
    Image(26, "26_portrait1.svg", 270, 480, MaskedPicture),
    Image(27, "27_portrait2.svg", 270, 480, MaskedPicture),
    Image(28, "28_portrait3.svg", 278, 480, MaskedPicture),
    Image(29, "26_portrait1.svg", 270, 480, CoverageMask),
    Image(30, "27_portrait2.svg", 270, 480, CoverageMask),
    Image(31, "28_portrait3.svg", 278, 480, CoverageMask),
    Image(32, "26_portrait1.svg", 84, 37, PortraitFrame),
    Image(33, "portrait1_blink.svg", 84, 37, PortraitFrame),
    Image(34, "14_face1.svg", 53, 43, FaceFrame),
    Image(35, "face1_talk.svg", 53, 43, FaceFrame),
    Image(36, "36_end_notice.svg", 640, 480, Opaque),
    Cg(1, "cg1_mei02t.svg"),
    Cg(2, "cg2_od02t.svg"),
    Cg(3, "cg3_beb03t.svg"),
    Cg(4, "cg4_s02t.svg"),
    Cg(5, "cg5_sm01t.svg"),
}};

const PackRow& ImageRow(int imageId) {
  for (const PackRow& row : PackTable)
    if (row.Kind == SlotKind::Image && row.Number == imageId) return row;
  throw PackError("there is no picture " + std::to_string(imageId));
}

int64_t SlotOffset(const PackRow& row) {
  return row.Kind == SlotKind::Image ? ImageOffsets[row.Number] : CgOffsets[row.Number];
}

int64_t SlotSize(const PackRow& row) {
  return row.Kind == SlotKind::Image ? ImageSlotSize(row.Number) : CgSlotSize(row.Number);
}

std::string SlotName(const PackRow& row) {
  std::string name = (row.Kind == SlotKind::Image ? "picture " : "CG ") + std::to_string(row.Number);
  if (!row.File.empty()) name += " (" + std::string(row.File) + ")";
  return name;
}

}  // namespace tess
