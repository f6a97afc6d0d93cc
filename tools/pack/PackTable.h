#pragma once
// Every slot of the archive and how its picture is made: one row per slot.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/PictureCatalogue.h"

namespace tess {

enum class SlotKind { Image, Cg };

enum class Recipe {
  Opaque,         // art flattened over white, as deep as the slot allows
  SpriteSheet,    // colour-keyed cells beside opaque ones
  MaskedPicture,  // art with coverage: its own colours, blended through the mask that follows
  CoverageMask,   // 8-bit, index = the art's coverage
  WipeMask,       // generated, no art
  PortraitFrame,  // animation frame cut from the match screen
  FaceFrame,      // animation frame cut from the introduction's face
};

struct PackRow {
  SlotKind Kind;
  int Number;             // ImageId 0..36 or CG number 1..5
  std::string_view File;  // art under assets/art/; empty for generated pictures
  int Width, Height;
  Recipe How;
};

inline constexpr int SlotCount = 42;  // 37 pictures and 5 CGs
extern const std::array<PackRow, SlotCount> PackTable;

const PackRow& ImageRow(int imageId);
int64_t SlotOffset(const PackRow& row);
int64_t SlotSize(const PackRow& row);
// "picture 4 (04_gallery_panel.svg)", "CG 2 (cg2_od02t.svg)": how messages name a slot.
std::string SlotName(const PackRow& row);

// The other art the packer renders.
inline constexpr std::string_view IconFile = "icon.svg";
inline constexpr int IconSize = 256;
// The stills the animation frames are cut from: frame 1 of each part is the still itself.
inline constexpr int PortraitStillId = PictureId::PortraitBase + 1, TalkingFaceId = PictureId::FaceBase + 1;
// Face 4 is shown while face 1's mouth is animated, so the two must agree in the mouth region.
inline constexpr int MatchStartFaceId = PictureId::FaceBase + 4;

}  // namespace tess
