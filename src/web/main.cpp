// The web edition's module: the game on the browser's clock, entered only through the functions
// below, which page/page.js calls. Each entry catches the clock up to the page's time (running
// the ticks due by then), delivers its event, re-arms the clock's timeout and copies what the
// event changed onto the canvas, so nothing runs between the game's ticks.
#include <emscripten.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/AtlasTextPainter.h"
#include "platform/HeapReserve.h"
#include "shell/KeyInput.h"
#include "shell/XP_Form.h"
#include "sim/GameState.h"
#include "sim/HandlerProfile.h"
#include "web/BrowserClock.h"
#include "web/BrowserHost.h"
#include "web/PageMenu.h"
#include "web/PageScreen.h"
#include "web/Rehearsal.h"

namespace {

EM_JS(void, PageSetDialogs, (const char* aboutCaption, const char* product, const char* version, const char* author,
                             const char* comments, const char* rulesCaption, const char* rules), {
  Module.page.setDialogs({
    about: { caption: UTF8ToString(aboutCaption), product: UTF8ToString(product), version: UTF8ToString(version),
             author: UTF8ToString(author), comments: UTF8ToString(comments) },
    rules: { caption: UTF8ToString(rulesCaption), text: UTF8ToString(rules) },
  });
});
EM_JS(void, PageSetBoxTitle, (const char* title), { Module.page.setBoxTitle(UTF8ToString(title)); });
EM_JS(void, PageSetCaption, (const char* caption), { Module.page.setCaption(UTF8ToString(caption)); });

// The game's texts drawn from the glyph atlas beside the archive. Without a readable atlas every
// text is an error the game reports (its one box), never a silent blank.
tess::BrowserHost::TextPainter AtlasPainter() {
  try {
    auto painter = std::make_shared<const tess::AtlasTextPainter>(tess::LoadTextAtlas("data/text.atlas"));
    return [painter](tess::Bitmap& canvas, int x, int y, const std::string& text) { painter->Paint(canvas, x, y, text); };
  } catch (const tess::GameError& error) {
    return [why = std::string(error.what())](tess::Bitmap&, int, int, const std::string&) {
      throw tess::TextAtlasError("No text can be drawn without the text atlas: " + why);
    };
  }
}

// Everything the module keeps between entries, made by tess_start in the order the desktop makes
// it (the form's creation, the two dialogs, then the first tick's timeout), once a rehearsal has
// run what a session does first.
struct WebGame {
  explicit WebGame(tess::BrowserHost::TextPainter paintText) : host(std::move(paintText)) {}
  tess::BrowserClock clock;
  tess::BrowserHost host;
  tess::TXP_Form game{host, clock.Schedule()};
  tess::PageScreen screen{game};
  std::unique_ptr<tess::PageMenu> menu;
  tess::HandlerProfile profile;
  bool closed = false;
  std::string answer;  // the last text handed to the page, alive until the next

  // One entry from the page: `event` is delivered (measured under `kind`) after the due ticks.
  template <typename Event>
  void Enter(const std::string& kind, Event event) {
    clock.CatchUp();
    if (!closed) profile.Measure(kind, event);
    clock.Arm();
    screen.ShowChanges();
  }
};

WebGame* web = nullptr;

const char* MouseKind(int kind) { return kind == 0 ? "press" : kind == 1 ? "release" : "move"; }

}  // namespace

extern "C" {

// With `virtualClock` the page's time stands still from the start and moves only by tess_advance,
// as the sim's `wait` moves it (for tests that compare the canvas with the sim's shots).
EMSCRIPTEN_KEEPALIVE void tess_start(bool virtualClock) {
  tess::ReserveHeap();
  std::filesystem::current_path(tess::BrowserHost::GameFolder);
  const tess::BrowserHost::TextPainter paintText = AtlasPainter();
  tess::Rehearse(paintText);
  web = new WebGame(paintText);
  if (virtualClock) web->clock.Freeze();
  tess::TXP_Form& game = web->game;
  web->profile.WatchTimers(game);
  web->menu = std::make_unique<tess::PageMenu>(game);
  PageSetBoxTitle(tess::ApplicationTitle);
  web->Enter("FormCreate", [&game] { game.Dispatch("FormCreate", [&game] { game.FormCreate(); }); });
  game.CreateDialogs();
  PageSetCaption(game.Caption.c_str());
  PageSetDialogs(game.AboutBox.Caption.c_str(), game.AboutBox.ProductName.c_str(), game.AboutBox.Version.c_str(),
                 game.AboutBox.AuthorLine.c_str(), game.AboutBox.Comments.c_str(), game.Mes_Form.Caption.c_str(),
                 game.Mes_Form.RulesText.c_str());
}

// The clock's timeout fell due.
EMSCRIPTEN_KEEPALIVE void tess_wake() {
  web->clock.CatchUp();
  web->clock.Arm();
  web->screen.ShowChanges();
}

// kind: 0 press, 1 release, 2 move; button: 0 left, 1 right, 2 middle; (x, y) a screen pixel.
EMSCRIPTEN_KEEPALIVE void tess_mouse(int kind, int button, int x, int y) {
  tess::TXP_Form& game = web->game;
  const auto b = static_cast<tess::MouseButton>(button);
  web->Enter(MouseKind(kind), [&] {
    if (kind == 0) game.MouseDown(b, x, y);
    else if (kind == 1) game.MouseUp(b, x, y);
    else game.MouseMove(x, y);
  });
}

// A key the game takes, by the name the sim's `key` command gives it (the page names the
// browser's key so); a name the game does not take is left alone.
EMSCRIPTEN_KEEPALIVE void tess_key(const char* name) {
  const std::optional<tess::GameKey> key = tess::GameKeyNamed(name);
  if (key) web->Enter("key", [key] { web->game.KeyDown(*key); });
}

// A key let go; only a key held down means something then (Ctrl, which skips the pages read).
EMSCRIPTEN_KEEPALIVE void tess_key_up(const char* name) {
  const std::optional<tess::GameKey> key = tess::GameKeyNamed(name);
  if (key) web->Enter("key", [key] { web->game.KeyUp(*key); });
}

// The wheel over the screen turned `steps` whole notches towards the player (negative: away).
EMSCRIPTEN_KEEPALIVE void tess_wheel(int steps) {
  web->Enter("wheel", [steps] { web->game.Wheel(steps); });
}

EMSCRIPTEN_KEEPALIVE void tess_menu(int index) {
  const auto& items = web->game.MenuItems();
  const std::string kind = index >= 0 && index < static_cast<int>(items.size()) ? "menu " + items[index]->Name : "menu";
  web->Enter(kind, [index] { web->menu->Click(index); });
}

// The game asked for its window to close: the form's close runs once, and no tick comes after.
EMSCRIPTEN_KEEPALIVE void tess_close() {
  if (web->closed) return;
  web->Enter("FormClose", [] { web->game.Dispatch("FormClose", [] { web->game.FormClose(); }); });
  web->closed = true;
  web->clock.StopForGood();
}

// The page has taken the bytes of the oldest download it was offered.
EMSCRIPTEN_KEEPALIVE void tess_download_taken() { web->host.DownloadTaken(); }

EMSCRIPTEN_KEEPALIVE void tess_advance(int ms) {
  web->clock.Advance(ms);
  web->screen.ShowChanges();
}

// The sim's `state` line and `--profile` report, for the page's tests and for measuring.
EMSCRIPTEN_KEEPALIVE const char* tess_state() {
  web->answer = tess::GameState(web->game, web->clock.Schedule().Now(), web->closed).Text();
  return web->answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tess_profile() {
  web->answer = web->profile.Report().Text();
  return web->answer.c_str();
}

}  // extern "C"
