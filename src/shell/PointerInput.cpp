#include "shell/PointerInput.h"

#include "shell/XP_Form.h"

namespace tess {

namespace {

constexpr GridLayout NoLayout{0, 0, 0, 0, 0, 0, 0};
constexpr GridLayout GalleryBackLayout{686, 541, 64, 22, 0, 0, 1};
constexpr int ButtonSheet = 6, GallerySheet = 8, PanelSheet = 4;

GridLayout ScreenLayout(ScreenState screen) {
  switch (screen) {
    case ScreenState::Title: return TitleGrid;
    case ScreenState::Gallery: return GalleryBackLayout;
    case ScreenState::Choice: return ChoiceGrid;
    case ScreenState::GalleryView: {
      GridLayout g = GalleryLayout.PanelButtons;
      g.X += GalleryLayout.PanelRect.Left;
      g.Y += GalleryLayout.PanelRect.Top;
      return g;
    }
    case ScreenState::Retry: return RetryGrid;
    case ScreenState::MatchIntro: return IntroGrid;
    default: return NoLayout;
  }
}

}  // namespace

int PointerInput::HitTestScreen(int x, int y) const {
  const ScreenState screen = f.Screens.CurrentScreen();
  const GridLayout layout = ScreenLayout(screen);
  int hit = HitTestGrid(layout.GapX == 0 ? Axis::Column : Axis::Row, x, y, layout);
  if (screen == ScreenState::Gallery && hit == 1) hit = 7;
  if (screen == ScreenState::Retry && hit == 0 && InRect(x, y, RetryButton3) == 1) hit = 3;
  return hit;
}

int PointerInput::ThumbnailHit(int x, int y) const { return HitTestGrid(Axis::Row, x, y, ThumbRow(1)); }

void PointerInput::DrawButton(ButtonLook look, int n, bool toBackBuffer) {
  Compositor& gfx = f.Gfx;
  const ScreenState screen = f.Screens.CurrentScreen();
  if (screen == ScreenState::GalleryView) {
    if (n == 0)
      gfx.DrawImagePart({0, 0, 130, 28}, GalleryLayout.PanelRect, PanelSheet, toBackBuffer);
    else if (n >= 1 && n <= 4)
      gfx.DrawImagePart(Rect::XYWH(29 * (n - 1), 28 + 22 * static_cast<int>(look), 29, 22), Rect::XYWH(671 + 30 * (n - 1), 553, 29, 22),
                        PanelSheet, toBackBuffer);
  } else if (screen == ScreenState::Retry) {
    if (n == 1 || n == 2)
      gfx.DrawImagePart(CellRect(look, n, 81, 29, {0, 96}), GridCellRect(n - 1, RetryGrid), ButtonSheet, toBackBuffer);
    else if (n == 3)
      gfx.DrawImagePart(CellRect(look, 0, 81, 29, {0, 96}), RetryButton3, ButtonSheet, toBackBuffer);
  } else if (n >= 1 && n <= 4) {
    gfx.DrawImagePart(CellRect(look, n - 1, 125, 24, {0, 0}), GridCellRect(n - 1, TitleGrid), ButtonSheet,
                      toBackBuffer);
  } else if (n == 6) {
    const int cg = f.Play.CurrentCg;
    gfx.DrawSprite(Rect::XYWH(46 * static_cast<int>(look), 0, 46, 30), Rect::XYWH(ThumbPosition(ThumbCoordinate::X, cg), ThumbPosition(ThumbCoordinate::Y, cg), 46, 30),
                   GallerySheet, toBackBuffer);
  } else if (n == 7) {
    gfx.DrawImagePart(CellRect(look, 0, 64, 22, {0, 150}), GalleryLayout.BackRect, GallerySheet, toBackBuffer);
  }
}

bool PointerInput::InputBlocked() const { return f.Cha_Timer.Enabled() || f.Koma_Timer.Enabled(); }

void PointerInput::ImageBaMouseDown(MouseButton button, int x, int y) {
  if (button != MouseButton::Left || InputBlocked()) return;
  int32_t& pressed = f.Play.PressedButton;
  pressed = 0;
  switch (f.Screens.CurrentScreen()) {
    case ScreenState::Title:
      pressed = HitTestScreen(x, y);
      f.Menus.TitleScreen(TitleMode::Press);
      break;
    case ScreenState::Gallery:
      pressed = ThumbnailHit(x, y);
      if (pressed > 0) f.Menus.GalleryScreen(GalleryMode::ThumbnailPressed);
      if (pressed == 0) pressed = HitTestScreen(x, y);
      f.Menus.GalleryScreen(GalleryMode::PressedLook);
      break;
    case ScreenState::Match:
      f.MatchPlay.BoardClick(x, y);
      f.MatchPlay.MatchScreen(MatchScreenMode::Press);
      break;
    case ScreenState::Choice:
      pressed = HitTestScreen(x, y);
      f.Choices.ChoiceScreen(ChoiceMode::Press);
      break;
    case ScreenState::CgShow: f.Cg.EndCgShow(); break;
    case ScreenState::EndNotice: f.Sound.PlayCue(Cue::Click); break;
    case ScreenState::GalleryView:
      pressed = HitTestScreen(x, y);
      f.Menus.GalleryScreen(GalleryMode::ViewPress);
      break;
    case ScreenState::Retry:
      pressed = HitTestScreen(x, y);
      f.Menus.RetryScreen(RetryMode::Press);
      break;
    case ScreenState::MatchIntro:
      pressed = HitTestScreen(x, y);
      f.Intro.MatchIntroStep(IntroMode::Press);
      break;
    case ScreenState::Logo:
    case ScreenState::Story: break;
  }
}

// Every screen acts on the hotspot found at the press, wherever the button is released.
void PointerInput::ImageBaMouseUp(MouseButton button, int, int) {
  if (button != MouseButton::Left || InputBlocked()) return;
  switch (f.Screens.CurrentScreen()) {
    case ScreenState::Logo: return;
    case ScreenState::Title: f.Menus.TitleScreen(TitleMode::Release); break;
    case ScreenState::Gallery: f.Menus.GalleryScreen(GalleryMode::GalleryRelease); break;
    case ScreenState::Match: f.MatchPlay.MatchScreen(MatchScreenMode::Release); break;
    case ScreenState::Choice: f.Choices.ChoiceScreen(ChoiceMode::Release); break;
    case ScreenState::CgShow: break;
    case ScreenState::Story:
      if (!f.Cg.ViewedFromGallery()) f.Story.ShowTextPage(PageIndent::Full);
      break;
    case ScreenState::EndNotice: f.Menus.EndNoticeScreen(EndNoticeMode::Release); break;
    case ScreenState::GalleryView: f.Menus.GalleryScreen(GalleryMode::ViewRelease); break;
    case ScreenState::Retry: f.Menus.RetryScreen(RetryMode::Release); break;
    case ScreenState::MatchIntro: f.Intro.MatchIntroStep(IntroMode::Release); break;
  }
  f.Play.PressedButton = 0;
}

// The title's highlight follows the pointer, except while a button is held down.
void PointerInput::ImageBaMouseMove(int x, int y) {
  if (x < 1 || x > 800 || y < 1 || y > 600) return;
  if (f.Cha_Timer.Enabled() || f.Play.PressedButton > 0 || f.Screens.CurrentScreen() != ScreenState::Title) return;
  f.Menus.TitleScreen(TitleMode::Finish);
  const int n = HitTestScreen(x, y);
  if (n == 0 || ActiveButtons[n] == 0) return;
  DrawButton(ButtonLook::Lit, n, false);
}

}  // namespace tess
