/*
 * Draws the menu screens and acts on their buttons. The title, gallery view and retry screens go
 * through the same round: a picture is composed for the wipe, a finishing step draws the live
 * buttons and marks them in Input.ActiveButtons, and then presses and releases are handled. A
 * press step sets Play.PressedButton to 0 when the button is not live, so the later steps that
 * read it do nothing. The gallery's thumbnails go by Progress.CgUnlocked instead, and the title's
 * release reads Play.TitleButton.
 */
#include "shell/MenuScreens.h"

#include "gfx/ArchiveTables.h"
#include "gfx/PictureCatalogue.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

// The end notice's closing words, written over the notice picture once it has been wiped in.
constexpr const char* EndNoticeLines[] = {
    "最後まで遊んでくださって、ありがとうございました。",
    "紬とのお話の続きは、製品版でお楽しみください。",
    "またいつでも、テッセリン館へお越しくださいね。",
};
constexpr int EndNoticeX = 200, EndNoticeY = 330, LinePitch = 24;

}  // namespace

// Entry 0 is passed over, so a result of 0 cannot be mistaken for a position.
int FindCgByNumber(const std::array<CgEntry, CgCount + 1>& table, int value) {
  for (int p = 1; p <= CgCount; ++p)
    if (table[p].Number == value) return p;
  return 0;
}

std::string ThumbnailCaption(int n) {
  std::string digits = std::to_string(n);
  // The size test comes first because the subtraction is unsigned: four digits would make 3 - 4
  // wrap to a huge count of blanks.
  return std::string(digits.size() < 3 ? 3 - digits.size() : 0, ' ') + digits;
}

std::vector<std::string> MenuScreenTexts() {
  std::vector<std::string> texts(std::begin(EndNoticeLines), std::end(EndNoticeLines));
  for (int n = 1; n <= CgCount; ++n) texts.push_back(ThumbnailCaption(n));
  return texts;
}

void MenuScreens::LogoScreen() {
  f.Files.DrawFullScreen(PictureId::LogoBackground, false);
  f.Files.DrawImage(250, 270, PictureId::Logo, false);
  f.Gfx.SetTextStyle(TextBackground::Transparent, 12, White);
  // The title is composed while the logo stands, so the title's wipe has its picture ready.
  TitleScreen(TitleMode::Compose);
}

void MenuScreens::TitleScreen(TitleMode mode) {
  switch (mode) {
    case TitleMode::Compose: ComposeTitle(); break;
    case TitleMode::Finish: FinishTitle(); break;
    case TitleMode::Press: PressTitle(); break;
    case TitleMode::Release: ReleaseTitle(); break;
  }
}

void MenuScreens::ComposeTitle() {
  f.Files.DrawImage(0, 0, PictureId::TitleBackground, true);
  f.Screens.ClearActiveButtons();
}

// Also run on every pointer movement over the title, to take the highlight off again.
void MenuScreens::FinishTitle() {
  PointerInput& input = f.Input;
  input.DrawButton(ButtonLook::Normal, 1, false);
  input.ActiveButtons[1] = 1;
  input.DrawButton(ButtonLook::Normal, 4, false);
  input.ActiveButtons[4] = 1;
  if (f.Progress.CanContinue == 1) {
    input.DrawButton(ButtonLook::Normal, 3, false);
    input.ActiveButtons[3] = 1;
  }
}

void MenuScreens::PressTitle() {
  int32_t& pressed = f.Play.PressedButton;
  if (pressed == 0) return;
  if (f.Input.ActiveButtons[pressed] == 0) {
    pressed = 0;
    return;
  }
  // Kept apart from PressedButton because ReleaseTitle chooses by this copy.
  f.Play.TitleButton = pressed;
  f.Sound.PlayCue(Cue::Click);
  f.Input.DrawButton(ButtonLook::Pressed, pressed, false);
}

void MenuScreens::ReleaseTitle() {
  switch (f.Play.TitleButton) {
    case 1: f.Screens.ResetAndStart(StartMode::NewGame); break;
    case 2: f.Screens.ResetAndStart(StartMode::Continue); break;
    case 3: f.Screens.SetScreen(ScreenState::Gallery); break;
    case 4: f.host.CloseMainWindow(); break;
    default: break;
  }
}

void MenuScreens::GalleryScreen(GalleryMode mode) {
  switch (mode) {
    case GalleryMode::ComposeGallery: ComposeGallery(); break;
    case GalleryMode::ThumbnailPressed: PressThumbnail(); break;
    case GalleryMode::PressedLook: ShowPressedLook(); break;
    case GalleryMode::GalleryRelease: ReleaseGallery(); break;
    case GalleryMode::ComposeView: ComposeGalleryView(); break;
    case GalleryMode::FinishView: FinishGalleryView(); break;
    case GalleryMode::ViewPress: PressGalleryView(); break;
    case GalleryMode::ViewRelease: ReleaseGalleryView(); break;
    case GalleryMode::Captions: DrawCaptions(); break;
    case GalleryMode::BackToView: BackToGalleryView(); break;
  }
}

// The gallery has no finishing step: its thumbnails and back button react as soon as the wipe
// ends, and they do not use ActiveButtons.
void MenuScreens::ComposeGallery() {
  f.Files.DrawImage(0, 0, PictureId::GalleryBackground, true);
  f.Input.DrawButton(ButtonLook::Normal, 7, true);
  // The thumbnails share hotspot 6, so CurrentCg has to be set before each draw to tell which one
  // is meant. Locked ones get the Lit look. CurrentCg goes back to 0 below, so no CG counts as
  // chosen until a thumbnail is pressed.
  for (int n = 1; n <= CgCount; ++n) {
    f.Play.CurrentCg = static_cast<uint8_t>(n);
    f.Input.DrawButton(f.Progress.CgUnlocked[n] > 0 ? ButtonLook::Normal : ButtonLook::Lit, 6, true);
  }
  DrawCaptions();
  f.Play.CurrentCg = 0;
  f.Play.ScriptCursor = 0;
  f.Cg.SetViewedFromGallery(false);
}

// On entry PressedButton is a thumbnail's number, 0..5, and serves as an index into CgUnlocked;
// the back button's 7 would lie outside that array. An unlocked thumbnail 4 leaves CurrentCg = 4
// and PressedButton = 6, while a locked one leaves PressedButton = 0, so neither the pressed look
// nor the release does anything.
void MenuScreens::PressThumbnail() {
  int32_t& pressed = f.Play.PressedButton;
  if (pressed == 0) return;
  if (f.Progress.CgUnlocked[pressed] == 0) {
    pressed = 0;
    f.Sound.PlayCue(Cue::Refused);
  } else {
    f.Play.CurrentCg = static_cast<uint8_t>(pressed);
    pressed = 6;
  }
}

void MenuScreens::ShowPressedLook() {
  const int32_t pressed = f.Play.PressedButton;
  if (pressed <= 0) return;
  f.Sound.PlayCue(Cue::Click);
  f.Input.DrawButton(ButtonLook::Pressed, pressed, false);
}

void MenuScreens::ReleaseGallery() {
  const int32_t pressed = f.Play.PressedButton;
  // SetScreen leaves CurrentCg alone, which is how the view knows its CG; the way back to the
  // title resets the whole play state, CurrentCg included.
  if (pressed == 6) f.Screens.SetScreen(ScreenState::GalleryView);
  if (pressed == 7) f.Screens.ResetAndStart(StartMode::BackToTitle);
}

void MenuScreens::ComposeGalleryView() {
  // An entry with an Alternate is shown by that picture instead of its own. Without a current
  // entry no picture is loaded.
  if (const CgEntry* e = f.Cg.CurrentEntry())
    f.Cg.LoadCgPicture(e->Alternate == 0 ? e->Number : e->Alternate, CgTarget::BackBuffer);
  f.ImageCG.Clear();
}

void MenuScreens::FinishGalleryView() {
  PointerInput& input = f.Input;
  // The flags are shared between screens, so those of the last one are cleared before this view
  // sets its own.
  f.Screens.ClearActiveButtons();
  input.DrawButton(ButtonLook::Normal, 0, false);
  input.ActiveButtons[1] = 1;
  const CgEntry* e = f.Cg.CurrentEntry();
  // Button 2 starts the CG show, and is live only for a CG with a scroll step in at least one
  // direction.
  if (e && (e->StepX != 0 || e->StepY != 0)) input.ActiveButtons[2] = 1;
  input.ActiveButtons[3] = 1;
  // PanelButtons.Count has to stay within ActiveButtons' entries 1..4.
  for (int n = 1; n <= GalleryLayout.PanelButtons.Count; ++n)
    if (input.ActiveButtons[n] == 1) input.DrawButton(ButtonLook::Normal, n, false);
}

// A live button first draws the whole view again, so the pressed look is the only one changed.
void MenuScreens::PressGalleryView() {
  // Being a reference, this changes Play.PressedButton itself: after a refusal ShowPressedLook
  // reads 0 and draws nothing, and so the click sound does not follow the refusing one.
  int32_t& pressed = f.Play.PressedButton;
  if (pressed > 0) {
    if (f.Input.ActiveButtons[pressed] == 0) {
      f.Sound.PlayCue(Cue::Refused);
      pressed = 0;
    } else {
      BackToGalleryView();
    }
  }
  ShowPressedLook();
}

void MenuScreens::ReleaseGalleryView() {
  const int32_t pressed = f.Play.PressedButton;
  if (pressed == 1) {
    f.Cg.ExportCg();
    // The view stays up after an export, so the button's normal look has to be put back here; the
    // other two buttons leave the screen.
    f.Input.DrawButton(ButtonLook::Normal, 1, false);
  } else if (pressed == 2) {
    // ComposeGallery takes this mark off again when the player returns to the gallery.
    f.Cg.SetViewedFromGallery(true);
    f.Screens.SetScreen(ScreenState::CgShow);
  } else if (pressed == 3) {
    f.Screens.SetScreen(ScreenState::Gallery);
  }
}

void MenuScreens::DrawCaptions() {
  for (int n = 1; n <= CgCount; ++n) {
    const int x = ThumbPosition(ThumbCoordinate::X, n), y = ThumbPosition(ThumbCoordinate::Y, n);
    // The size is asked for with 1 whatever n is, so one width and height serve all the
    // thumbnails. The number is written twice on each: in black measured from the lower right
    // corner, in white from the upper left.
    const int w = ThumbMetric(1, ThumbField::Width), h = ThumbMetric(1, ThumbField::Height);
    f.Gfx.SetTextStyle(TextBackground::Transparent, 14, Black);
    f.Gfx.TextOut(x + w - 38, y + h - 20, ThumbnailCaption(n), true);
    f.Gfx.SetTextStyle(TextBackground::Transparent, 14, White);
    f.Gfx.TextOut(x + 7, y + 9, ThumbnailCaption(n), true);
  }
}

// Does the work of a wipe in one go, without starting the transition timer. The order matters: the
// view is composed on BackBuffer, revealed over the whole screen, and only then are the buttons
// drawn on the screen, where an earlier drawing would be covered by the reveal.
void MenuScreens::BackToGalleryView() {
  f.Screens.SwitchWithoutWipe(ScreenState::GalleryView);
  ComposeGalleryView();
  f.Gfx.RevealRect(WholeScreen);
  FinishGalleryView();
}

void MenuScreens::RetryScreen(RetryMode mode) {
  switch (mode) {
    case RetryMode::Compose: ComposeRetry(); break;
    case RetryMode::Finish: FinishRetry(); break;
    case RetryMode::Press: PressRetry(); break;
    case RetryMode::Release: ReleaseRetry(); break;
  }
}

void MenuScreens::ComposeRetry() {
  f.Files.DrawImage(0, 0, PictureId::RetryBackground, true);
  // The archive holds portraits for the first character only; others show none.
  if (f.Play.Character == 1)
    f.Gfx.DrawMasked(82, 93, PictureId::PortraitBase + 1, PictureId::PortraitMaskBase + 1, *f.BackBuffer);
  f.Gfx.DrawNumber(544, 406, f.Match.Stage, true);
  f.Gfx.DrawNumber(679, 406, f.Match.RetriesLeft, true);
  // All three start in the not-live look, and FinishRetry draws over only those it makes live.
  // With no retries left, button 1 therefore stays as it is drawn here.
  for (int n : {3, 2, 1}) f.Input.DrawButton(ButtonLook::Lit, n, true);
  f.Screens.ClearActiveButtons();
}

// Button 3 keeps its not-live look.
void MenuScreens::FinishRetry() {
  PointerInput& input = f.Input;
  input.ActiveButtons[2] = 1;
  if (f.Match.RetriesLeft > 0) input.ActiveButtons[1] = 1;
  for (int n : {2, 1})
    if (input.ActiveButtons[n] == 1) input.DrawButton(ButtonLook::Normal, n, false);
}

void MenuScreens::PressRetry() {
  int32_t& pressed = f.Play.PressedButton;
  // The test for 0 leaves a press beside the buttons as it is; a press on a button that is not
  // live is turned into the same 0, which ReleaseRetry ignores.
  if (pressed != 0 && f.Input.ActiveButtons[pressed] == 0) pressed = 0;
  if (pressed > 0) {
    f.Sound.PlayCue(Cue::Click);
    f.Input.DrawButton(ButtonLook::Pressed, pressed, false);
  }
}

void MenuScreens::ReleaseRetry() {
  const int32_t pressed = f.Play.PressedButton;
  if (pressed == 1) {
    // The count is eight bits wide, and taking 1 from 0 would give 255. FinishRetry prevents that
    // by making button 1 live only while RetriesLeft is above 0.
    f.Match.RetriesLeft = static_cast<uint8_t>(f.Match.RetriesLeft - 1);
    f.Screens.SetScreen(ScreenState::MatchIntro);
  } else if (pressed == 2) {
    f.Screens.ResetAndStart(StartMode::BackToTitle);
  }
}

// The notice's picture was composed by the script's end step; a release anywhere leaves it.
void MenuScreens::EndNoticeScreen(EndNoticeMode mode) {
  if (mode == EndNoticeMode::Finish)
    WriteEndNotice();
  else if (mode == EndNoticeMode::Release)
    f.Screens.ResetAndStart(StartMode::BackToTitle);
}

// Runs as the finishing step, once the picture is on the screen, since the text goes on top of it.
// The lines stand at y = 330, 354 and 378.
void MenuScreens::WriteEndNotice() {
  f.Gfx.SetTextStyle(TextBackground::Transparent, 12, White);
  int y = EndNoticeY;
  for (const char* line : EndNoticeLines) {
    f.Gfx.TextOut(EndNoticeX, y, line);
    y += LinePitch;
  }
}

}  // namespace tess
