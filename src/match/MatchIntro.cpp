// PENDING: placeholder bodies so the tree links while this unit is written. Replace the whole file.
#include "match/MatchIntro.h"
#include "platform/StringList.h"

namespace tess {

void MatchIntro::MatchIntroStep(int) {}
void MatchIntro::IntroBoardText(int) {}
void MatchIntro::IntroSpeech(int) {}
std::string FaceName(int) { return {}; }

}  // namespace tess
