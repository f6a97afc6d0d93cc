#pragma once
// One Reversi match on the Match screen: a state machine on MatchPhase, advanced by Game_Timer,
// Koma_Timer and the player's presses.
#include <cstdint>

namespace tess {

class TXP_Form;

// MatchPhase values.
enum MatchPhaseValue : int32_t {
  PhaseNone = 0,
  PhasePlayerToMove = 1,
  PhaseCpuToMove = 2,
  PhasePlayerPlaced = 3,
  PhaseCpuPlaced = 4,
  PhasePlayerAnnounced = 5,
  PhaseCpuPassed = 6,
  PhasePlayerWon = 7,
  PhaseResultShown = 8,
  PhasePlayerMustPass = 11,
};

class MatchFlow {
 public:
  explicit MatchFlow(TXP_Form& form) : f(form) {}

  void ResetMatch(int mode);
  void MatchScreen(int mode);
  void BoardClick(int x, int y);
  void GameTick();
  void KomaTick(int step);
  void ComputerTurn();
  void BeginTurn(int side);
  void PassTurn(int side);
  void ShowTurn(int side);
  void FinishMatch();
  void ShowResult();
  void AfterMatch();

  void Game_TimerTimer();
  void Koma_TimerTimer();

 private:
  TXP_Form& f;
};

}  // namespace tess
