#pragma once
// The CG pictures: shown full screen by the story and the gallery (scrolling where the CgTable
// gives steps), and saved as BMP files. Also the scroll speed setting.
#include <cstdint>
#include <string>

namespace tess {

class TXP_Form;

class CgPresentation {
 public:
  explicit CgPresentation(TXP_Form& form) : f(form) {}

  int32_t CgScrollX = 0, CgScrollY = 0;
  int32_t CgSpeed = 2;

  void LoadCgPicture(int n, int mode);
  void ShowCg();
  void CG_TimerTimer();
  void EndCgShow();
  void ExportCg();
  void WriteCgFile(int n, const std::string& fileName);
  void SetCgSpeed(int speed);

 private:
  TXP_Form& f;
};

// The completion message shown after a CG file has been written.
std::string CgExportMessage();

}  // namespace tess
