#pragma once
// The screens that are neither story nor match: logo, title, gallery and gallery view, retry,
// and the end notice's text. Each screen's procedure takes the moment it is called for.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/ArchiveTables.h"

namespace tess {

class TXP_Form;

// Position 1..5 of the first entry of the CG table whose Number equals value; 0 if none.
int FindCgByNumber(const std::array<CgEntry, CgCount + 1>& table, int value);
// "  1" .. "  5": the number padded on the left to three characters.
std::string ThumbnailCaption(int n);
// What the menu screens write besides the script's lines: the end notice and the captions.
std::vector<std::string> MenuScreenTexts();

enum class TitleMode : int32_t { Compose = 0, Finish = 1, Press = 2, Release = 3 };
// The gallery and its view of one CG share one procedure.
enum class GalleryMode : int32_t {
  ComposeGallery = 0,
  ThumbnailPressed = 1,  // PressedButton holds the thumbnail; becomes hotspot 6 when unlocked
  PressedLook = 2,
  GalleryRelease = 3,
  ComposeView = 4,
  FinishView = 5,
  ViewPress = 6,
  ViewRelease = 7,
  Captions = 8,
  BackToView = 9,  // the whole view drawn again at once, from the gallery view or after a CG show
};
enum class RetryMode : int32_t { Compose = 0, Finish = 1, Press = 2, Release = 3 };
enum class EndNoticeMode : int32_t { Finish = 1, Release = 2 };

class MenuScreens {
 public:
  explicit MenuScreens(TXP_Form& form) : f(form) {}

  void LogoScreen();
  void TitleScreen(TitleMode mode);
  void GalleryScreen(GalleryMode mode);
  void RetryScreen(RetryMode mode);
  void EndNoticeScreen(EndNoticeMode mode);

 private:
  void ComposeTitle();
  void FinishTitle();
  void PressTitle();
  void ReleaseTitle();

  void ComposeGallery();
  void PressThumbnail();
  void ShowPressedLook();
  void ReleaseGallery();
  void ComposeGalleryView();
  void FinishGalleryView();
  void PressGalleryView();
  void ReleaseGalleryView();
  void DrawCaptions();
  void BackToGalleryView();

  void ComposeRetry();
  void FinishRetry();
  void PressRetry();
  void ReleaseRetry();

  void WriteEndNotice();
  TXP_Form& f;
};

}  // namespace tess
