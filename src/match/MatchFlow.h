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

enum class MatchReset : int32_t {
  NewGame = 0,
  BeforeIntroduction = 1,  // draws HiddenPick
  StartOfPlay = 2,
  Continue = 3,            // the saved scene, all retries again
};

enum class MatchScreenMode : int32_t { Compose = 0, Finish = 1, Press = 2, Release = 3, StartPlay = 4 };

class MatchFlow {
 public:
  explicit MatchFlow(TXP_Form& form) : f(form) {}

  void ResetMatch(MatchReset reset);
  // The finish starts the opening; the start of play follows its last disc.
  void MatchScreen(MatchScreenMode mode);
  // At a press, before the press reaches MatchScreen: the pressed square, or the pass button.
  void BoardClick(int x, int y);
  void GameTick();
  // A tick of Koma_Timer at `step`, for the current screen: the match's discs, the
  // introduction's timed steps, nothing elsewhere.
  void KomaTick(int step);
  // The match's discs: 2..5 the opening, 0 the next disc to turn, 1 its picture.
  void DiscStep(int step);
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
  void ComposeMatch();
  void StartOpening();
  void PressOnBoard();
  void ReleaseOnBoard();
  void StartPlay();
  void OpeningStep(int step);
  void FindDiscToTurn();
  void ShowTurnedDisc();
  void EndOfMove();
  void DrawResult();
  bool OnMatchScreen() const;
  TXP_Form& f;
};

}  // namespace tess
