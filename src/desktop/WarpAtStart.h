#pragma once
// "tesserine --warp LABEL": the game starts as always, and as soon as the title stands a new game
// begins at the scene LABEL instead of waiting for a click.
#include <string>

namespace tess {

class TXP_Form;
class WindowProfile;

// Call once game.AfterEvent is set: the warp runs after the event that finishes the title, as an
// event of its own (measured in `profile`), so a label the story does not reach is reported like
// any error of the game.
void WarpWhenTheTitleStands(TXP_Form& game, WindowProfile& profile, std::string label);

}  // namespace tess
