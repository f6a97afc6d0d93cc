// How a match runs. MatchPhase says who is to act; two timers of the main form move it on, and
// between two events at most one of them is enabled:
// - Koma_Timer draws discs. At 250 ms its steps 2..5 place the four starting discs one by one;
//   the last one starts play. At 50 ms its step 0 finds the next disc a move turns (in row order)
//   and turns it in the model, step 1 draws it and hands over to Game_Timer.
// - Game_Timer paces everything else: after each turned disc (200 ms) it starts Koma_Timer again
//   for the next one; at the end of a move (400 ms) it gives the computer its move, the player
//   the turn, a pass, or (100 ms after a win) the result.
// So a disc turns every 300 ms, and the player's presses, which are dropped while Koma_Timer
// runs, never land between a disc's two steps. Koma_Timer is the introduction's clock too, so its
// ticks go to whichever screen is current.
#include "match/MatchFlow.h"

#include "gfx/Settings.h"
#include "gfx/SoundCues.h"
#include "match/MatchDrawing.h"
#include "match/Opponent.h"
#include "match/PortraitAnim.h"
#include "platform/Host.h"
#include "platform/Timer.h"

namespace tess {

namespace {

constexpr int OpeningInterval = 250, TurningInterval = 50;
constexpr int BetweenDiscs = 200, AfterMove = 400, BeforeWinShown = 100;
// Koma_Timer's steps on the Match screen.
constexpr int FindDiscStep = 0, ShowDiscStep = 1, OpeningFirstStep = 2, OpeningLastStep = 5;
constexpr int WinsBig = 44;  // a win with this many discs or more is the clear one
constexpr int BoardSquares = 64;

int AiLevelFor(int32_t stage) {
  if (stage == 1) return 2;
  if (stage == 2 || stage == 3) return 3;
  if (stage == 4 || stage == 5) return 4;
  return 5;
}

}  // namespace

void MatchFlow::ResetMatch(MatchReset reset) {
  MatchVariables& m = State;
  switch (reset) {
    case MatchReset::NewGame:
      m.MatchPhase = MatchPhase::None;
      m.Stage = 1;
      m.AiLevel = m.PlayerColour = m.FirstTurn = m.HiddenPick = 0;
      m.MatchResult = MatchResult::None;
      m.RetriesLeft = 3;
      m.PlayerDiscs = m.CpuDiscs = 0;
      break;
    case MatchReset::BeforeIntroduction:
      m.PlayerColour = m.FirstTurn = 0;
      m.MatchResult = MatchResult::None;
      m.HiddenPick = host_.Random(2) == 0 ? 1 : 2;
      break;
    case MatchReset::StartOfPlay:
      m.MatchResult = MatchResult::None;
      m.AiLevel = static_cast<uint8_t>(AiLevelFor(m.Stage));
      SetupBoard(Board, BoardSetup::Start, m.FirstTurn);
      m.PlayerDiscs = m.CpuDiscs = 0;
      m.MatchPhase = ToMove(m.FirstTurn);
      anim_.PortraitAnimMode = AnimPortraitFirstPart;
      break;
    case MatchReset::Continue: m.RetriesLeft = 3; break;
  }
}

void MatchFlow::ComposeMatch() { draw_.DrawMatchScreen(MatchScreenPart::Everything); }

void MatchFlow::StartOpening() {
  koma_.Ticks.SetInterval(OpeningInterval);
  koma_.Step = OpeningFirstStep;
  koma_.Ticks.SetEnabled(true);
}

// After BoardClick: a press beside the legal squares is refused; the pass button shows pressed.
void MatchFlow::PressOnBoard(int32_t pressed) {
  const MatchVariables& m = State;
  if (m.MatchPhase == MatchPhase::PlayerToMove && pressed == 0) sound_.PlayCue(Cue::Refused);
  if (m.MatchPhase == MatchPhase::PlayerMustPass && pressed == 1) {
    sound_.PlayCue(Cue::Click);
    draw_.DrawPassButton(ButtonLook::Pressed, false);
  }
}

void MatchFlow::ReleaseOnBoard(int32_t pressed) {
  MatchVariables& m = State;
  if (m.MatchPhase == MatchPhase::PlayerToMove && m.MoveCol > 0 && m.MoveRow > 0 &&
      Board.Marks[m.MoveCol][m.MoveRow] == MarkLegal) {
    ClearAidsAsPlayerMoves();
    PlaceDisc(Board, PlayerSide, m.MoveCol, m.MoveRow);
    m.MatchPhase = Placed(PlayerSide);
    gameTimer_.SetEnabled(true);
  }
  if (m.MatchPhase == MatchPhase::ResultShown) AfterMatch();
  if (m.MatchPhase == MatchPhase::PlayerMustPass && pressed == 1) {
    m.MatchPhase = MatchPhase::PlayerToMove;
    PassTurn(ComputerSide);
  }
}

void MatchFlow::StartPlay() {
  MatchVariables& m = State;
  ResetMatch(MatchReset::StartOfPlay);
  MarkLegalMoves(Board, m.FirstTurn);
  CountDiscs(Board, m.PlayerDiscs, m.CpuDiscs);
  markedCol_ = markedRow_ = 0;
  hintsShown_ = false;
  passShown_[PlayerSide] = passShown_[ComputerSide] = false;
  ShowTurn(m.FirstTurn);
  if (m.MatchPhase == MatchPhase::PlayerToMove) ShowHints();
  if (m.MatchPhase == MatchPhase::CpuToMove) {
    ComputerThinks();
    gameTimer_.SetEnabled(true);
  }
}

// The square is chosen at the press; where the button is released does not matter.
void MatchFlow::BoardClick(int x, int y, int32_t& pressed) {
  MatchVariables& m = State;
  if (m.MatchPhase == MatchPhase::PlayerToMove) {
    m.MoveCol = PixelToCell(x, Axis::Column);
    m.MoveRow = PixelToCell(y, Axis::Row);
    if (m.MoveCol > 0 && m.MoveRow > 0 && Board.Marks[m.MoveCol][m.MoveRow] == MarkLegal) {
      pressed = 1;
      draw_.DrawDiscWithSound(m.MoveCol, m.MoveRow, PlayerSide);
    }
  } else if (m.MatchPhase == MatchPhase::PlayerMustPass) {
    if (InRect(x, y, GridCellRect(0, PassButtonLayout)) == 1) pressed = 1;
  }
}

// A tick left over from an abandoned match must not draw on the screen that replaced it.
// The hidden result items can finish a match from any screen. The result's two steps (7 shows
// it, 8 stops the timer) then still run, without drawing, so Game_Timer always comes to rest;
// the play itself never goes on off the match screen.
void MatchFlow::GameTick() {
  const MatchPhase phase = State.MatchPhase;
  if (!OnMatchScreen() && phase != MatchPhase::PlayerWon && phase != MatchPhase::ResultShown) {
    gameTimer_.SetEnabled(false);
    return;
  }
  switch (phase) {
    case MatchPhase::CpuToMove: ComputerTurn(); break;
    case MatchPhase::PlayerPlaced:
    case MatchPhase::CpuPlaced:
      gameTimer_.SetEnabled(false);
      if (aniTimer_.Enabled()) aniTimer_.SetEnabled(false);
      draw_.DrawPortrait(PortraitNumber(play_.Character, Pose::AtPlay), false);
      koma_.Ticks.SetEnabled(true);
      break;
    case MatchPhase::PlayerAnnounced: BeginTurn(PlayerSide); break;
    case MatchPhase::CpuPassed: PassTurn(PlayerSide); break;
    case MatchPhase::PlayerWon: ShowResult(); break;
    case MatchPhase::ResultShown: gameTimer_.SetEnabled(false); break;
    default: break;
  }
}

void MatchFlow::DiscStep(int step) {
  if (step >= OpeningFirstStep && step <= OpeningLastStep)
    OpeningStep(step);
  else if (step == FindDiscStep)
    FindDiscToTurn();
  else if (step == ShowDiscStep)
    ShowTurnedDisc();
}

// The pictures agree with the starting position, which the start of play sets up only after the
// last of them: the first mover's discs on (5,4) and (4,5).
void MatchFlow::OpeningStep(int step) {
  KomaClock& koma = koma_;
  koma.Step = koma.Step + 1;
  const int32_t firstMover = State.PlayerColour == 1 ? PlayerSide : ComputerSide;
  const bool secondMoversSquare = step == 2 || step == 5;
  const int side = secondMoversSquare ? OpponentOf(firstMover) : firstMover;
  switch (step) {
    case 2: draw_.DrawDiscWithSound(4, 4, side); break;
    case 3: draw_.DrawDiscWithSound(5, 4, side); break;
    case 4: draw_.DrawDiscWithSound(4, 5, side); break;
    case 5:
      koma.Ticks.SetEnabled(false);
      koma.Ticks.SetInterval(TurningInterval);
      koma.Step = FindDiscStep;
      draw_.DrawDiscWithSound(5, 5, side);
      StartPlay();
      break;
  }
}

// The model turns the disc now; its picture follows at the next tick.
void MatchFlow::FindDiscToTurn() {
  MatchVariables& m = State;
  for (int row = 1; row <= 8; ++row)
    for (int col = 1; col <= 8; ++col) {
      if (Board.Marks[col][row] != MarkToTurn) continue;
      m.MoveCol = col;
      m.MoveRow = row;
      Board.Squares[col][row] = PlacedBy(m.MatchPhase);
      Board.Marks[col][row] = MarkTurned;
      koma_.Step = ShowDiscStep;
      return;
    }
  EndOfMove();
  koma_.Ticks.SetEnabled(false);
  gameTimer_.SetEnabled(true);
}

void MatchFlow::ShowTurnedDisc() {
  MatchVariables& m = State;
  draw_.DrawDiscWithSound(m.MoveCol, m.MoveRow, PlacedBy(m.MatchPhase));
  Board.Marks[m.MoveCol][m.MoveRow] = MarkSettled;
  koma_.Step = FindDiscStep;
  koma_.Ticks.SetEnabled(false);
  gameTimer_.SetInterval(BetweenDiscs);
  gameTimer_.SetEnabled(true);
}

// The match ends when a side has no disc left or the board is full; otherwise the other side's
// turn comes.
void MatchFlow::EndOfMove() {
  MatchVariables& m = State;
  gameTimer_.SetInterval(AfterMove);
  CountDiscs(Board, m.PlayerDiscs, m.CpuDiscs);
  ShowCount();
  if (m.PlayerDiscs == 0 || m.CpuDiscs == 0 || m.PlayerDiscs + m.CpuDiscs == BoardSquares) {
    FinishMatch();
    return;
  }
  if (m.MatchPhase == MatchPhase::PlayerPlaced) {
    BeginTurn(ComputerSide);
  } else {
    ShowTurn(PlayerSide);
    m.MatchPhase = MatchPhase::PlayerAnnounced;
  }
}

void MatchFlow::ComputerTurn() {
  MatchVariables& m = State;
  if (CountMarks(Board, MarkCount::Legal) > 0) {
    CountFlips(Board);
    if (settings_.StrongOpponent) {
      const SearchedMove move = thinking_.Take(Board);
      m.MoveCol = move.Col;
      m.MoveRow = move.Row;
    } else {
      ChooseMove(Board, m.AiLevel, [this](int n) { return host_.Random(n); }, m.MoveCol, m.MoveRow);
    }
    draw_.DrawDiscWithSound(m.MoveCol, m.MoveRow, ComputerSide);
    MarkComputersMove();
    PlaceDisc(Board, ComputerSide, m.MoveCol, m.MoveRow);
    m.MatchPhase = Placed(ComputerSide);
  } else {
    ShowPass(ComputerSide);
    m.MatchPhase = MatchPhase::CpuPassed;
  }
}

// The player's turn waits for a press (or the pass button); the computer's for the next tick of
// Game_Timer, which the caller enables.
void MatchFlow::BeginTurn(int side) {
  MatchVariables& m = State;
  m.MatchPhase = ToMove(side);
  MarkLegalMoves(Board, side);
  if (side == PlayerSide) {
    if (CountMarks(Board, MarkCount::Legal) == 0) {
      draw_.DrawPassButton(ButtonLook::Normal, false);
      m.MatchPhase = MatchPhase::PlayerMustPass;
    } else {
      ShowHints();
    }
    gameTimer_.SetEnabled(false);
  } else if (side == ComputerSide) {
    ShowTurn(ComputerSide);
    ComputerThinks();
  }
}

// `side` takes the turn because the other side passed; a player who could still move cannot pass.
void MatchFlow::PassTurn(int side) {
  MatchVariables& m = State;
  if (side == PlayerSide) {
    ShowPass(ComputerSide);
  } else if (side == ComputerSide) {
    if (CountMarks(Board, MarkCount::Legal) > 0) return;
    ShowPass(PlayerSide);
  }
  m.MatchPhase = ToMove(side);
  ShowTurn(side);
  MarkLegalMoves(Board, side);
  if (CountMarks(Board, MarkCount::Legal) == 0) {
    FinishMatch();
    return;
  }
  if (side == ComputerSide) ComputerThinks();
  else ShowHints();
  gameTimer_.SetEnabled(side == ComputerSide);
}

// The portrait comes alive while the player thinks and stands still while the computer does.
void MatchFlow::ShowTurn(int side) {
  if (side != PlayerSide && side != ComputerSide) return;
  draw_.DrawMatchPanel(PanelMark::Turn, side, false);
  passShown_[side] = false;
  ShowCount();
  if (side == PlayerSide) {
    sound_.PlayCue(Cue::YourTurn);
    aniTimer_.SetEnabled(true);
  } else {
    aniTimer_.SetEnabled(false);
    draw_.DrawPortrait(PortraitNumber(play_.Character, Pose::AtPlay), false);
    anim_.Tick = 0;
  }
}

// A draw counts as a loss. A win is shown at the next tick, a loss at once.
void MatchFlow::FinishMatch() {
  MatchVariables& m = State;
  if (m.PlayerDiscs > m.CpuDiscs) {
    m.MatchResult = m.PlayerDiscs >= WinsBig && m.PlayerDiscs <= BoardSquares ? MatchResult::WonClearly : MatchResult::WonNarrowly;
    m.MatchPhase = MatchPhase::PlayerWon;
    gameTimer_.SetInterval(BeforeWinShown);
  } else {
    m.MatchResult = MatchResult::Lost;
    ShowResult();
  }
  if (!gameTimer_.Enabled()) gameTimer_.SetEnabled(true);
}

void MatchFlow::ShowResult() {
  MatchVariables& m = State;
  if (aniTimer_.Enabled()) aniTimer_.SetEnabled(false);
  anim_.Tick = 0;
  gameTimer_.SetInterval(AfterMove);
  if (OnMatchScreen()) DrawResult();
  m.MatchPhase = MatchPhase::ResultShown;
}

void MatchFlow::DrawResult() {
  const MatchVariables& m = State;
  draw_.DrawMatchPanel(PanelMark::ClearTurnsAndPasses, 0, false);
  const bool won = m.MatchResult == MatchResult::WonClearly || m.MatchResult == MatchResult::WonNarrowly;
  draw_.DrawPortrait(PortraitNumber(play_.Character, won ? Pose::PlayerWon : Pose::PlayerLost), false);
  draw_.DrawMatchPanel(PanelMark::Result, won ? PlayerSide : ComputerSide, false);
  draw_.DrawCounts(m.PlayerDiscs, m.CpuDiscs, false);
}

void MatchFlow::ComputerThinks() {
  if (settings_.StrongOpponent) thinking_.Start(Board);
}

void MatchFlow::ShowCount() {
  if (!settings_.RunningCount) return;
  if (!passShown_[PlayerSide]) draw_.DrawRunningCount(PlayerSide, State.PlayerDiscs);
  if (!passShown_[ComputerSide]) draw_.DrawRunningCount(ComputerSide, State.CpuDiscs);
}

void MatchFlow::ShowPass(int side) {
  if (settings_.RunningCount) draw_.ClearRunningCount(side);
  draw_.DrawMatchPanel(PanelMark::Pass, side, false);
  passShown_[side] = true;
}

void MatchFlow::ShowHints() {
  if (!settings_.MoveHints) return;
  hintsShown_ = true;
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row)
      if (Board.Marks[col][row] == MarkLegal) draw_.DrawHint(col, row);
}

void MatchFlow::MarkComputersMove() {
  if (!settings_.LastMoveMark) return;
  markedCol_ = State.MoveCol;
  markedRow_ = State.MoveRow;
  draw_.DrawLastMoveMark(markedCol_, markedRow_);
}

// Before the player's disc is placed: the legal squares are still marked, and the pressed one
// already shows the player's disc. Marks drawn before an option was turned off go too.
void MatchFlow::ClearAidsAsPlayerMoves() {
  if (hintsShown_)
    for (int col = 1; col <= 8; ++col)
      for (int row = 1; row <= 8; ++row)
        if (Board.Marks[col][row] == MarkLegal && (col != State.MoveCol || row != State.MoveRow))
          draw_.DrawCell(col, row, CellLook::Empty, false);
  if (markedCol_ > 0) draw_.DrawCell(markedCol_, markedRow_, CellLook::ComputerDisc, false);
  markedCol_ = markedRow_ = 0;
  hintsShown_ = false;
}

bool MatchFlow::OnMatchScreen() const { return events_.MatchOnScreen(); }

void MatchFlow::AfterMatch() {
  if (State.MatchResult == MatchResult::Lost) {
    events_.MatchOver(false);
    return;
  }
  State.Stage = State.Stage + 1;
  events_.MatchOver(true);
}

void MatchFlow::Game_TimerTimer() { GameTick(); }

}  // namespace tess
