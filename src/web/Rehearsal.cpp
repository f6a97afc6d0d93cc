#include "web/Rehearsal.h"

#include "platform/VirtualClock.h"
#include "shell/Warp.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

// The browser's host with nothing shown, heard or saved: the rehearsal's boxes, sounds and errors
// are no one's, and its saved picture is made but goes nowhere.
class RehearsalHost : public BrowserHost {
 public:
  using BrowserHost::BrowserHost;
  void ShowMessage(const std::string&) override {}
  void ShowModal(DialogId) override {}
  void CloseMainWindow() override {}
  void PlaySound(const std::string&) override {}
  void ReportError(const std::string&) override {}
  void WriteFileOver(const std::string&, std::vector<uint8_t>, const std::function<void(std::exception_ptr)>& done) override {
    done(nullptr);
  }
};

}  // namespace

// What a session does first: the logo and the title, はじめる lit and pressed, the story's first
// page turned, then (the story moved on past its first CG) the gallery, that CG's view and its save.
void Rehearse(const BrowserHost::TextPainter& paintText) {
  VirtualClock clock;
  RehearsalHost host(paintText);
  TXP_Form game(host, clock);
  const auto click = [&game](int x, int y) {
    game.MouseDown(MouseButton::Left, x, y);
    game.MouseUp(MouseButton::Left, x, y);
  };
  game.Dispatch("FormCreate", [&game] { game.FormCreate(); });
  game.CreateDialogs();
  clock.Advance(2500);
  game.MouseMove(500, 205);
  click(500, 205);
  clock.Advance(1000);
  click(400, 300);
  clock.Advance(500);
  game.Dispatch("Rehearsal", [&game] { WarpToScene(game, "*maid_1"); });
  clock.Advance(1000);
  game.Click(game.ReSet_Btn);
  clock.Advance(1000);
  click(537, 280);
  clock.Advance(1000);
  click(145, 135);
  clock.Advance(1000);
  click(685, 564);
}

}  // namespace tess
