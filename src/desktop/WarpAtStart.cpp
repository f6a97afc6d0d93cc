/*
 * Wraps AfterEvent so that the first event to leave the title up with Cha_Timer off queues a
 * single warp.
 */
#include "desktop/WarpAtStart.h"

#include <QTimer>
#include <memory>

#include "shell/Warp.h"
#include "shell/XP_Form.h"

namespace tess {

void WarpWhenTheTitleStands(TXP_Form& game, std::string label) {
  // Shared, so that copies of the handler agree on whether the warp is spent.
  auto pending = std::make_shared<bool>(true);
  game.AfterEvent = [&game, label = std::move(label), pending, repaint = game.AfterEvent] {
    if (repaint) repaint();
    if (!*pending || game.Screens.CurrentScreen() != ScreenState::Title || game.Cha_Timer.Enabled()) return;
    *pending = false;
    QTimer::singleShot(0, [&game, label] { game.Dispatch("--warp", [&game, &label] { WarpToScene(game, label); }); });
  };
}

}  // namespace tess
