// PENDING: placeholder bodies so the tree links while this unit is written. Replace the whole file.
#include "match/MatchFlow.h"
#include "platform/StringList.h"

namespace tess {

void MatchFlow::ResetMatch(int) {}
void MatchFlow::MatchScreen(int) {}
void MatchFlow::BoardClick(int, int) {}
void MatchFlow::GameTick() {}
void MatchFlow::KomaTick(int) {}
void MatchFlow::ComputerTurn() {}
void MatchFlow::BeginTurn(int) {}
void MatchFlow::PassTurn(int) {}
void MatchFlow::ShowTurn(int) {}
void MatchFlow::FinishMatch() {}
void MatchFlow::ShowResult() {}
void MatchFlow::AfterMatch() {}
void MatchFlow::Game_TimerTimer() {}
void MatchFlow::Koma_TimerTimer() {}

}  // namespace tess
