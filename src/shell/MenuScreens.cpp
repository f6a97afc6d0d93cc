// PENDING: placeholder bodies so the tree links while this unit is written. Replace the whole file.
#include "shell/MenuScreens.h"
#include "platform/StringList.h"

namespace tess {

void MenuScreens::LogoScreen() {}
void MenuScreens::TitleScreen(int) {}
void MenuScreens::GalleryScreen(int) {}
void MenuScreens::RetryScreen(int) {}
void MenuScreens::EndNoticeScreen(int) {}
int FindCgByNumber(int) { return 0; }
std::string ThumbnailCaption(int) { return {}; }

}  // namespace tess
