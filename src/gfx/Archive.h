#pragma once
// Reading the archive: every picture is read from the file at each draw, decoding one BMP at its
// offset. The file is kept mapped between draws and nothing decoded is kept: before each read the
// reader checks that the path still names the file it mapped, and maps it again when it has been
// replaced or rewritten, so a change of the archive on disk shows at the next draw. A draw reads
// only the part of a picture it shows; the memory the reads go through belongs to the archive
// reader and is reused from one read to the next.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gfx/PictureCatalogue.h"
#include "gfx/Surfaces.h"
#include "platform/Bitmap.h"
#include "platform/Bmp.h"
#include "platform/MappedFile.h"
#include "platform/Picture.h"

namespace tess {

class Host;
class StringList;

// What the game can use of a picture; a picture that declares more is refused before it is
// decoded. A screen picture is never shown larger than the 800 x 600 screen. A CG may be larger,
// to scroll past the screen, up to three screens across and three down.
inline constexpr PictureLimit ScreenPictureLimit{ScreenWidth, ScreenHeight, "a screen picture"};
inline constexpr PictureLimit CgPictureLimit{3 * ScreenWidth, 3 * ScreenHeight, "a CG"};

// A picture and the mask it is blended through, read from the archive as it stood at one moment.
// Both live in the reader's buffers until its next read.
struct PictureAndMask {
  const Bitmap& Image;
  const Picture& Mask;
};

class Archive {
 public:
  Archive(Host& host, const Surfaces& surfaces) : host_(host), surfaces_(surfaces) {}

  bool Exists() const;
  // The colours of the whole picture at `offset`, no larger than `limit`, into `image` (whose
  // memory is reused), without the existence test: a missing archive raises the file's open error.
  void ReadArchivePicture(int64_t offset, PictureLimit limit, Bitmap& image);
  // The same picture as a 24-bit BMP file, made from its bytes in the archive (EncodeBmp24).
  std::vector<uint8_t> ArchivePictureAsBmp24(int64_t offset, PictureLimit limit);

  // The drawing reads, each with the existence test and drawing nothing for an id outside the
  // table. srcRect is copied onto dstRect of target, scaled when their sizes differ.
  void DrawImage(int x, int y, int imageId, bool toBackBuffer);
  void DrawFullScreen(int imageId, bool toBackBuffer);
  void DrawImagePart(const Rect& srcRect, const Rect& dstRect, int imageId, Bitmap& target);
  // srcRect of picture imageId copied into a width x height cut-out (scaled when the sizes
  // differ; white where srcRect leaves the picture).
  const Bitmap* ReadCutOut(int imageId, const Rect& srcRect, int width, int height);
  // Picture imageId, of which only `part` (picture pixels) is read, and the stored rows of
  // maskImageId.
  std::optional<PictureAndMask> ReadImageAndMask(int imageId, int maskImageId, const Rect& part);
  // The stored rows of picture imageId (a mask's weights).
  const Picture* ReadStoredRows(int imageId);

  // The script, from its place in the archive, into `lines` (absent when the game started
  // without its archive). Returns what the player should be told of what was taken (a script cut
  // at its bound, one that is not code page 932): the load goes on past those.
  std::vector<std::string> LoadScript(StringList* lines);

 private:
  // Hands picture imageId, as the archive holds it now, to `use`; false when the archive is
  // missing or the id is outside the table.
  template <typename Use>
  bool WithImage(int imageId, Use use);
  // What `read` made of the archive's bytes (Bytes), unless the file was cut shorter during the
  // read: then an error saying the file changed.
  template <typename Read>
  auto ReadingBytes(Read read) -> decltype(read(std::span<const uint8_t>()));
  // The whole picture's colours in `image`.
  void ReadWhole(BmpPicture& picture, Bitmap& image);
  // The archive's bytes as the file holds them now, mapped again if it has changed since the last
  // read. A file that cannot be opened raises its open error.
  std::span<const uint8_t> Bytes();

  Host& host_;
  const Surfaces& surfaces_;
  std::optional<MappedFile> file_;
  BmpBuffers buffers_;
  Bitmap image_;   // the colours read for a cut-out, a masked picture or a scaled copy
  Bitmap whole_;   // a whole picture that a scaled cut-out is taken from
  Picture mask_;   // stored rows read for a mask
};

}  // namespace tess
