#pragma once
// The browser's Host. The page (page/page.js, as Module.page) shows what the game asks for: its
// message, error and two dialog boxes are modal <dialog>s, its sounds play through Web Audio. A
// box opens and the call returns at once (a page cannot wait inside a handler); the box makes the
// rest of the page inert until it is dismissed, and the game's timers tick on meanwhile, as they
// do under the desktop's modal boxes. A picture the game saves is handed to the player as a
// download, which the message that follows names.
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/Host.h"

namespace tess {

class BrowserHost : public Host {
 public:
  // Where the game folder lies in the module's file system.
  static constexpr const char* GameFolder = "/game";

  using TextPainter = std::function<void(Bitmap&, int, int, const std::string&)>;
  explicit BrowserHost(TextPainter paintText);

  bool FileExists(const std::string& path) override;
  void ShowMessage(const std::string& text) override;
  void ShowModal(DialogId dialog) override;
  void CloseMainWindow() override;
  void PlaySound(const std::string& path) override;
  void TextOut(Bitmap& canvas, int x, int y, const std::string& text) override;
  int Random(int n) override;
  std::string PicturesFolder() override { return GameFolder; }
  // The player finds a saved picture among the browser's downloads, not in the module's files.
  std::string SaveFolderName(const std::string&) override { return "ブラウザのダウンロード"; }
  void ReportError(const std::string& message) override;
  void WriteFileOver(const std::string& path, std::vector<uint8_t> bytes,
                     const std::function<void(std::exception_ptr)>& done) override;
  // The page has taken the oldest download's bytes (the downloads are taken in the order offered).
  void DownloadTaken();

 private:
  TextPainter paintText_;
  std::deque<std::vector<uint8_t>> offered_;  // the bytes of the downloads not yet taken
  std::mt19937 random_;
};

}  // namespace tess
