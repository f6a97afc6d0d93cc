#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

void Story::Compose() { f.Story.RunScript(SceneStart); }

// A CG shown from the gallery ends its show on this screen, which then takes the player back to
// the gallery view instead of the story.
void Story::Finish() {
  if (f.Cg.ViewedFromGallery())
    f.Screens.Object<GalleryView>(ScreenState::GalleryView).DrawAgain();
  else
    f.Story.ShowTextPage(PageIndent::Full);
}

// A release anywhere turns the page.
void Story::Release() {
  if (!f.Cg.ViewedFromGallery()) f.Story.ShowTextPage(PageIndent::Full);
}

}  // namespace tess::screens
