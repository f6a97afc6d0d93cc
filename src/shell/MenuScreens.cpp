#include "shell/MenuScreens.h"

#include "gfx/ArchiveTables.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

constexpr int LogoPicture = 0, LogoBackground = 1, TitleBackground = 5, GalleryBackground = 7,
              RetryBackground = 11;

// The end notice's closing words, written over the notice picture once it has been wiped in.
constexpr const char* EndNoticeLines[] = {
    "最後まで遊んでくださって、ありがとうございました。",
    "紬とのお話の続きは、製品版でお楽しみください。",
    "またいつでも、テッセリン館へお越しくださいね。",
};
constexpr int EndNoticeX = 200, EndNoticeY = 330, LinePitch = 24;

}  // namespace

int FindCgByNumber(const std::array<CgEntry, CgCount + 1>& table, int value) {
  for (int p = 1; p <= CgCount; ++p)
    if (table[p].Number == value) return p;
  return 0;
}

std::string ThumbnailCaption(int n) {
  std::string digits = std::to_string(n);
  return std::string(digits.size() < 3 ? 3 - digits.size() : 0, ' ') + digits;
}

void MenuScreens::LogoScreen() {
  f.Files.DrawFullScreen(LogoBackground, false);
  f.Files.DrawImage(250, 270, LogoPicture, false);
  f.Gfx.SetTextStyle(0, 12, White);
  TitleScreen(0);
}

void MenuScreens::TitleScreen(int mode) {
  PointerInput& input = f.Input;
  int32_t& pressed = f.Play.PressedButton;
  switch (mode) {
    case 0:
      f.Files.DrawImage(0, 0, TitleBackground, true);
      f.Screens.ClearActiveButtons();
      break;
    case 1:
      input.DrawButton(0, 1, false);
      input.ActiveButtons[1] = 1;
      input.DrawButton(0, 4, false);
      input.ActiveButtons[4] = 1;
      if (f.Progress.CanContinue == 1) {
        input.DrawButton(0, 3, false);
        input.ActiveButtons[3] = 1;
      }
      break;
    case 2:
      if (pressed == 0) break;
      if (input.ActiveButtons[pressed] == 0) {
        pressed = 0;
        break;
      }
      f.Play.TitleButton = pressed;
      f.Sound.PlayCue(1);
      input.DrawButton(1, pressed, false);
      break;
    case 3:
      switch (f.Play.TitleButton) {
        case 1: f.Screens.ResetAndStart(1); break;
        case 2: f.Screens.ResetAndStart(2); break;
        case 3: f.Screens.SetScreen(ScreenState::Gallery); break;
        case 4: f.host.CloseMainWindow(); break;
        default: break;
      }
      break;
    default: break;
  }
}

void MenuScreens::GalleryScreen(int mode) {
  PointerInput& input = f.Input;
  int32_t& pressed = f.Play.PressedButton;
  switch (mode) {
    case 0:
      f.Files.DrawImage(0, 0, GalleryBackground, true);
      input.DrawButton(0, 7, true);
      for (int n = 1; n <= CgCount; ++n) {
        f.Play.CurrentCg = static_cast<uint8_t>(n);
        input.DrawButton(f.Progress.CgUnlocked[n] > 0 ? 0 : 2, 6, true);
      }
      GalleryScreen(8);
      f.Play.CurrentCg = 0;
      f.Play.ScriptCursor = 0;
      f.CG_Timer.Tag = 0;
      break;
    case 1:
      if (pressed == 0) break;
      if (f.Progress.CgUnlocked[pressed] == 0) {
        pressed = 0;
        f.Sound.PlayCue(4);
      } else {
        f.Play.CurrentCg = static_cast<uint8_t>(pressed);
        pressed = 6;
      }
      break;
    case 2:
      if (pressed > 0) {
        f.Sound.PlayCue(1);
        input.DrawButton(1, pressed, false);
      }
      break;
    case 3:
      if (pressed == 6) f.Screens.SetScreen(ScreenState::GalleryView);
      if (pressed == 7) f.Screens.ResetAndStart(3);
      break;
    case 4:
      if (const CgEntry* e = f.CurrentCgEntry()) f.Cg.LoadCgPicture(e->Alternate == 0 ? e->Number : e->Alternate, 2);
      f.ImageCG.Clear();
      break;
    case 5: {
      f.Screens.ClearActiveButtons();
      input.DrawButton(0, 0, false);
      input.ActiveButtons[1] = 1;
      const CgEntry* e = f.CurrentCgEntry();
      if (e && (e->StepX != 0 || e->StepY != 0)) input.ActiveButtons[2] = 1;
      input.ActiveButtons[3] = 1;
      for (int n = 1; n <= GalleryLayout.PanelButtons.Count; ++n)
        if (input.ActiveButtons[n] == 1) input.DrawButton(0, n, false);
      break;
    }
    case 6:
      if (pressed > 0) {
        if (input.ActiveButtons[pressed] == 0) {
          f.Sound.PlayCue(4);
          pressed = 0;
        } else {
          GalleryScreen(9);
        }
      }
      GalleryScreen(2);
      break;
    case 7:
      if (pressed == 1) {
        f.Cg.ExportCg();
        input.DrawButton(0, 1, false);
      } else if (pressed == 2) {
        f.CG_Timer.Tag = 1;
        f.Screens.SetScreen(ScreenState::CgShow);
      } else if (pressed == 3) {
        f.Screens.SetScreen(ScreenState::Gallery);
      }
      break;
    case 8:
      for (int n = 1; n <= CgCount; ++n) {
        const int x = ThumbPosition(1, n), y = ThumbPosition(2, n);
        const int w = ThumbMetric(1, 3), h = ThumbMetric(1, 4);
        f.Gfx.SetTextStyle(0, 14, Black);
        f.Gfx.TextOut(x + w - 38, y + h - 20, ThumbnailCaption(n), true);
        f.Gfx.SetTextStyle(0, 14, White);
        f.Gfx.TextOut(x + 7, y + 9, ThumbnailCaption(n), true);
      }
      break;
    case 9:
      f.Screens.CurrentScreen = ScreenState::GalleryView;
      GalleryScreen(4);
      f.Gfx.RevealRect(WholeScreen);
      GalleryScreen(5);
      break;
    default: break;
  }
}

void MenuScreens::RetryScreen(int mode) {
  PointerInput& input = f.Input;
  int32_t& pressed = f.Play.PressedButton;
  switch (mode) {
    case 0:
      f.Files.DrawImage(0, 0, RetryBackground, true);
      // The archive holds portraits for the first character only; others show none.
      if (f.Play.Character == 1) f.Gfx.DrawMasked(82, 93, 26, 29, *f.BackBuffer);
      f.Gfx.DrawNumber(544, 406, f.Match.Stage, true);
      f.Gfx.DrawNumber(679, 406, f.Match.RetriesLeft, true);
      for (int n : {3, 2, 1}) input.DrawButton(2, n, true);
      f.Screens.ClearActiveButtons();
      break;
    case 1:
      input.ActiveButtons[2] = 1;
      if (f.Match.RetriesLeft > 0) input.ActiveButtons[1] = 1;
      for (int n : {2, 1})
        if (input.ActiveButtons[n] == 1) input.DrawButton(0, n, false);
      break;
    case 2:
      if (pressed != 0 && input.ActiveButtons[pressed] == 0) pressed = 0;
      if (pressed > 0) {
        f.Sound.PlayCue(1);
        input.DrawButton(1, pressed, false);
      }
      break;
    case 3:
      if (pressed == 1) {
        f.Match.RetriesLeft = static_cast<uint8_t>(f.Match.RetriesLeft - 1);
        f.Screens.SetScreen(ScreenState::MatchIntro);
      } else if (pressed == 2) {
        f.Screens.ResetAndStart(3);
      }
      break;
    default: break;
  }
}

void MenuScreens::EndNoticeScreen(int mode) {
  if (mode == 1) {
    f.Gfx.SetTextStyle(0, 12, White);
    int y = EndNoticeY;
    for (const char* line : EndNoticeLines) {
      f.Gfx.TextOut(EndNoticeX, y, line);
      y += LinePitch;
    }
  } else if (mode == 2) {
    f.Screens.ResetAndStart(3);
  }
}

}  // namespace tess
