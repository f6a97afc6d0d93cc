/*
 * Passes the retry screen's moments to RetryScreen and handles its three buttons, two in a grid
 * and one apart.
 */
#include "gfx/PictureCatalogue.h"
#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

void Retry::Compose() { f.Menus.RetryScreen(RetryMode::Compose); }

void Retry::Finish() { f.Menus.RetryScreen(RetryMode::Finish); }

void Retry::Press(int x, int y) {
  f.Play.PressedButton = HitTest(x, y);
  f.Menus.RetryScreen(RetryMode::Press);
}

void Retry::Release() { f.Menus.RetryScreen(RetryMode::Release); }

// Button 3 stands apart from the column of buttons 1 and 2.
int Retry::HitTest(int x, int y) const {
  const int hit = HitTestLayout(x, y, RetryGrid);
  // The grid's answer wins; button 3 is tried only when the grid reports 0.
  return hit == 0 && InRect(x, y, RetryButton3) == 1 ? 3 : hit;
}

void Retry::DrawButton(ButtonLook look, int n, bool toBackBuffer) {
  // Buttons count from 1 but grid cells from 0, so button 2 goes to cell 1.
  if (n == 1 || n == 2)
    f.Gfx.DrawImagePart(CellRect(look, n, 81, 29, {0, 96}), GridCellRect(n - 1, RetryGrid), PictureId::Buttons,
                        toBackBuffer);
  else if (n == 3)
    f.Gfx.DrawImagePart(CellRect(look, 0, 81, 29, {0, 96}), RetryButton3, PictureId::Buttons, toBackBuffer);
}

}  // namespace tess::screens
