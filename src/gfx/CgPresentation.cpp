#include "gfx/CgPresentation.h"

#include <vector>

#include "gfx/Archive.h"
#include "gfx/ArchiveTables.h"
#include "gfx/PictureCatalogue.h"
#include "platform/Bmp.h"
#include "platform/FileStream.h"
#include "platform/Host.h"
#include "platform/Timer.h"

namespace tess {

namespace {

bool Scrolls(const CgEntry& e) { return e.StepX != 0 || e.StepY != 0; }

// A message box grows with its text, beyond the screen and its OK button with a path of some
// thousand characters: a folder name longer than this loses its middle, keeping the start (the
// drive or home) and the end (the folders the file is in).
constexpr size_t FolderNameHead = 64, FolderNameTail = 190;

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The UTF-8 text, or its first FolderNameHead and last FolderNameTail characters joined by "…".
std::string ShortenedForMessage(const std::string& text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i)
    if (StartsCharacter(text[i])) starts.push_back(i);
  if (starts.size() <= FolderNameHead + 1 + FolderNameTail) return text;
  return text.substr(0, starts[FolderNameHead]) + "…" + text.substr(starts[starts.size() - FolderNameTail]);
}

}  // namespace

const CgEntry* CgPresentation::CurrentEntry() const {
  return current_ >= 1 && current_ <= CgCount ? &entries_[current_] : nullptr;
}

std::string CgExportMessage() { return std::string("CG作成終了。") + " " + "\n\n" + "制作：星空タイル工房"; }

std::string CgSavedMessage(const std::string& folderName, const std::string& fileName) {
  return CgExportMessage() + "\n\n保存先：" + ShortenedForMessage(folderName) + "\nファイル名：" + fileName;
}

void CgPresentation::LoadCgPicture(int n, CgTarget target) {
  if (n < 1 || n > CgCount) return;
  if (target == CgTarget::ImageCG) {
    files_.ReadArchivePicture(CgOffsets[n], CgPictureLimit, surfaces_.ImageCG);
  } else if (target == CgTarget::BackBuffer) {
    files_.ReadArchivePicture(CgOffsets[n], CgPictureLimit, picture_);
    surfaces_.BackBuffer->Draw(0, 0, picture_);
  }
}

void CgPresentation::ShowCg() {
  const CgEntry* e = CurrentEntry();
  if (!e) return;
  LoadCgPicture(e->Number, CgTarget::ImageCG);
  if (!Scrolls(*e)) {
    EndCgShow();
    return;
  }
  CgScrollX = e->StepX < 0 ? surfaces_.ImageCG.Width() - ScreenWidth : 0;
  CgScrollY = e->StepY < 0 ? surfaces_.ImageCG.Height() - ScreenHeight : 0;
  surfaces_.BackBuffer->CopyRect(WholeScreen, surfaces_.ImageCG, WholeScreen.Moved(CgScrollX, CgScrollY));
}

// The window drawn is always inside the picture: the position that fails the range test is never
// shown. A leftward scroll stops before column 0, an upward one only past row 0.
void CgPresentation::CG_TimerTimer() {
  const CgEntry* e = CurrentEntry();
  if (!e) return;
  surfaces_.ImageBa.CopyRect(WholeScreen, surfaces_.ImageCG, WholeScreen.Moved(CgScrollX, CgScrollY));
  CgScrollX += e->StepX;
  CgScrollY += e->StepY;
  const bool horizontalEnd = e->StepX != 0 && (CgScrollX <= 0 || CgScrollX > surfaces_.ImageCG.Width() - ScreenWidth);
  const bool verticalEnd = e->StepY != 0 && (CgScrollY < 0 || CgScrollY > surfaces_.ImageCG.Height() - ScreenHeight);
  if (horizontalEnd || verticalEnd) EndCgShow();
}

void CgPresentation::EndCgShow() {
  if (timer_.Enabled()) timer_.SetEnabled(false);
  const CgEntry* e = CurrentEntry();
  if (!e) return;
  if (e->Alternate == 0)
    surfaces_.BackBuffer->CopyRect(WholeScreen, surfaces_.ImageCG, WholeScreen);
  else
    LoadCgPicture(e->Alternate, CgTarget::BackBuffer);
  surfaces_.ImageCG.Clear();
  events_.CgShowEnded(Scrolls(*e));
}

// The file goes into the game folder, the working directory, where the player looks for it. An
// installed game's folder, or one the player may not write in, is not the player's: there it goes
// to the player's pictures folder.
void CgPresentation::ExportCg() {
  const CgEntry* e = CurrentEntry();
  if (!e) return;
  const std::string name = "kelbo_t" + std::to_string(e->Number) + ".bmp";
  if (host_.GameFolderTakesSaves() && CanCreateFilesIn(".")) {
    WriteCgFile(e->Number, ".", name);
    return;
  }
  const std::string folder = host_.PicturesFolder();
  CreateFolders(folder);
  WriteCgFile(e->Number, folder, name);
}

// The file's bytes are made here, from the archive as it stands; the host writes them, perhaps
// on a thread of its own, so that the game goes on while the disk syncs. The player's earlier
// file is replaced only once the new one is wholly written, and the completion message comes
// only after that. The message names the folder and the file, wherever it went, or the player
// would not know where to find it.
void CgPresentation::WriteCgFile(int n, const std::string& folder, const std::string& name) {
  if (n < 1 || n > CgCount) return;
  const std::string path = folder == "." ? name : folder + "/" + name;
  Host& host = host_;
  host.WriteFileOver(path, files_.ArchivePictureAsBmp24(CgOffsets[n], CgPictureLimit), [&host, folder, name](std::exception_ptr error) {
    if (error) std::rethrow_exception(error);
    host.ShowMessage(CgSavedMessage(host.SaveFolderName(folder), name));
  });
}

bool CgPresentation::SetCgSpeed(CgScrollSpeed setting) {
  static constexpr int Intervals[] = {0, 20, 40, 100};
  const int speed = static_cast<int>(setting);
  if (speed < 1 || speed > 3) return false;
  timer_.SetInterval(Intervals[speed]);
  return true;
}

}  // namespace tess
