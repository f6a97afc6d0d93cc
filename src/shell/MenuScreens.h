#pragma once
// The screens that are neither story nor match: logo, title, gallery and gallery view, retry,
// and the end notice's text.
#include <array>
#include <string>

#include "gfx/ArchiveTables.h"

namespace tess {

class TXP_Form;

// Position 1..5 of the first entry of the CG table whose Number equals value; 0 if none.
int FindCgByNumber(const std::array<CgEntry, CgCount + 1>& table, int value);
// "  1" .. "  5": the number padded on the left to three characters.
std::string ThumbnailCaption(int n);

class MenuScreens {
 public:
  explicit MenuScreens(TXP_Form& form) : f(form) {}

  void LogoScreen();
  void TitleScreen(int mode);
  void GalleryScreen(int mode);
  void RetryScreen(int mode);
  void EndNoticeScreen(int mode);

 private:
  TXP_Form& f;
};

}  // namespace tess
