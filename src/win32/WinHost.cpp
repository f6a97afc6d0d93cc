#include "win32/WinHost.h"

#include <shlobj.h>

#include <iostream>

#include "platform/Utf16.h"
#include "shell/XP_Form.h"
#include "win32/Dialogs.h"

namespace tess {

WinHost::WinHost(std::unique_ptr<AtlasTextPainter> text) : text_(std::move(text)), random_(std::random_device{}()) {}

HWND WinHost::BoxOwner() const { return mainWindow_ && IsWindowVisible(mainWindow_) ? mainWindow_ : nullptr; }

bool WinHost::FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(ToUtf16(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Boxes carry the application's title, as they always have.
void WinHost::ShowMessage(const std::string& text) {
  MessageBoxW(BoxOwner(), ToUtf16(text).c_str(), ToUtf16(ApplicationTitle).c_str(), MB_OK);
}

void WinHost::ShowModal(DialogId dialog) {
  if (!game_) return;
  if (dialog == DialogId::AboutBox)
    ShowAboutDialog(game_->AboutBox, BoxOwner());
  else
    ShowRulesDialog(game_->Mes_Form, BoxOwner());
}

void WinHost::CloseMainWindow() {
  if (mainWindow_) PostMessageW(mainWindow_, WM_CLOSE, 0, 0);
}

// An asynchronous PlaySoundW stops the sound playing before it starts the new one, as the game's
// rule asks; a file it cannot play is skipped without the system's default sound.
void WinHost::PlaySound(const std::string& path) {
  PlaySoundW(ToUtf16(path).c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}

void WinHost::TextOut(Bitmap& canvas, int x, int y, const std::string& text) { text_->Paint(canvas, x, y, text); }

int WinHost::Random(int n) {
  if (n <= 1) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(random_);
}

std::string WinHost::PicturesFolder() {
  PWSTR folder = nullptr;
  std::string path;
  if (SHGetKnownFolderPath(FOLDERID_Pictures, KF_FLAG_CREATE, nullptr, &folder) == S_OK) path = ToUtf8(folder);
  CoTaskMemFree(folder);
  return path.empty() ? std::string() : path + "\\Tesserine";
}

// Errors may come on every tick while a box is open (its modal loop keeps the timers running);
// those go to the log rather than stacking boxes.
void WinHost::ReportError(const std::string& message) {
  if (errorBoxOpen_) {
    std::cerr << message << std::endl;
    return;
  }
  errorBoxOpen_ = true;
  MessageBoxW(BoxOwner(), ToUtf16(message).c_str(), ToUtf16(ApplicationTitle).c_str(), MB_OK | MB_ICONERROR);
  errorBoxOpen_ = false;
}

}  // namespace tess
