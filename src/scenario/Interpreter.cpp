// How the story runs: the script is walked line by line from ScriptCursor. Entering the Story
// screen runs a transition; its composing step calls RunScript(SceneStart), which finds
// the scene's label and executes the line after it (normally a background) onto BackBuffer. The
// wipe reveals BackBuffer, and the finishing step calls ShowTextPage. From then on every click
// calls ShowTextPage again: it draws up to three text lines straight on the screen and starts
// the blinking prompt, or, when the line at the cursor is a command, runs it with RunScript(code).
// A command that changes the picture composes BackBuffer and begins a new transition of the
// current screen, whose finish shows the next page; a face is drawn at once with its page. Text,
// faces and the prompt live on the screen only, so every wipe removes them.
#include "scenario/Interpreter.h"

#include "gfx/ArchiveTables.h"
#include "gfx/PictureCatalogue.h"
#include "platform/Errors.h"
#include "platform/IntText.h"
#include "platform/StringList.h"
#include "scenario/Script.h"
#include "scenario/StoryPictures.h"
#include "scenario/StoryRefusals.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

constexpr int PortraitX = 256, PortraitY = 120;
constexpr int PageLineTop = TextWindow.Top + 20, LinePitch = 20, PageLines = 3;
constexpr int PromptInterval = 400, PromptDrop = 5;

// Member `value` of the family at `base`, or -1 (which draws nothing) when that lies outside the
// archive's table.
int FamilyMember(int base, int32_t value) {
  const int64_t id = int64_t{base} + value;
  return id >= 0 && id < ImageCount ? static_cast<int>(id) : -1;
}

}  // namespace

void Interpreter::RunScript(int32_t code) {
  std::vector<std::string> faces;
  Follow(code, faces);
}

void Interpreter::Follow(std::optional<int32_t> next, std::vector<std::string>& faces) {
  while (next) next = RunCommand(*next, faces);
  DrawStoryFaces(faces);
}

std::optional<int32_t> Interpreter::RunCommand(int32_t code, std::vector<std::string>& faces) {
  if (f.Cg.ViewedFromGallery()) return std::nullopt;  // a CG viewed from the gallery owns the screen
  PlayState& play = f.Play;
  bool noTransition = false;
  if (code == SceneStart) {
    if (play.ScriptCursor > 0) return std::nullopt;
    IntroFaceShown = 0;
    faceBesidePage_ = false;
    stopped_ = false;
    endingsSincePage_.clear();
    play.ScriptCursor = f.Script.FindLabel(play.SceneNumber);
    if (play.ScriptCursor == 0) return std::nullopt;
    code = f.Script.CommandCode();
    noTransition = true;  // the scene start runs inside the transition that entered the screen
  }
  ++play.ScriptCursor;
  const std::string arg(AssignmentValue(Line(play.ScriptCursor - 1)));
  std::optional<int32_t> next;
  switch (code) {
    case CmdBackground: ShowBackground(arg); break;
    case CmdCg: ShowCgStep(arg); break;
    case CmdMatch: StartMatch(); return std::nullopt;
    case CmdEndNotice: ShowEndNotice(); break;
    case CmdFace:
      next = BeginStoryFace(arg, faces);
      noTransition = true;
      break;
    case CmdPortrait:
      f.Files.DrawFullScreen(FamilyMember(PictureId::BackgroundBase, play.CurrentBackground), true);
      ShowPortrait(arg);
      break;
    case CmdChoice:
      f.Screens.SwitchWithoutWipe(ScreenState::Choice);
      f.Choices.ChoiceScreen(ChoiceMode::Open);
      return std::nullopt;
    case CmdJump: return Jump();
    default: break;
  }
  if (!noTransition) {
    IntroFaceShown = 0;
    faceBesidePage_ = false;
    f.Screens.TransitionControl(TransitionMode::Begin);
  }
  return next;
}

void Interpreter::ShowBackground(std::string_view name) {
  const int32_t v = f.Script.NameValue(name);
  if (v == KeepBackground) return;
  f.Play.CurrentBackground = static_cast<uint8_t>(v);
  f.Files.DrawFullScreen(FamilyMember(PictureId::BackgroundBase, v), true);
}

// Normally the CgShow transition's composing step prepares the CG. Two transitions never compose:
// the one already running when the CG opens a scene, and one begun in the finishing step of
// another (the CG as the first line after a wipe). In both the CG is prepared here.
void Interpreter::ShowCgStep(std::string_view name) {
  PlayState& play = f.Play;
  play.CurrentCg = static_cast<uint8_t>(f.Script.FindCg(name));
  if (play.CurrentCg == 0) {
    f.Files.DrawFullScreen(PictureId::BackgroundBase, true);
    return;
  }
  if (play.SceneNumber >= 0) f.Screens.UpdateProgress(ProgressUpdate::UnlockCurrentCg);
  f.Screens.SwitchWithoutWipe(ScreenState::CgShow);
  if (f.Screens.InComposeOrFinishStep()) f.Cg.ShowCg();
}

// The continue flag is set before the scene number is read, so a bad number line leaves it set.
// Met inside a transition's composing or finishing step (a scene's opening line, or the first
// line after a wipe), the introduction's transition would skip its composing step — no board,
// no hidden pick drawn — so the introduction is composed here then.
void Interpreter::StartMatch() {
  PlayState& play = f.Play;
  const bool composeNow = f.Screens.InComposeOrFinishStep();
  f.Screens.UpdateProgress(ProgressUpdate::AllowContinue);
  const std::string& next = Line(play.ScriptCursor);
  if (!next.empty()) play.SceneNumber = NumberLine(play.ScriptCursor);
  play.ScriptCursor = 0;
  play.LabelKind = 0;
  IntroFaceShown = 0;
  f.Screens.SetScreen(ScreenState::MatchIntro);
  if (composeNow) f.Screens.ScreenPhase(ScreenPhaseMode::Compose);
}

void Interpreter::ShowEndNotice() {
  PlayState& play = f.Play;
  play.SceneNumber = NumberLine(play.ScriptCursor);
  play.ScriptCursor = 0;
  IntroFaceShown = 0;
  f.Files.DrawImage(0, 0, PictureId::BackgroundBase, true);
  f.Files.DrawImage(80, 20, PictureId::EndNotice, true);
  f.Screens.SwitchWithoutWipe(ScreenState::EndNotice);
}

// A text line after the ending's label waits for the next click: the scene start does nothing
// once the cursor is set. An ending whose first line jumps again is followed at once. An ending
// reached twice with no page shown in between goes round in a circle — through a wipe, perhaps —
// and the player would never get a page again: that is refused, as is an ending that is not there.
std::optional<int32_t> Interpreter::Jump() {
  PlayState& play = f.Play;
  const int32_t ending = NumberLine(play.ScriptCursor);
  play.LabelKind = 4;
  play.ScriptCursor = f.Script.FindLabel(ending);
  if (play.ScriptCursor == 0) Refuse(MissingLabelReason(f.Script.BuildLabel(ending), false));
  if (!endingsSincePage_.insert(ending).second) Refuse(EndingsCircleReason(f.Script.BuildLabel(ending)));
  return f.Script.CommandCode();
}

void Interpreter::ShowTextPage(PageIndent indent) {
  if (const std::optional<int32_t> code = PageOrCommand(indent)) RunScript(*code);
}

std::optional<int32_t> Interpreter::PageOrCommand(PageIndent indent) {
  PlayState& play = f.Play;
  if (play.ScriptCursor == 0 && play.SceneNumber > 0) play.ScriptCursor = f.Script.FindLabel(play.SceneNumber);
  if (play.ScriptCursor == 0) {
    const std::string label = f.Script.BuildLabel(play.SceneNumber);
    f.Gfx.DrawTextLine(0, label);
    endingsSincePage_.clear();
    if (!stopped_) Refuse(MissingLabelReason(label, f.ScriptLines->Count() == 0));
    return std::nullopt;
  }
  if (stopped_) return std::nullopt;
  if (const int32_t code = f.Script.CommandCode(); code != 0) return code;
  f.Gfx.SetTextStyle(TextBackground::Transparent, 12, White);
  const int x = indent == PageIndent::Full ? 100 : 200;
  ClearTextWindow();
  faceBesidePage_ = false;
  int32_t k = 0;
  std::string_view next;
  do {
    f.Gfx.TextOut(x, PageLineTop + LinePitch * k, Line(play.ScriptCursor + k));
    ++k;
    next = Line(play.ScriptCursor + k);
  } while (k < PageLines && !IsAssignmentLine(next) && next != PageBreakLine);
  PromptBlink(PromptStep::Start);
  play.ScriptCursor += next == PageBreakLine ? k + 1 : k;
  endingsSincePage_.clear();
  return std::nullopt;
}

void Interpreter::ClearTextWindow() { f.Gfx.ShadeRect(TextWindow, false); }

void Interpreter::ShowFace(FaceUse use, std::string_view name) {
  if (use == FaceUse::Story) {
    std::vector<std::string> faces;
    Follow(BeginStoryFace(name, faces), faces);
    return;
  }
  RevealFacePanel();
  ClearTextWindow();
  DrawFace(use, name);
}

// A story face's page is the line after it, which may be a face line again, and so on: a run of
// them is followed one after another, and the faces drawn once the page is up, the last first, so
// the first face of the run ends on top, as when each was drawn after its page. Nothing is drawn
// between the faces of a run, so the panel is revealed for its first face only.
std::optional<int32_t> Interpreter::BeginStoryFace(std::string_view name, std::vector<std::string>& faces) {
  if (faces.empty()) RevealFacePanel();
  faces.emplace_back(name);
  return PageOrCommand(PageIndent::BesideFace);
}

// A face shown earlier goes, with its page.
void Interpreter::RevealFacePanel() {
  if (IntroFaceShown != 0) return;
  f.Gfx.RevealRect(FacePanel);
  f.Gfx.RevealRect(TextWindow);
}

void Interpreter::DrawStoryFaces(const std::vector<std::string>& faces) {
  for (auto face = faces.rbegin(); face != faces.rend(); ++face) DrawFace(FaceUse::Story, *face);
}

void Interpreter::DrawFace(FaceUse use, std::string_view name) {
  const int32_t v = f.Script.NameValue(name);
  if (v > 0)
    f.Gfx.DrawMasked(FacePanel.Left, FacePanel.Top, FamilyMember(PictureId::FaceBase, v),
                     FamilyMember(PictureId::FaceMaskBase, v), f.ImageBa);
  faceBesidePage_ = use == FaceUse::Story && v > 0;
  IntroFaceShown = static_cast<int32_t>(use);
}

void Interpreter::ShowPortrait(std::string_view name) {
  const int32_t v = f.Script.NameValue(name);
  f.Gfx.DrawMasked(PortraitX, PortraitY, FamilyMember(PictureId::PortraitBase, v),
                   FamilyMember(PictureId::PortraitMaskBase, v), *f.BackBuffer);
}

// The blink phase lives in Text_Timer's Tag: 0 when the prompt starts, then 1, 0, 1, ...
void Interpreter::PromptBlink(PromptStep step) {
  Timer& timer = f.Text_Timer;
  switch (step) {
    case PromptStep::Start:
      timer.Tag = 0;
      timer.SetInterval(PromptInterval);
      if (!timer.Enabled()) timer.SetEnabled(true);
      break;
    case PromptStep::Draw:
      if (IntroFaceShown == 0)
        f.Gfx.ShadeRect(PromptCell, false);
      else
        f.Gfx.RevealRect(PromptCell);
      f.Gfx.SetTextStyle(TextBackground::Transparent, 12, White);
      f.Gfx.TextOut(PromptCell.Left, PromptCell.Top + PromptDrop * (timer.Tag % 2), std::string(PromptGlyph));
      break;
    case PromptStep::Advance: timer.Tag = timer.Tag == 0 ? 1 : 0; break;
  }
}

void Interpreter::Text_TimerTimer() {
  PromptBlink(PromptStep::Draw);
  PromptBlink(PromptStep::Advance);
}

void Interpreter::Refuse(std::string_view reason) {
  stopped_ = true;
  f.Screens.ClearActiveButtons();
  throw GameError(StoryStoppedMessage(reason));
}

const std::string& Interpreter::Line(int32_t index) {
  if (index >= f.ScriptLines->Count()) Refuse(ScriptEndsReason(f.ScriptLines->Count()));
  return f.ScriptLines->Get(index);
}

int32_t Interpreter::NumberLine(int32_t index) {
  const std::string& text = Line(index);
  if (const std::optional<int32_t> number = ParseInt(text)) return *number;
  Refuse(NotANumberReason(index, text));
}

}  // namespace tess
