#pragma once
#include <cstdint>

// What the story tells the screen machine as it runs. The interpreter never changes screens
// itself: it reports what a command reached, and the screens decide where the player goes.
namespace tess {

class StoryEvents {
 public:
  // A command composed a new picture on BackBuffer: the current screen is wiped in again, and
  // its finish shows the next page.
  virtual void PictureComposed() = 0;
  // A page of text is up and waits: its `lineCount` lines from script line `first`, and `next`,
  // the line after it (and after the page break that ended it, if one did).
  virtual void PageShown(int32_t first, int32_t lineCount, int32_t next) = 0;
  // The lines at ScriptCursor are a choice block: the choice opens over the last page.
  virtual void ChoiceReached() = 0;
  // The CG at the play state's CurrentCg is to be shown.
  virtual void CgReached() = 0;
  // The story has come to a match: from now on the title offers to continue.
  virtual void ContinuePointReached() = 0;
  // The match's introduction comes next; the scene after the match is set.
  virtual void MatchReached() = 0;
  // The end notice is composed on BackBuffer.
  virtual void EndNoticeReached() = 0;
  // A step the script asks for was refused: the story stops where it is, and no button of the
  // screen stays live.
  virtual void StoryStopped() = 0;

 protected:
  ~StoryEvents() = default;
};

}  // namespace tess
