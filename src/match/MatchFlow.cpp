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

#include "match/Opponent.h"
#include "shell/screens/Screen.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

constexpr int OpeningInterval = 250, TurningInterval = 50;
constexpr int BetweenDiscs = 200, AfterMove = 400, BeforeWinShown = 100;
// Koma_Timer's steps (its Tag) on the Match screen.
constexpr int FindDiscStep = 0, ShowDiscStep = 1, OpeningFirstStep = 2, OpeningLastStep = 5;
constexpr int WinsBig = 44;  // a win with this many discs or more is the clear one
constexpr int BoardSquares = 64;
constexpr Point PlayerCountAt{198, 546}, CpuCountAt{701, 546};

int AiLevelFor(int32_t stage) {
  if (stage == 1) return 2;
  if (stage == 2 || stage == 3) return 3;
  if (stage == 4 || stage == 5) return 4;
  return 5;
}

}  // namespace

void MatchFlow::ResetMatch(MatchReset reset) {
  MatchVariables& m = f.Match;
  switch (reset) {
    case MatchReset::NewGame:
      m.MatchPhase = PhaseNone;
      m.Stage = 1;
      m.AiLevel = m.PlayerColour = m.FirstTurn = m.MatchResult = m.HiddenPick = 0;
      m.RetriesLeft = 3;
      m.PlayerDiscs = m.CpuDiscs = 0;
      break;
    case MatchReset::BeforeIntroduction:
      m.PlayerColour = m.FirstTurn = m.MatchResult = 0;
      m.HiddenPick = f.host.Random(2) == 0 ? 1 : 2;
      break;
    case MatchReset::StartOfPlay:
      m.MatchResult = 0;
      m.AiLevel = static_cast<uint8_t>(AiLevelFor(m.Stage));
      SetupBoard(f.Board, BoardSetup::Start, m.FirstTurn);
      m.PlayerDiscs = m.CpuDiscs = 0;
      m.MatchPhase = m.FirstTurn;
      f.Anim.PortraitAnimMode = AnimPortraitFirstPart;
      break;
    case MatchReset::Continue:
      m.RetriesLeft = 3;
      f.Play.SceneNumber = f.SavedScene;
      break;
  }
}

void MatchFlow::MatchScreen(MatchScreenMode mode) {
  switch (mode) {
    case MatchScreenMode::Compose: ComposeMatch(); break;
    case MatchScreenMode::Finish: StartOpening(); break;
    case MatchScreenMode::Press: PressOnBoard(); break;
    case MatchScreenMode::Release: ReleaseOnBoard(); break;
    case MatchScreenMode::StartPlay: StartPlay(); break;
  }
}

void MatchFlow::ComposeMatch() {
  f.MatchDraw.DrawMatchScreen(MatchScreenPart::Everything);
  f.Screens.ClearActiveButtons();
}

void MatchFlow::StartOpening() {
  f.Koma_Timer.SetInterval(OpeningInterval);
  f.Koma_Timer.Tag = OpeningFirstStep;
  f.Koma_Timer.SetEnabled(true);
}

// After BoardClick: a press beside the legal squares is refused; the pass button shows pressed.
void MatchFlow::PressOnBoard() {
  const MatchVariables& m = f.Match;
  const int32_t pressed = f.Play.PressedButton;
  if (m.MatchPhase == PhasePlayerToMove && pressed == 0) f.Sound.PlayCue(Cue::Refused);
  if (m.MatchPhase == PhasePlayerMustPass && pressed == 1) {
    f.Sound.PlayCue(Cue::Click);
    f.MatchDraw.DrawPassButton(ButtonLook::Pressed, false);
  }
}

void MatchFlow::ReleaseOnBoard() {
  MatchVariables& m = f.Match;
  const int32_t pressed = f.Play.PressedButton;
  if (m.MatchPhase == PhasePlayerToMove && m.MoveCol > 0 && m.MoveRow > 0 &&
      f.Board.Marks[m.MoveCol][m.MoveRow] == MarkLegal) {
    PlaceDisc(f.Board, PlayerSide, m.MoveCol, m.MoveRow, m.MatchPhase);
    f.Game_Timer.SetEnabled(true);
  }
  if (m.MatchPhase == PhaseResultShown) AfterMatch();
  if (m.MatchPhase == PhasePlayerMustPass && pressed == 1) {
    m.MatchPhase = PhasePlayerToMove;
    PassTurn(ComputerSide);
  }
}

void MatchFlow::StartPlay() {
  MatchVariables& m = f.Match;
  ResetMatch(MatchReset::StartOfPlay);
  MarkLegalMoves(f.Board, m.MatchPhase);
  CountDiscs(f.Board, m.PlayerDiscs, m.CpuDiscs);
  ShowTurn(m.MatchPhase);
  if (m.MatchPhase == PhaseCpuToMove) f.Game_Timer.SetEnabled(true);
}

// The square is chosen at the press; where the button is released does not matter.
void MatchFlow::BoardClick(int x, int y) {
  MatchVariables& m = f.Match;
  if (m.MatchPhase == PhasePlayerToMove) {
    m.MoveCol = PixelToCell(x, Axis::Column);
    m.MoveRow = PixelToCell(y, Axis::Row);
    if (m.MoveCol > 0 && m.MoveRow > 0 && f.Board.Marks[m.MoveCol][m.MoveRow] == MarkLegal) {
      f.Play.PressedButton = 1;
      f.MatchDraw.DrawDiscWithSound(m.MoveCol, m.MoveRow, PlayerSide);
    }
  } else if (m.MatchPhase == PhasePlayerMustPass) {
    if (InRect(x, y, GridCellRect(0, PassButtonLayout)) == 1) f.Play.PressedButton = 1;
  }
}

// A tick left over from an abandoned match must not draw on the screen that replaced it.
// The hidden result items can finish a match from any screen. The result's two steps (7 shows
// it, 8 stops the timer) then still run, without drawing, so Game_Timer always comes to rest;
// the play itself never goes on off the match screen.
void MatchFlow::GameTick() {
  const int32_t phase = f.Match.MatchPhase;
  if (!OnMatchScreen() && phase != PhasePlayerWon && phase != PhaseResultShown) {
    f.Game_Timer.SetEnabled(false);
    return;
  }
  switch (phase) {
    case PhaseCpuToMove: ComputerTurn(); break;
    case PhasePlayerPlaced:
    case PhaseCpuPlaced:
      f.Game_Timer.SetEnabled(false);
      if (f.Ani_Timer.Enabled()) f.Ani_Timer.SetEnabled(false);
      f.MatchDraw.DrawPortrait(3 * f.Play.Character - 2, false);
      f.Koma_Timer.SetEnabled(true);
      break;
    case PhasePlayerAnnounced: BeginTurn(PlayerSide); break;
    case PhaseCpuPassed: PassTurn(PlayerSide); break;
    case PhasePlayerWon: ShowResult(); break;
    case PhaseResultShown: f.Game_Timer.SetEnabled(false); break;
    default: break;
  }
}

void MatchFlow::KomaTick(int step) { f.Screens.Current().KomaTick(step); }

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
  Timer& koma = f.Koma_Timer;
  koma.Tag = koma.Tag + 1;
  const int32_t firstMover = f.Match.PlayerColour == 1 ? PlayerSide : ComputerSide;
  const bool secondMoversSquare = step == 2 || step == 5;
  const int side = secondMoversSquare ? OpponentOf(firstMover) : firstMover;
  switch (step) {
    case 2: f.MatchDraw.DrawDiscWithSound(4, 4, side); break;
    case 3: f.MatchDraw.DrawDiscWithSound(5, 4, side); break;
    case 4: f.MatchDraw.DrawDiscWithSound(4, 5, side); break;
    case 5:
      koma.SetEnabled(false);
      koma.SetInterval(TurningInterval);
      koma.Tag = FindDiscStep;
      f.MatchDraw.DrawDiscWithSound(5, 5, side);
      MatchScreen(MatchScreenMode::StartPlay);
      break;
  }
}

// The model turns the disc now; its picture follows at the next tick.
void MatchFlow::FindDiscToTurn() {
  MatchVariables& m = f.Match;
  for (int row = 1; row <= 8; ++row)
    for (int col = 1; col <= 8; ++col) {
      if (f.Board.Marks[col][row] != MarkToTurn) continue;
      m.MoveCol = col;
      m.MoveRow = row;
      f.Board.Squares[col][row] = m.MatchPhase - 2;
      f.Board.Marks[col][row] = MarkTurned;
      f.Koma_Timer.Tag = ShowDiscStep;
      return;
    }
  EndOfMove();
  f.Koma_Timer.SetEnabled(false);
  f.Game_Timer.SetEnabled(true);
}

void MatchFlow::ShowTurnedDisc() {
  MatchVariables& m = f.Match;
  f.MatchDraw.DrawDiscWithSound(m.MoveCol, m.MoveRow, m.MatchPhase - 2);
  f.Board.Marks[m.MoveCol][m.MoveRow] = MarkSettled;
  f.Koma_Timer.Tag = FindDiscStep;
  f.Koma_Timer.SetEnabled(false);
  f.Game_Timer.SetInterval(BetweenDiscs);
  f.Game_Timer.SetEnabled(true);
}

// The match ends when a side has no disc left or the board is full; otherwise the other side's
// turn comes.
void MatchFlow::EndOfMove() {
  MatchVariables& m = f.Match;
  f.Game_Timer.SetInterval(AfterMove);
  CountDiscs(f.Board, m.PlayerDiscs, m.CpuDiscs);
  if (m.PlayerDiscs == 0 || m.CpuDiscs == 0 || m.PlayerDiscs + m.CpuDiscs == BoardSquares) {
    FinishMatch();
    return;
  }
  if (m.MatchPhase == PhasePlayerPlaced) {
    BeginTurn(ComputerSide);
  } else {
    ShowTurn(PlayerSide);
    m.MatchPhase = PhasePlayerAnnounced;
  }
}

void MatchFlow::ComputerTurn() {
  MatchVariables& m = f.Match;
  if (CountMarks(f.Board, MarkCount::Legal) > 0) {
    CountFlips(f.Board);
    ChooseMove(f.Board, m.AiLevel, [this](int n) { return f.host.Random(n); }, m.MoveCol, m.MoveRow);
    f.MatchDraw.DrawDiscWithSound(m.MoveCol, m.MoveRow, ComputerSide);
    PlaceDisc(f.Board, ComputerSide, m.MoveCol, m.MoveRow, m.MatchPhase);
  } else {
    f.MatchDraw.DrawMatchPanel(PanelMark::Pass, ComputerSide, false);
    m.MatchPhase = PhaseCpuPassed;
  }
}

// The player's turn waits for a press (or the pass button); the computer's for the next tick of
// Game_Timer, which the caller enables.
void MatchFlow::BeginTurn(int side) {
  MatchVariables& m = f.Match;
  m.MatchPhase = side;
  MarkLegalMoves(f.Board, side);
  if (side == PlayerSide) {
    if (CountMarks(f.Board, MarkCount::Legal) == 0) {
      f.MatchDraw.DrawPassButton(ButtonLook::Normal, false);
      m.MatchPhase = PhasePlayerMustPass;
    }
    f.Game_Timer.SetEnabled(false);
  } else if (side == ComputerSide) {
    ShowTurn(ComputerSide);
  }
}

// `side` takes the turn because the other side passed; a player who could still move cannot pass.
void MatchFlow::PassTurn(int side) {
  MatchVariables& m = f.Match;
  if (side == PlayerSide) {
    f.MatchDraw.DrawMatchPanel(PanelMark::Pass, ComputerSide, false);
  } else if (side == ComputerSide) {
    if (CountMarks(f.Board, MarkCount::Legal) > 0) return;
    f.MatchDraw.DrawMatchPanel(PanelMark::Pass, PlayerSide, false);
  }
  m.MatchPhase = side;
  ShowTurn(side);
  MarkLegalMoves(f.Board, side);
  if (CountMarks(f.Board, MarkCount::Legal) == 0) {
    FinishMatch();
    return;
  }
  f.Game_Timer.SetEnabled(side == ComputerSide);
}

// The portrait comes alive while the player thinks and stands still while the computer does.
void MatchFlow::ShowTurn(int side) {
  if (side != PlayerSide && side != ComputerSide) return;
  f.MatchDraw.DrawMatchPanel(PanelMark::Turn, side, false);
  if (side == PlayerSide) {
    f.Sound.PlayCue(Cue::YourTurn);
    f.Ani_Timer.SetEnabled(true);
  } else {
    f.Ani_Timer.SetEnabled(false);
    f.MatchDraw.DrawPortrait(3 * f.Play.Character - 2, false);
    f.Ani_Timer.Tag = 0;
  }
}

// A draw counts as a loss. A win is shown at the next tick, a loss at once.
void MatchFlow::FinishMatch() {
  MatchVariables& m = f.Match;
  if (m.PlayerDiscs > m.CpuDiscs) {
    m.MatchResult = m.PlayerDiscs >= WinsBig && m.PlayerDiscs <= BoardSquares ? 1 : 2;
    m.MatchPhase = PhasePlayerWon;
    f.Game_Timer.SetInterval(BeforeWinShown);
  } else {
    m.MatchResult = 3;
    ShowResult();
  }
  if (!f.Game_Timer.Enabled()) f.Game_Timer.SetEnabled(true);
}

void MatchFlow::ShowResult() {
  MatchVariables& m = f.Match;
  if (f.Ani_Timer.Enabled()) f.Ani_Timer.SetEnabled(false);
  f.Ani_Timer.Tag = 0;
  f.Game_Timer.SetInterval(AfterMove);
  if (OnMatchScreen()) DrawResult();
  m.MatchPhase = PhaseResultShown;
}

void MatchFlow::DrawResult() {
  const MatchVariables& m = f.Match;
  f.MatchDraw.DrawMatchPanel(PanelMark::ClearTurnsAndPasses, 0, false);
  const bool won = m.MatchResult == 1 || m.MatchResult == 2;
  f.MatchDraw.DrawPortrait(3 * f.Play.Character - (won ? 1 : 0), false);
  f.MatchDraw.DrawMatchPanel(PanelMark::Result, won ? PlayerSide : ComputerSide, false);
  f.Gfx.DrawNumber(PlayerCountAt.X, PlayerCountAt.Y, m.PlayerDiscs, false);
  f.Gfx.DrawNumber(CpuCountAt.X, CpuCountAt.Y, m.CpuDiscs, false);
}

bool MatchFlow::OnMatchScreen() const { return f.Screens.CurrentScreen() == ScreenState::Match; }

void MatchFlow::AfterMatch() {
  if (f.Match.MatchResult == 3) {
    f.Screens.SetScreen(ScreenState::Retry);
    return;
  }
  f.Match.Stage = f.Match.Stage + 1;
  f.Screens.SetScreen(ScreenState::Story);
}

void MatchFlow::Game_TimerTimer() { GameTick(); }

void MatchFlow::Koma_TimerTimer() { KomaTick(f.Koma_Timer.Tag); }

}  // namespace tess
