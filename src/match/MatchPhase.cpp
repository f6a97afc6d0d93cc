/*
 * Turns a match phase into its enumerator's spelling through one stateless switch.
 */
#include "match/MatchPhase.h"

namespace tess {

// The returned views point at string literals, so callers may keep them without copying.
std::string_view MatchPhaseName(MatchPhase phase) {
  switch (phase) {
    case MatchPhase::None: return "None";
    case MatchPhase::PlayerToMove: return "PlayerToMove";
    case MatchPhase::CpuToMove: return "CpuToMove";
    case MatchPhase::PlayerPlaced: return "PlayerPlaced";
    case MatchPhase::CpuPlaced: return "CpuPlaced";
    case MatchPhase::PlayerAnnounced: return "PlayerAnnounced";
    case MatchPhase::CpuPassed: return "CpuPassed";
    case MatchPhase::PlayerWon: return "PlayerWon";
    case MatchPhase::ResultShown: return "ResultShown";
    case MatchPhase::PlayerMustPass: return "PlayerMustPass";
  }
  // Reached for numbers without an enumerator, such as 9 or 10, which the enum skips.
  return {};
}

}  // namespace tess
