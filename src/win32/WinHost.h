#pragma once
// The game's Host on Windows: message boxes, the two dialogs, sounds through PlaySoundW, text from
// the glyph atlas, and the pictures folder from the shell.
#include "win32/WindowsApi.h"

#include <memory>
#include <random>

#include "platform/AtlasTextPainter.h"
#include "platform/Host.h"

namespace tess {

class TXP_Form;

class WinHost : public Host {
 public:
  explicit WinHost(std::unique_ptr<AtlasTextPainter> text);

  // The window boxes and dialogs are owned by (and modal to), once it is shown.
  void SetMainWindow(HWND window) { mainWindow_ = window; }
  void SetGame(TXP_Form& game) { game_ = &game; }

  bool FileExists(const std::string& path) override;
  void ShowMessage(const std::string& text) override;
  void ShowModal(DialogId dialog) override;
  void CloseMainWindow() override;
  void PlaySound(const std::string& path) override;
  void TextOut(Bitmap& canvas, int x, int y, const std::string& text) override;
  int Random(int n) override;
  std::string PicturesFolder() override;
  void ReportError(const std::string& message) override;

 private:
  HWND BoxOwner() const;

  std::unique_ptr<AtlasTextPainter> text_;
  std::mt19937 random_;
  HWND mainWindow_ = nullptr;
  TXP_Form* game_ = nullptr;
  bool errorBoxOpen_ = false;
};

}  // namespace tess
