#include "shell/Warp.h"

#include <string>

#include "platform/Errors.h"
#include "scenario/StoryMap.h"
#include "shell/XP_Form.h"

namespace tess {

void WarpToScene(TXP_Form& f, std::string_view label) {
  if (f.ArchiveMissing()) throw GameError("There is no archive to start a game from.");
  if (f.Cha_Timer.Enabled()) throw GameError("A screen change is running: warp once it has finished.");
  const StoryMap story = MapStory(*f.ScriptLines);
  const StoryScene* scene = story.Find(label);
  if (!scene) throw GameError("\"" + std::string(label) + "\" is not a scene the story reaches from \"*op\".");
  const StoryState& s = scene->State;
  f.Screens.ResetAndStart(StartMode::NewGame);
  // The new screen only starts its transition here; the scene is looked up at the transition's
  // first tick, so the state of the way there can still be put in place.
  f.Screens.UpdateProgress(ProgressUpdate::ForgetAll);
  for (int p = 1; p <= CgCount; ++p) {
    if (!s.CgUnlocked[p]) continue;
    f.Play.CurrentCg = static_cast<uint8_t>(p);
    f.Screens.UpdateProgress(ProgressUpdate::UnlockCurrentCg);
  }
  if (s.CanContinue) f.Screens.UpdateProgress(ProgressUpdate::AllowContinue);
  f.Play.CurrentCg = 0;
  f.Play.SceneNumber = s.SceneNumber;
  f.Play.LabelKind = s.LabelKind;
  f.Play.Character = s.Character;
  f.Match.Stage = s.Stage;
  f.Match.MatchResult = s.MatchResult;
}

}  // namespace tess
