// How the story runs: the script is walked line by line from ScriptCursor. Entering the Story
// screen runs a transition; its composing step calls RunScript(SceneStart), which finds
// the scene's label and executes the line after it (normally a background) onto BackBuffer. The
// wipe reveals BackBuffer, and the finishing step calls ShowTextPage. From then on every click
// calls ShowTextPage again: it draws up to three text lines straight on the screen and starts
// the blinking prompt, or, when the line at the cursor is a command, runs it with RunScript(code).
// A command that changes the picture composes BackBuffer and reports it (StoryEvents): the
// current screen is wiped in again, and its finish shows the next page; a face is drawn at once with its page. Text,
// faces and the prompt live on the screen only, so every wipe removes them.
#include "scenario/Interpreter.h"

#include "gfx/Archive.h"
#include "gfx/ArchiveTables.h"
#include "gfx/CgPresentation.h"
#include "gfx/Compositing.h"
#include "gfx/PictureCatalogue.h"
#include "gfx/ScreenLayout.h"
#include "platform/Errors.h"
#include "platform/IntText.h"
#include "platform/StringList.h"
#include "platform/Timer.h"
#include "scenario/Script.h"
#include "scenario/StoryPictures.h"
#include "scenario/StoryRefusals.h"
#include "scenario/StoryStep.h"

namespace tess {

namespace {

constexpr int PortraitX = 256, PortraitY = 120;
constexpr int PageLineTop = TextWindow.Top + 20, LinePitch = 20;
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
  if (cg_.ViewedFromGallery()) return std::nullopt;  // a CG viewed from the gallery owns the screen
  PlayState& play = play_;
  bool noTransition = false;
  if (code == SceneStart) {
    if (play.ScriptCursor > 0) return std::nullopt;
    IntroFaceShown = 0;
    faceBesidePage_ = false;
    stopped_ = false;
    endingsSincePage_.Clear();
    play.ScriptCursor = script_.FindLabel(play.SceneNumber);
    if (play.ScriptCursor == 0) return std::nullopt;
    code = script_.CommandCode();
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
      files_.DrawFullScreen(FamilyMember(PictureId::BackgroundBase, play.CurrentBackground), true);
      ShowPortrait(arg);
      break;
    case CmdChoice:
      events_.ChoiceReached();
      return std::nullopt;
    case CmdJump: return Jump();
    default: break;
  }
  if (!noTransition) {
    IntroFaceShown = 0;
    faceBesidePage_ = false;
    events_.PictureComposed();
  }
  return next;
}

void Interpreter::ShowBackground(std::string_view name) {
  const int32_t v = script_.NameValue(name);
  if (v == KeepBackground) return;
  play_.CurrentBackground = static_cast<uint8_t>(v);
  files_.DrawFullScreen(FamilyMember(PictureId::BackgroundBase, v), true);
}

// A name the CG table does not hold shows the first background instead.
void Interpreter::ShowCgStep(std::string_view name) {
  PlayState& play = play_;
  play.CurrentCg = static_cast<uint8_t>(script_.FindCg(name));
  if (play.CurrentCg == 0) {
    files_.DrawFullScreen(PictureId::BackgroundBase, true);
    return;
  }
  events_.CgReached();
}

// The continue point is reported before the scene number is read, so a bad number line leaves
// it reached.
void Interpreter::StartMatch() {
  PlayState& play = play_;
  events_.ContinuePointReached();
  const std::string& next = Line(play.ScriptCursor);
  if (!next.empty()) play.SceneNumber = NumberLine(play.ScriptCursor);
  play.ScriptCursor = 0;
  play.LabelKind = LabelKind::Scene;
  IntroFaceShown = 0;
  events_.MatchReached();
}

void Interpreter::ShowEndNotice() {
  PlayState& play = play_;
  play.SceneNumber = NumberLine(play.ScriptCursor);
  play.ScriptCursor = 0;
  IntroFaceShown = 0;
  files_.DrawImage(0, 0, PictureId::BackgroundBase, true);
  files_.DrawImage(EndNoticeAt.X, EndNoticeAt.Y, PictureId::EndNotice, true);
  events_.EndNoticeReached();
}

// A text line after the ending's label waits for the next click: the scene start does nothing
// once the cursor is set. An ending whose first line jumps again is followed at once. An ending
// reached twice with no page shown in between goes round in a circle — through a wipe, perhaps —
// and the player would never get a page again: that is refused, as is an ending that is not there.
std::optional<int32_t> Interpreter::Jump() {
  PlayState& play = play_;
  const int32_t ending = NumberLine(play.ScriptCursor);
  play.LabelKind = LabelKind::Ending;
  play.ScriptCursor = script_.FindLabel(ending);
  if (play.ScriptCursor == 0) Refuse(MissingLabelReason(script_.BuildLabel(ending), false));
  if (!endingsSincePage_.Enter(ending)) Refuse(EndingsCircleReason(script_.BuildLabel(ending)));
  return script_.CommandCode();
}

void Interpreter::ShowTextPage(PageIndent indent) {
  if (const std::optional<int32_t> code = PageOrCommand(indent)) RunScript(*code);
}

std::optional<int32_t> Interpreter::PageOrCommand(PageIndent indent) {
  PlayState& play = play_;
  if (play.ScriptCursor == 0 && play.SceneNumber > 0) play.ScriptCursor = script_.FindLabel(play.SceneNumber);
  if (play.ScriptCursor == 0) {
    const std::string label = script_.BuildLabel(play.SceneNumber);
    gfx_.DrawTextLine(0, label);
    endingsSincePage_.Clear();
    if (!stopped_) Refuse(MissingLabelReason(label, lines_->Count() == 0));
    return std::nullopt;
  }
  if (stopped_) return std::nullopt;
  if (const int32_t code = script_.CommandCode(); code != 0) return code;
  gfx_.SetTextStyle(TextBackground::Transparent, 12, White);
  const int x = indent == PageIndent::Full ? PlainPageX : FacePageX;
  ClearTextWindow();
  faceBesidePage_ = false;
  const int32_t first = play.ScriptCursor;
  const std::optional<TextPage> page = ReadPage(*lines_, first, [&](int32_t line) {
    gfx_.TextOut(x, PageLineTop + LinePitch * (line - first), Line(line));
    Line(line + 1);  // the page reads the line after next: a script that ends here is refused
    return true;
  });
  PromptBlink(PromptStep::Start);
  play.ScriptCursor = page->Next;
  endingsSincePage_.Clear();
  events_.PageShown(first, page->LineCount, page->Next);
  return std::nullopt;
}

void Interpreter::ClearTextWindow() { gfx_.ShadeRect(TextWindow, false); }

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
  gfx_.RevealRect(FacePanel);
  gfx_.RevealRect(TextWindow);
}

void Interpreter::DrawStoryFaces(const std::vector<std::string>& faces) {
  for (auto face = faces.rbegin(); face != faces.rend(); ++face) DrawFace(FaceUse::Story, *face);
}

void Interpreter::DrawFace(FaceUse use, std::string_view name) {
  const int32_t v = script_.NameValue(name);
  if (v > 0)
    gfx_.DrawMasked(FacePanel.Left, FacePanel.Top, FamilyMember(PictureId::FaceBase, v),
                     FamilyMember(PictureId::FaceMaskBase, v), surfaces_.ImageBa);
  faceBesidePage_ = use == FaceUse::Story && v > 0;
  IntroFaceShown = static_cast<int32_t>(use);
}

void Interpreter::ShowPortrait(std::string_view name) {
  const int32_t v = script_.NameValue(name);
  gfx_.DrawMasked(PortraitX, PortraitY, FamilyMember(PictureId::PortraitBase, v),
                   FamilyMember(PictureId::PortraitMaskBase, v), *surfaces_.BackBuffer);
}

void Interpreter::PromptBlink(PromptStep step) {
  Timer& timer = textTimer_;
  switch (step) {
    case PromptStep::Start:
      promptPhase_ = 0;
      timer.SetInterval(PromptInterval);
      if (!timer.Enabled()) timer.SetEnabled(true);
      break;
    case PromptStep::Draw:
      if (IntroFaceShown == 0)
        gfx_.ShadeRect(PromptCell, false);
      else
        gfx_.RevealRect(PromptCell);
      gfx_.SetTextStyle(TextBackground::Transparent, 12, White);
      gfx_.TextOut(PromptCell.Left, PromptCell.Top + PromptDrop * (promptPhase_ % 2), std::string(PromptGlyph));
      break;
    case PromptStep::Advance: promptPhase_ = promptPhase_ == 0 ? 1 : 0; break;
  }
}

void Interpreter::Text_TimerTimer() {
  PromptBlink(PromptStep::Draw);
  PromptBlink(PromptStep::Advance);
}

void Interpreter::Refuse(std::string_view reason) {
  stopped_ = true;
  events_.StoryStopped();
  throw GameError(StoryStoppedMessage(reason));
}

const std::string& Interpreter::Line(int32_t index) {
  if (index >= lines_->Count()) Refuse(ScriptEndsReason(lines_->Count()));
  return lines_->Get(index);
}

int32_t Interpreter::NumberLine(int32_t index) {
  const std::string& text = Line(index);
  if (const std::optional<int32_t> number = ParseInt(text)) return *number;
  Refuse(NotANumberReason(index, text));
}

}  // namespace tess
