#include "gfx/Archive.h"

#include <optional>
#include <utility>

#include "gfx/ArchiveTables.h"
#include "gfx/ScriptRegion.h"
#include "platform/BmpWriter.h"
#include "platform/Errors.h"
#include "platform/Host.h"
#include "platform/MappedFile.h"
#include "platform/Paths.h"
#include "platform/StringList.h"

namespace tess {

namespace {

const std::string& ArchivePath() {
  static const std::string path = HostPath(ArchiveFile);
  return path;
}

bool InTable(int imageId) { return imageId >= 0 && imageId < ImageCount; }

// Cutting `inner` to `outer` changes nothing exactly when it lies inside: columns 90 to 110
// against a picture 100 wide are cut to 90 to 100, so the test fails.
bool Contains(const Rect& outer, const Rect& inner) { return inner.Intersect(outer) == inner; }

}  // namespace

bool Archive::Exists() const { return host_.FileExists(ArchivePath()); }

// Mapping again destroys the old mapping, so a span from an earlier call must not be used after a
// later one. If opening throws, file_ is left empty and the next call tries again.
std::span<const uint8_t> Archive::Bytes() {
  if (!file_ || !file_->StillCurrent()) file_.emplace(ArchivePath());
  return file_->Bytes();
}

// A read that met the end of a file cut shorter beneath it read zeros there: whatever came of
// them, picture or refusal, the player is told the file changed instead, and the next read maps
// the file as it stands then.
template <typename Read>
auto Archive::ReadingBytes(Read read) -> decltype(read(std::span<const uint8_t>())) {
  std::optional<decltype(read(std::span<const uint8_t>()))> result;
  try {
    result.emplace(read(Bytes()));
  } catch (const GameError&) {
    if (!file_ || !file_->CutShort()) throw;
  }
  if (file_ && file_->CutShort())
    throw GameError("読み込みの途中でファイルが書き換えられました。書き換えが終わると次の表示から新しいファイルを使います：" +
                    FullPath(ArchivePath()));
  return std::move(*result);
}

template <typename Use>
bool Archive::WithImage(int imageId, Use use) {
  if (!InTable(imageId) || !Exists()) return false;
  return ReadingBytes([&](std::span<const uint8_t> archive) {
    BmpPicture picture(archive, ImageOffsets[imageId], buffers_, ScreenPictureLimit);
    use(picture);
    return true;
  });
}

void Archive::ReadWhole(BmpPicture& picture, Bitmap& image) {
  image.Resize(picture.Width(), picture.Height());
  picture.DrawPart(image, 0, 0, image.Bounds());
}

void Archive::ReadArchivePicture(int64_t offset, PictureLimit limit, Bitmap& image) {
  ReadingBytes([&](std::span<const uint8_t> archive) {
    BmpPicture picture(archive, static_cast<uint64_t>(offset), buffers_, limit);
    ReadWhole(picture, image);
    return true;
  });
}

std::vector<uint8_t> Archive::ArchivePictureAsBmp24(int64_t offset, PictureLimit limit) {
  return ReadingBytes([&](std::span<const uint8_t> archive) {
    BmpPicture picture(archive, static_cast<uint64_t>(offset), buffers_, limit);
    return EncodeBmp24(picture);
  });
}

void Archive::DrawImage(int x, int y, int imageId, bool toBackBuffer) {
  WithImage(imageId, [&](BmpPicture& picture) {
    picture.DrawPart(surfaces_.Canvas(toBackBuffer), x, y, {0, 0, picture.Width(), picture.Height()});
  });
}

void Archive::DrawFullScreen(int imageId, bool toBackBuffer) {
  WithImage(imageId, [&](BmpPicture& picture) {
    Bitmap& canvas = surfaces_.Canvas(toBackBuffer);
    if (picture.Width() == ScreenWidth && picture.Height() == ScreenHeight) {
      picture.DrawPart(canvas, 0, 0, WholeScreen);
      return;
    }
    ReadWhole(picture, image_);
    canvas.StretchDraw(WholeScreen, image_);
  });
}

// An unscaled copy goes straight from the file onto the target, row by row, and only the rows and
// columns of srcRect are read.
void Archive::DrawImagePart(const Rect& srcRect, const Rect& dstRect, int imageId, Bitmap& target) {
  WithImage(imageId, [&](BmpPicture& picture) {
    if (srcRect.Width() == dstRect.Width() && srcRect.Height() == dstRect.Height()) {
      // The position passed is where the picture's own (0, 0) would fall: source column 100 shown
      // at 30 gives -70. Subtracting in 64 bits keeps extreme coordinates from overflowing.
      picture.DrawPart(target, int64_t{dstRect.Left} - srcRect.Left, int64_t{dstRect.Top} - srcRect.Top, srcRect);
      return;
    }
    ReadWhole(picture, image_);
    target.CopyRect(dstRect, image_, srcRect);
  });
}

const Bitmap* Archive::ReadCutOut(int imageId, const Rect& srcRect, int width, int height) {
  const bool read = WithImage(imageId, [&](BmpPicture& picture) {
    if (srcRect.Width() != width || srcRect.Height() != height) {
      ReadWhole(picture, whole_);
      image_.SetSize(width, height);
      image_.CopyRect(image_.Bounds(), whole_, srcRect);
      return;
    }
    // A part inside the picture overwrites the whole cut-out, so old pixels in the reused memory
    // don't matter. Otherwise SetSize has to supply the white that shows where srcRect leaves the
    // picture.
    if (Contains({0, 0, picture.Width(), picture.Height()}, srcRect))
      image_.Resize(width, height);
    else
      image_.SetSize(width, height);
    picture.DrawPart(image_, -int64_t{srcRect.Left}, -int64_t{srcRect.Top}, srcRect);
  });
  return read ? &image_ : nullptr;
}

std::optional<PictureAndMask> Archive::ReadImageAndMask(int imageId, int maskImageId, const Rect& part) {
  if (!InTable(imageId) || !InTable(maskImageId) || !Exists()) return std::nullopt;
  return ReadingBytes([&](std::span<const uint8_t> archive) {
    {
      BmpPicture picture(archive, ImageOffsets[imageId], buffers_, ScreenPictureLimit);
      // Only `part` is read; the blend never looks at the rest.
      image_.Resize(picture.Width(), picture.Height());
      picture.DrawPart(image_, 0, 0, part);
    }
    BmpPicture(archive, ImageOffsets[maskImageId], buffers_, ScreenPictureLimit).ReadInto(mask_, PictureParts::StoredRows);
    return std::optional<PictureAndMask>(PictureAndMask{image_, mask_});
  });
}

const Picture* Archive::ReadStoredRows(int imageId) {
  const bool read = WithImage(imageId, [&](BmpPicture& picture) { picture.ReadInto(mask_, PictureParts::StoredRows); });
  return read ? &mask_ : nullptr;
}

std::vector<std::string> Archive::LoadScript(StringList* lines) {
  // Started without its archive, the game never made its script list (the reload menu item can
  // still be reached): refuse with a message rather than touch what is not there.
  if (!lines)
    throw GameError("スクリプトを読み込めません（起動時にファイルがありませんでした）：" + FullPath(HostPath(ArchiveFile)));
  lines->Clear();
  // The warnings do not end the load: the game starts with the script it could take.
  return ReadingBytes([&](std::span<const uint8_t> archive) {
    ScriptRegion script = TakeScriptRegion(archive);
    lines->LoadFromCp932(script.Bytes);
    return std::move(script.Warnings);
  });
}

}  // namespace tess
