#pragma once
// Reading the archive: every picture is read by opening the file, seeking to its offset, decoding
// one BMP and closing the file again. Nothing stays open and nothing is cached, so a change of the
// archive on disk shows at the next draw.
#include <cstdint>
#include <optional>

#include "platform/Picture.h"

namespace tess {

class TXP_Form;
class Bitmap;
class FileStream;

class Archive {
 public:
  explicit Archive(TXP_Form& form) : f(form) {}

  bool Exists() const;
  // The picture at `offset`; with testExists, nothing when the archive is missing.
  std::optional<Picture> ReadArchivePicture(int64_t offset, bool testExists) const;
  // Picture `imageId` (0..36), with the existence test; nothing for an id outside the table.
  std::optional<Picture> ReadImage(int imageId) const;
  // The same from an archive that is already open (DrawMasked reads two pictures from one open).
  static std::optional<Picture> ReadImage(FileStream& archive, int imageId);

  void DrawImage(int x, int y, int imageId, bool toBackBuffer);
  void DrawFullScreen(int imageId, bool toBackBuffer);
  void LoadScript();

 private:
  TXP_Form& f;
};

}  // namespace tess
