#pragma once
// Starting a new game at any scene, so an author can look at a page without playing up to it.
#include <string_view>

namespace tess {

class TXP_Form;

// A new game, as "はじめる" starts one, but at the scene labelled `label` (letter case ignored):
// SceneNumber, LabelKind, Character, Stage and MatchResult as the shortest way through the story
// to it leaves them, the continue flag set if that way passes a match, and exactly the CGs it
// shows unlocked. Throws GameError while a screen change runs, without the archive, or for a
// label the story does not reach from "*op".
void WarpToScene(TXP_Form& f, std::string_view label);

}  // namespace tess
