// The menu bar a Windows window shows for the game's menu tree: captions (a '&' shown as itself,
// the menus' mnemonics), check marks, greyed and hidden items, submenus, a change rebuilding the bar once, and a command
// reaching the game's item only while it can be chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MenuItem.h"
#include "platform/Utf16.h"
#include "win32/MenuBar.h"

namespace tess {
namespace {

class MenuBarTest : public testing::Test {
 protected:
  // A plain top-level window, never shown: menu bars belong to such windows.
  MenuBarTest() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"MenuBarTest";
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(0, L"MenuBarTest", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    root_.Add(game_);
    game_.Add(start_);
    game_.Add(line_);
    game_.Add(exit_);
    root_.Add(settings_);
    settings_.Add(sound_);
    sound_.Add(on_);
    settings_.Add(hidden_);
    hidden_.SetVisible(false);
  }
  ~MenuBarTest() override { DestroyWindow(window_); }

  // Each item of a menu as "caption [checked] [greyed] [>]", a separator as "-".
  static std::vector<std::string> Items(HMENU menu) {
    std::vector<std::string> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      wchar_t text[64] = {};
      MENUITEMINFOW info{};
      info.cbSize = sizeof info;
      info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
      info.dwTypeData = text;
      info.cch = 63;
      GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
      if (info.fType & MFT_SEPARATOR) {
        items.push_back("-");
        continue;
      }
      std::string item = ToUtf8(text);
      if (info.fState & MFS_CHECKED) item += " [checked]";
      if (info.fState & MFS_GRAYED) item += " [greyed]";
      if (info.hSubMenu) item += " [>]";
      items.push_back(item);
    }
    return items;
  }
  HMENU Bar() const { return GetMenu(window_); }
  HMENU Submenu(HMENU menu, int position) const { return GetSubMenu(menu, position); }

  // Runs what was posted to the window, as its message loop would.
  void Pump(MenuBar& bar) {
    MSG message;
    while (PeekMessageW(&message, window_, 0, 0, PM_REMOVE))
      if (message.message == MenuBar::RebuildMessage) bar.Rebuild();
  }

  HWND window_;
  MenuItem root_{"XP_MainMenu", ""}, game_{"Game", "GAME"}, start_{"Start_Btn", "はじめる"}, line_{"N1", "-"},
      exit_{"Exit_Btn", "おわる"}, settings_{"Set_Btn", "設定"}, sound_{"BGM_Btn", "効果音 ON"}, on_{"ON1", "ON"},
      hidden_{"Text_Btn", "隠し"};
  std::vector<std::string> clicked_;
};

TEST_F(MenuBarTest, MirrorsTheTreeWithItsMarksAndLeavesHiddenItemsOut) {
  on_.SetChecked(true);
  exit_.SetEnabled(false);
  MenuBar bar(root_, window_, [](MenuItem&) {});
  EXPECT_EQ(Items(Bar()), (std::vector<std::string>{"&GAME [>]", "設定(&S) [>]"}));
  EXPECT_EQ(Items(Submenu(Bar(), 0)), (std::vector<std::string>{"はじめる", "-", "おわる [greyed]"}));
  EXPECT_EQ(Items(Submenu(Bar(), 1)), (std::vector<std::string>{"効果音 ON [>]"}));
  EXPECT_EQ(Items(Submenu(Submenu(Bar(), 1), 0)), (std::vector<std::string>{"ON [checked]"}));
}

TEST_F(MenuBarTest, ChangesRebuildTheBarOnceTheEventIsOver) {
  MenuBar bar(root_, window_, [](MenuItem&) {});
  start_.SetCaption("R&D");
  hidden_.SetVisible(true);
  on_.SetChecked(true);
  EXPECT_EQ(Items(Submenu(Bar(), 0))[0], "はじめる");  // not before the posted rebuild
  Pump(bar);
  EXPECT_EQ(Items(Submenu(Bar(), 0))[0], "R&&D");
  EXPECT_EQ(Items(Submenu(Bar(), 1)), (std::vector<std::string>{"効果音 ON [>]", "隠し"}));
  EXPECT_EQ(Items(Submenu(Submenu(Bar(), 1), 0)), (std::vector<std::string>{"ON [checked]"}));
}

TEST_F(MenuBarTest, ACommandReachesTheItemOnlyWhileItCanBeChosen) {
  MenuBar bar(root_, window_, [this](MenuItem& item) { clicked_.push_back(item.Name); });
  const auto idOf = [this](HMENU menu, int position) { return GetMenuItemID(menu, position); };
  const UINT exitId = idOf(Submenu(Bar(), 0), 2);
  bar.Command(idOf(Submenu(Bar(), 0), 0));
  bar.Command(exitId);
  exit_.SetEnabled(false);
  bar.Command(exitId);  // greyed since, before the rebuild came
  bar.Command(0);
  bar.Command(999);
  EXPECT_EQ(clicked_, (std::vector<std::string>{"Start_Btn", "Exit_Btn"}));
}

TEST_F(MenuBarTest, ItemsHearNothingOnceTheBarIsGone) {
  { MenuBar bar(root_, window_, [](MenuItem&) {}); }
  start_.SetCaption("later");
  MSG message;
  EXPECT_FALSE(PeekMessageW(&message, window_, MenuBar::RebuildMessage, MenuBar::RebuildMessage, PM_REMOVE));
}

}  // namespace
}  // namespace tess
