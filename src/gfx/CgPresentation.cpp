#include "gfx/CgPresentation.h"

#include "gfx/ArchiveTables.h"
#include "gfx/PictureCatalogue.h"
#include "platform/Bmp.h"
#include "platform/FileStream.h"
#include "platform/Paths.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {


bool Scrolls(const CgEntry& e) { return e.StepX != 0 || e.StepY != 0; }

}  // namespace

std::string CgExportMessage() { return std::string("CG作成終了。") + " " + "\n\n" + "制作：星空タイル工房"; }

bool CgPresentation::ViewedFromGallery() const { return f.CG_Timer.Tag == 1; }

void CgPresentation::SetViewedFromGallery(bool viewed) { f.CG_Timer.Tag = viewed ? 1 : 0; }

void CgPresentation::LoadCgPicture(int n, CgTarget target) {
  if (n < 1 || n > CgCount) return;
  if (target == CgTarget::ImageCG) {
    f.Files.ReadArchivePicture(CgOffsets[n], CgPictureLimit, f.ImageCG);
  } else if (target == CgTarget::BackBuffer) {
    f.Files.ReadArchivePicture(CgOffsets[n], CgPictureLimit, picture_);
    f.BackBuffer->Draw(0, 0, picture_);
  }
}

void CgPresentation::ShowCg() {
  const CgEntry* e = f.CurrentCgEntry();
  if (!e) return;
  LoadCgPicture(e->Number, CgTarget::ImageCG);
  if (!Scrolls(*e)) {
    EndCgShow();
    return;
  }
  CgScrollX = e->StepX < 0 ? f.ImageCG.Width() - ScreenWidth : 0;
  CgScrollY = e->StepY < 0 ? f.ImageCG.Height() - ScreenHeight : 0;
  f.BackBuffer->CopyRect(WholeScreen, f.ImageCG, WholeScreen.Moved(CgScrollX, CgScrollY));
}

// The window drawn is always inside the picture: the position that fails the range test is never
// shown. A leftward scroll stops before column 0, an upward one only past row 0.
void CgPresentation::CG_TimerTimer() {
  const CgEntry* e = f.CurrentCgEntry();
  if (!e) return;
  f.ImageBa.CopyRect(WholeScreen, f.ImageCG, WholeScreen.Moved(CgScrollX, CgScrollY));
  CgScrollX += e->StepX;
  CgScrollY += e->StepY;
  const bool horizontalEnd = e->StepX != 0 && (CgScrollX <= 0 || CgScrollX > f.ImageCG.Width() - ScreenWidth);
  const bool verticalEnd = e->StepY != 0 && (CgScrollY < 0 || CgScrollY > f.ImageCG.Height() - ScreenHeight);
  if (horizontalEnd || verticalEnd) EndCgShow();
}

void CgPresentation::EndCgShow() {
  if (f.CG_Timer.Enabled()) f.CG_Timer.SetEnabled(false);
  const CgEntry* e = f.CurrentCgEntry();
  if (!e) return;
  if (e->Alternate == 0)
    f.BackBuffer->CopyRect(WholeScreen, f.ImageCG, WholeScreen);
  else
    LoadCgPicture(e->Alternate, CgTarget::BackBuffer);
  f.ImageCG.Clear();
  if (!Scrolls(*e))
    f.Screens.SwitchWithoutWipe(ScreenState::Story);
  else
    f.Screens.SetScreen(ScreenState::Story);
}

// The file goes into the game folder, the working directory, where the player looks for it. An
// installed game's folder, or one the player may not write in, is not the player's: there it goes
// to the player's pictures folder.
void CgPresentation::ExportCg() {
  const CgEntry* e = f.CurrentCgEntry();
  if (!e) return;
  const std::string name = "kelbo_t" + std::to_string(e->Number) + ".bmp";
  if (f.host.GameFolderTakesSaves() && CanCreateFilesIn(".")) {
    WriteCgFile(e->Number, name);
    return;
  }
  const std::string folder = f.host.PicturesFolder();
  CreateFolders(folder);
  WriteCgFile(e->Number, folder + "/" + name);
}

// The player's earlier file is replaced only once the new one is wholly written, and the
// completion message comes only after that. A file saved outside the game folder is named in
// the message, or the player would not know where to find it.
void CgPresentation::WriteCgFile(int n, const std::string& fileName) {
  if (n < 1 || n > CgCount) return;
  const std::string path = HostPath(fileName);
  WriteFileReplacing(path, f.Files.ArchivePictureAsBmp24(CgOffsets[n], CgPictureLimit));
  const bool inGameFolder = !path.starts_with('/');
  f.host.ShowMessage(inGameFolder ? CgExportMessage() : CgExportMessage() + "\n保存先：" + path);
}

void CgPresentation::SetCgSpeed(CgScrollSpeed setting) {
  static constexpr int Intervals[] = {0, 20, 40, 100};
  const int speed = static_cast<int>(setting);
  if (speed < 1 || speed > 3) return;
  MenuItem* items[] = {nullptr, &f.CG_H, &f.CG_F, &f.CG_O};
  for (int s = 1; s <= 3; ++s) items[s]->SetChecked(s == speed);
  f.CG_Btn.SetCaption("CG " + items[speed]->Caption());
  f.CG_Timer.SetInterval(Intervals[speed]);
  CgSpeed = speed;
}

}  // namespace tess
