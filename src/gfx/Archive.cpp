#include "gfx/Archive.h"

#include "gfx/ArchiveTables.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/Paths.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

const std::string& ArchivePath() {
  static const std::string path = HostPath(ArchiveFile);
  return path;
}

// The archive's picture at `offset`, read from a stream that is already open.
Picture ReadAt(FileStream& archive, int64_t offset, PictureLimit limit) {
  archive.Seek(0);
  archive.Seek(offset);
  return ReadBmp(archive, limit);
}

bool InTable(int imageId) { return imageId >= 0 && imageId < ImageCount; }

}  // namespace

bool Archive::Exists() const { return f.host.FileExists(ArchivePath()); }

Picture Archive::ReadArchivePicture(int64_t offset, PictureLimit limit) const {
  FileStream archive(ArchivePath());
  return ReadAt(archive, offset, limit);
}

std::optional<Picture> Archive::ReadImage(int imageId) const {
  if (!InTable(imageId) || !Exists()) return std::nullopt;
  return ReadArchivePicture(ImageOffsets[imageId], ScreenPictureLimit);
}

std::optional<PictureAndMask> Archive::ReadImageAndMask(int imageId, int maskImageId) const {
  if (!InTable(imageId) || !InTable(maskImageId) || !Exists()) return std::nullopt;
  FileStream archive(ArchivePath());
  Picture image = ReadAt(archive, ImageOffsets[imageId], ScreenPictureLimit);
  return PictureAndMask{std::move(image), ReadAt(archive, ImageOffsets[maskImageId], ScreenPictureLimit)};
}

void Archive::DrawImage(int x, int y, int imageId, bool toBackBuffer) {
  if (auto picture = ReadImage(imageId)) f.Canvas(toBackBuffer).Draw(x, y, picture->Image);
}

void Archive::DrawFullScreen(int imageId, bool toBackBuffer) {
  if (auto picture = ReadImage(imageId)) f.Canvas(toBackBuffer).StretchDraw({0, 0, 800, 600}, picture->Image);
}

void Archive::LoadScript() {
  // Started without its archive, the game never made its script list (the reload menu item can
  // still be reached): refuse with a message rather than touch what is not there.
  if (!f.ScriptLines)
    throw GameError("スクリプトを読み込めません（起動時にファイルがありませんでした）：" + FullPath(HostPath(ArchiveFile)));
  f.ScriptLines->Clear();
  FileStream archive(ArchivePath());
  archive.Seek(0);
  archive.Seek(ScriptOffset);
  const std::vector<uint8_t> bytes = archive.ReadToEnd();
  f.ScriptLines->LoadFromCp932(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace tess
