/*
 * Wraps the game's AfterEvent hook so that the first event to end with the title showing and
 * Cha_Timer off posts a single warp.
 */
#include "desktop/WarpAtStart.h"

#include <QTimer>
#include <memory>

#include "desktop/WindowProfile.h"
#include "shell/Warp.h"
#include "shell/XP_Form.h"

namespace tess {

void WarpWhenTheTitleStands(TXP_Form& game, WindowProfile& profile, std::string label) {
  // Shared because copying a std::function copies its captures; each copy must see that the warp
  // is spent.
  auto pending = std::make_shared<bool>(true);
  game.AfterEvent = [&game, &profile, label = std::move(label), pending, repaint = game.AfterEvent] {
    if (repaint) repaint();
    if (!*pending || game.Screens.CurrentScreen() != ScreenState::Title || game.Cha_Timer.Enabled()) return;
    *pending = false;
    QTimer::singleShot(0, [&game, &profile, label] {
      profile.Measure("warp", [&] { game.Dispatch("--warp", [&game, &label] { WarpToScene(game, label); }); });
    });
  };
}

}  // namespace tess
