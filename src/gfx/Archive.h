#pragma once
// Reading the archive: every picture is read by opening the file, seeking to its offset, decoding
// one BMP and closing the file again. Nothing stays open and nothing is cached, so a change of the
// archive on disk shows at the next draw.
#include <cstdint>
#include <optional>

#include "platform/Bmp.h"
#include "platform/Picture.h"

namespace tess {

class TXP_Form;
class Bitmap;

// A picture and the mask it is blended through, read from one opening of the archive.
struct PictureAndMask {
  Picture Image;
  Picture Mask;
};

// What the game can use of a picture; a picture that declares more is refused before it is
// decoded. A screen picture is never shown larger than the 800 x 600 screen. A CG may be larger,
// to scroll past the screen, up to three screens across and three down.
inline constexpr PictureLimit ScreenPictureLimit{800, 600, "a screen picture"};
inline constexpr PictureLimit CgPictureLimit{2400, 1800, "a CG"};

class Archive {
 public:
  explicit Archive(TXP_Form& form) : f(form) {}

  bool Exists() const;
  // The picture at `offset`, no larger than `limit`, without the existence test: a missing
  // archive raises the file's open error.
  Picture ReadArchivePicture(int64_t offset, PictureLimit limit) const;
  // Picture `imageId` (0..36) after the existence test: nothing when the archive is missing or
  // the id is outside the table.
  std::optional<Picture> ReadImage(int imageId) const;
  // Pictures `imageId` and `maskImageId`, the same way but from one opening of the archive.
  std::optional<PictureAndMask> ReadImageAndMask(int imageId, int maskImageId) const;

  void DrawImage(int x, int y, int imageId, bool toBackBuffer);
  void DrawFullScreen(int imageId, bool toBackBuffer);
  void LoadScript();

 private:
  TXP_Form& f;
};

}  // namespace tess
