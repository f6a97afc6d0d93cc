#pragma once
// The CG pictures: shown full screen by the story and the gallery (scrolling where the CgTable
// gives steps), and saved as BMP files. Also the scroll speed setting.
#include <cstdint>
#include <string>

#include "platform/Bitmap.h"

namespace tess {

class TXP_Form;

enum class CgTarget : int32_t { ImageCG = 1, BackBuffer = 2 };
// The scroll speed setting, as the Tags of its menu items give it.
enum class CgScrollSpeed : int32_t { Fast = 1, Normal = 2, Slow = 3 };

class CgPresentation {
 public:
  explicit CgPresentation(TXP_Form& form) : f(form) {}

  // True while a CG shown from the gallery view owns the screens it passes through: its show, and
  // the Story screen the show ends on, which then goes back to the gallery view. The flag is kept
  // in CG_Timer's Tag (1).
  bool ViewedFromGallery() const;
  void SetViewedFromGallery(bool viewed);

  int32_t CgScrollX = 0, CgScrollY = 0;
  int32_t CgSpeed = static_cast<int32_t>(CgScrollSpeed::Normal);

  // CG number n drawn at (0, 0) of the target; ImageCG takes the picture's size first.
  void LoadCgPicture(int n, CgTarget target);
  void ShowCg();
  void CG_TimerTimer();
  void EndCgShow();
  void ExportCg();
  void WriteCgFile(int n, const std::string& fileName);
  void SetCgSpeed(CgScrollSpeed speed);

 private:
  TXP_Form& f;
  Bitmap picture_;  // a whole CG read to be drawn on BackBuffer; its memory is reused
};

// The completion message shown after a CG file has been written.
std::string CgExportMessage();

}  // namespace tess
