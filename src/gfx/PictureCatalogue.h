#pragma once
// The archive's pictures by name, the cells of its sheets and the places on the screen that the
// game and the packer both need. The game draws from these and the packer makes the pictures to
// fit them, so the two cannot disagree: a picture's number is written here and nowhere else.
#include "platform/Rect.h"

namespace tess {

inline constexpr int ScreenWidth = 800, ScreenHeight = 600;
inline constexpr Rect WholeScreen{0, 0, ScreenWidth, ScreenHeight};

// The ImageId (0..36) of every picture, in archive order. A numbered family's member v is its
// base + v, as the script names them by number.
namespace PictureId {
inline constexpr int Logo = 0;
inline constexpr int LogoBackground = 1;
inline constexpr int WipeMask = 2;      // the wipe's band of weights
inline constexpr int Digits = 3;        // 0..9 and a blank
inline constexpr int GalleryPanel = 4;  // the CG view's panel and its buttons
inline constexpr int TitleBackground = 5;
inline constexpr int Buttons = 6;  // the title's and the retry screen's buttons
inline constexpr int GalleryBackground = 7;
inline constexpr int GallerySheet = 8;  // thumbnails and the back button
inline constexpr int MatchBoard = 9;    // the empty board and panel; every place is cleared from it
inline constexpr int MatchSprites = 10;
inline constexpr int RetryBackground = 11;
inline constexpr int BackgroundBase = 12;    // story backgrounds 0 and 1; 0 also under the end notice
inline constexpr int FaceBase = 13;          // faces 1..6
inline constexpr int FaceMaskBase = 19;      // their masks
inline constexpr int PortraitBase = 25;      // the first opponent's portraits 1..3
inline constexpr int PortraitMaskBase = 28;  // their masks
inline constexpr int AnimFrameBase = 31;     // the animation frames 1..4, two to an animated part
inline constexpr int EndNotice = 36;
}  // namespace PictureId

// How many members of each family the archive holds: the story's backgrounds 0 and 1, and the
// faces 1..6 and portraits 1..3 of the first opponent.
inline constexpr int StoryBackgroundCount = 2;
inline constexpr int FaceCount = 6;
inline constexpr int PortraitCount = 3;

// A row or column of equal cells on a sheet, one for each look of the same thing.
struct SheetCells {
  Rect First;
  int StepX = 0, StepY = 0;  // from one look's cell to the next
  int Count = 1;

  constexpr Rect Look(int k) const { return First.Moved(k * StepX, k * StepY); }
  constexpr Rect All() const { return {First.Left, First.Top, Look(Count - 1).Right, Look(Count - 1).Bottom}; }
};

// The digits 0..9 and the blank (PictureId::Digits).
inline constexpr SheetCells DigitCells{Rect::XYWH(0, 0, 15, 23), 15, 0, 11};
inline constexpr int BlankDigit = 10;

// The cells of the match sprite sheet (PictureId::MatchSprites).
namespace MatchSheetCells {
inline constexpr Rect DiscA = Rect::XYWH(0, 0, 53, 53);
inline constexpr Rect DiscB = Rect::XYWH(0, 53, 53, 53);
inline constexpr Rect PickMarker = Rect::XYWH(53, 0, 53, 53);
inline constexpr Rect TurnMarker = Rect::XYWH(53, 53, 34, 33);
inline constexpr SheetCells RetryMarks{Rect::XYWH(53, 86, 19, 17), 19, 0, 3};  // one to three marks
inline constexpr SheetCells PassButton{Rect::XYWH(0, 106, 54, 18), 0, 18, 2};  // normal, pressed
inline constexpr Rect PassMarker = Rect::XYWH(54, 106, 74, 21);
inline constexpr Rect ResultMarker = Rect::XYWH(54, 127, 73, 31);
inline constexpr Rect BadgeA = Rect::XYWH(106, 0, 40, 41);
inline constexpr Rect BadgeB = Rect::XYWH(106, 41, 40, 41);
}  // namespace MatchSheetCells

// The cells of the gallery sheet (PictureId::GallerySheet), by ButtonLook.
namespace GallerySheetCells {
inline constexpr SheetCells Thumbnail{Rect::XYWH(0, 0, 46, 30), 46, 0, 3};  // normal, pressed, locked
inline constexpr SheetCells BackButton{Rect::XYWH(0, 150, 64, 22), 64, 0, 2};
}  // namespace GallerySheetCells

// Places on the screen.
inline constexpr Rect TextWindow{0, 500, 800, 600};
inline constexpr Rect FacePanel{0, 380, 200, 600};     // the face beside the text, in story and introduction
inline constexpr Rect PortraitArea{525, 20, 800, 500};  // the opponent's portrait on the match screen
inline constexpr Point StageNumberAt{330, 553};         // the stage on the match screen's panel

}  // namespace tess
