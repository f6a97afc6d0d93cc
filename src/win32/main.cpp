// The windowed game on Windows: timers, host and game object, made and started in the order the
// game expects — the main form's creation (which may already show the missing-archive box) comes
// before the window appears, then the two dialogs, then the message loop. The game folder is
// the working directory when it holds the archive, else the program's own folder.
#include "win32/WindowsApi.h"

#include <filesystem>
#include <memory>

#include "gfx/ArchiveTables.h"
#include "platform/AtlasTextPainter.h"
#include "platform/HeapReserve.h"
#include "platform/Paths.h"
#include "platform/Utf16.h"
#include "shell/XP_Form.h"
#include "win32/GameWindow.h"
#include "win32/WinHost.h"
#include "win32/WinTimers.h"

namespace {

namespace fs = std::filesystem;

// The glyph atlas the native build made beside the archive, in the game's own path syntax.
constexpr char TextAtlasFile[] = "data\\text.atlas";

fs::path ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return fs::path(path.substr(0, length)).parent_path();
    path.resize(path.size() * 2);
  }
}

void EnterGameFolder() {
  std::error_code error;
  if (fs::is_regular_file(fs::path(tess::ToUtf16(tess::HostPath(tess::ArchiveFile))), error)) return;
  fs::current_path(ProgramFolder(), error);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  tess::ReserveHeap();
  EnterGameFolder();
  std::unique_ptr<tess::AtlasTextPainter> text;
  try {
    text = std::make_unique<tess::AtlasTextPainter>(tess::LoadTextAtlas(tess::HostPath(TextAtlasFile)));
  } catch (const tess::GameError& e) {
    MessageBoxW(nullptr, tess::ToUtf16(e.what()).c_str(), tess::ToUtf16(tess::ApplicationTitle).c_str(),
                MB_OK | MB_ICONERROR);
    return 1;
  }

  tess::WinTimers timers;
  tess::WinHost host(std::move(text));
  tess::TXP_Form game(host, timers);
  host.SetGame(game);

  tess::GameWindow window(game, timers);
  host.SetMainWindow(window.Handle());
  game.AfterEvent = [&window] { window.RefreshScreen(); };

  game.Dispatch("FormCreate", [&game] { game.FormCreate(); });
  game.CreateDialogs();
  window.Present();

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
