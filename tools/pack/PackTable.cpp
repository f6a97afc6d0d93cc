/*
 * Lists the archive's slots as data, pairing each with its art file, pixel size and recipe, and
 * answers questions about a slot. Lookup by picture id searches the table, while offsets and byte
 * sizes come from the game's own tables, chosen by the row's kind. Pictures and CGs are numbered
 * separately with overlapping numbers, so a number means nothing without its kind.
 */
#include "PackTable.h"

#include "PackError.h"
#include "gfx/ArchiveTables.h"
#include "gfx/PictureCatalogue.h"

namespace tess {

namespace {

using enum Recipe;
namespace Id = PictureId;

constexpr PackRow Image(int id, std::string_view file, int w, int h, Recipe how) {
  return {SlotKind::Image, id, file, w, h, how};
}
// CGs are opaque and fill the screen, so a row needs only its number and file.
constexpr PackRow Cg(int n, std::string_view file) {
  return {SlotKind::Cg, n, file, ScreenWidth, ScreenHeight, Opaque};
}

}  // namespace

// A picture and its mask must name the same file and size, because the packer renders each file
// once and rejects a second size. Frame rows are the exception: 14_face1.svg appears there with
// 53x43, the size of the cut, while its art is still rendered at 200x220. SlotCount must equal the
// number of rows: with too few, the array would end in zeroed rows that read as picture 0 with no
// file, and the compiler would accept it.
const std::array<PackRow, SlotCount> PackTable{{
    Image(Id::Logo, "00_logo.svg", 300, 70, Opaque),
    Image(Id::LogoBackground, "01_logo_bg.svg", ScreenWidth, ScreenHeight, Opaque),
    Image(Id::WipeMask, "", 32, ScreenHeight, WipeMask),
    Image(Id::Digits, "03_digits.svg", 165, 23, Opaque),
    Image(Id::GalleryPanel, "04_gallery_panel.svg", 130, 94, Opaque),
    Image(Id::TitleBackground, "05_title_bg.svg", ScreenWidth, ScreenHeight, Opaque),
    Image(Id::Buttons, "06_buttons.svg", 375, 183, Opaque),
    Image(Id::GalleryBackground, "07_gallery_bg.svg", ScreenWidth, ScreenHeight, Opaque),
    Image(Id::GallerySheet, "08_gallery_buttons.svg", 138, 172, SpriteSheet),
    Image(Id::MatchBoard, "09_match_bg.svg", ScreenWidth, ScreenHeight, Opaque),
    Image(Id::MatchSprites, "10_match_sprites.svg", 146, 158, SpriteSheet),
    Image(Id::RetryBackground, "11_retry_bg.svg", ScreenWidth, ScreenHeight, Opaque),
    Image(Id::BackgroundBase + 0, "12_story_bg0.svg", ScreenWidth, ScreenHeight, Opaque),
    Image(Id::BackgroundBase + 1, "13_story_bg1.svg", ScreenWidth, ScreenHeight, Opaque),
    Image(Id::FaceBase + 1, "14_face1.svg", 200, 220, MaskedPicture),
    Image(Id::FaceBase + 2, "15_face2.svg", 200, 220, MaskedPicture),
    Image(Id::FaceBase + 3, "16_face3.svg", 200, 220, MaskedPicture),
    Image(Id::FaceBase + 4, "17_face4.svg", 200, 220, MaskedPicture),
    Image(Id::FaceBase + 5, "18_face5.svg", 200, 220, MaskedPicture),
    Image(Id::FaceBase + 6, "19_face6.svg", 200, 220, MaskedPicture),
    Image(Id::FaceMaskBase + 1, "14_face1.svg", 200, 220, CoverageMask),
    Image(Id::FaceMaskBase + 2, "15_face2.svg", 200, 220, CoverageMask),
    Image(Id::FaceMaskBase + 3, "16_face3.svg", 200, 220, CoverageMask),
    Image(Id::FaceMaskBase + 4, "17_face4.svg", 200, 220, CoverageMask),
    Image(Id::FaceMaskBase + 5, "18_face5.svg", 200, 220, CoverageMask),
    Image(Id::FaceMaskBase + 6, "19_face6.svg", 200, 220, CoverageMask),
    Image(Id::PortraitBase + 1, "26_portrait1.svg", 270, 480, MaskedPicture),
    Image(Id::PortraitBase + 2, "27_portrait2.svg", 270, 480, MaskedPicture),
    Image(Id::PortraitBase + 3, "28_portrait3.svg", 278, 480, MaskedPicture),
    Image(Id::PortraitMaskBase + 1, "26_portrait1.svg", 270, 480, CoverageMask),
    Image(Id::PortraitMaskBase + 2, "27_portrait2.svg", 270, 480, CoverageMask),
    Image(Id::PortraitMaskBase + 3, "28_portrait3.svg", 278, 480, CoverageMask),
    Image(Id::AnimFrameBase + 1, "26_portrait1.svg", 84, 37, PortraitFrame),
    Image(Id::AnimFrameBase + 2, "portrait1_blink.svg", 84, 37, PortraitFrame),
    Image(Id::AnimFrameBase + 3, "14_face1.svg", 53, 43, FaceFrame),
    Image(Id::AnimFrameBase + 4, "face1_talk.svg", 53, 43, FaceFrame),
    Image(Id::EndNotice, "36_end_notice.svg", 640, 480, Opaque),
    Cg(1, "cg1_mei02t.svg"),
    Cg(2, "cg2_od02t.svg"),
    Cg(3, "cg3_beb03t.svg"),
    Cg(4, "cg4_s02t.svg"),
    Cg(5, "cg5_sm01t.svg"),
}};

// Tests the kind as well as the number, since CG 1 would otherwise match a search for picture 1.
// The reference points into the constant table and stays valid for the whole run.
const PackRow& ImageRow(int imageId) {
  for (const PackRow& row : PackTable)
    if (row.Kind == SlotKind::Image && row.Number == imageId) return row;
  throw PackError("there is no picture " + std::to_string(imageId));
}

// The number indexes the offset table directly and unchecked, so pass rows taken from PackTable.
// CG numbers start at 1 and are used as they are, without subtracting one.
int64_t SlotOffset(const PackRow& row) {
  return row.Kind == SlotKind::Image ? ImageOffsets[row.Number] : CgOffsets[row.Number];
}

int64_t SlotSize(const PackRow& row) {
  return row.Kind == SlotKind::Image ? ImageSlotSize(row.Number) : CgSlotSize(row.Number);
}

// Generated pictures have no file, so their name ends after the number instead of showing empty
// brackets.
std::string SlotName(const PackRow& row) {
  std::string name = (row.Kind == SlotKind::Image ? "picture " : "CG ") + std::to_string(row.Number);
  if (!row.File.empty()) name += " (" + std::string(row.File) + ")";
  return name;
}

}  // namespace tess
