#pragma once
// One Reversi match on the Match screen: a state machine on MatchPhase, advanced by Game_Timer,
// Koma_Timer and the player's presses.
#include <cstdint>

#include "match/Board.h"
#include "match/KomaClock.h"
#include "match/MatchEvents.h"
#include "match/MatchVariables.h"
#include "match/StrongThinking.h"
#include "scenario/PlayState.h"

namespace tess {

class Host;
struct Settings;
class MatchDrawing;
class PortraitAnimation;
class SoundCues;
class Timer;

enum class MatchReset : int32_t {
  NewGame = 0,
  BeforeIntroduction = 1,  // draws HiddenPick
  StartOfPlay = 2,
  Continue = 3,            // the saved scene, all retries again
};

class MatchFlow {
 public:
  // The timers are the match's two clocks and the portrait animation's (see MatchFlow.cpp).
  MatchFlow(PlayState& play, Host& host, MatchDrawing& drawing, SoundCues& sound, PortraitAnimation& anim,
            Timer& gameTimer, KomaClock& koma, Timer& aniTimer, MatchEvents& events, const Settings& settings)
      : play_(play), host_(host), draw_(drawing), sound_(sound), anim_(anim), gameTimer_(gameTimer), koma_(koma),
        aniTimer_(aniTimer), events_(events), settings_(settings) {}

  // The match's own state: who is to act, the counts, the stage and the retries, and the board.
  MatchVariables State;
  tess::Board Board;

  void ResetMatch(MatchReset reset);
  // The Match screen's moments: composed on BackBuffer; the finish starts the opening, whose last
  // disc starts play; a press and its release.
  void ComposeMatch();
  void StartOpening();
  void StartPlay();
  // At a press: the pressed square is chosen, and `pressed` becomes 1 for a legal square or the
  // pass button; then the press of that hotspot, and its release.
  void BoardClick(int x, int y, int32_t& pressed);
  void PressOnBoard(int32_t pressed);
  void ReleaseOnBoard(int32_t pressed);
  void GameTick();
  // A tick of Koma_Timer on the Match screen: 2..5 the opening, 0 the next disc to turn, 1 its
  // picture.
  void DiscStep(int step);
  void ComputerTurn();
  void BeginTurn(int side);
  void PassTurn(int side);
  void ShowTurn(int side);
  void FinishMatch();
  void ShowResult();
  void AfterMatch();

  void Game_TimerTimer();
  // Returns once the strong opponent's search, if one runs, has its answer.
  void FinishThinking() { thinking_.Finish(); }

 private:
  void OpeningStep(int step);
  void FindDiscToTurn();
  void ShowTurnedDisc();
  void EndOfMove();
  void DrawResult();
  bool OnMatchScreen() const;
  // The strong opponent starts thinking as soon as the computer's turn is set up.
  void ComputerThinks();
  // The player's aids, each drawn only while its option is on: the running count, the marks on
  // the player's legal squares, and the mark on the computer's last move, which both go as the
  // player moves.
  void ShowCount();
  void ShowPass(int side);
  void ShowHints();
  void MarkComputersMove();
  void ClearAidsAsPlayerMoves();
  PlayState& play_;
  Host& host_;
  MatchDrawing& draw_;
  SoundCues& sound_;
  PortraitAnimation& anim_;
  Timer& gameTimer_;
  KomaClock& koma_;
  Timer& aniTimer_;
  MatchEvents& events_;
  const Settings& settings_;
  StrongThinking thinking_;
  bool hintsShown_ = false;
  bool passShown_[3] = {};  // by side: its pass marker covers its running count
  int32_t markedCol_ = 0, markedRow_ = 0;  // the computer's move the last-move mark is on; 0 none
};

}  // namespace tess
