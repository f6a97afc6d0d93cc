#include "web/BrowserHost.h"

#include <emscripten.h>

#include <filesystem>
#include <utility>

namespace tess {

namespace {

EM_JS(void, PageMessage, (const char* text), { Module.page.message(UTF8ToString(text)); });
EM_JS(void, PageDialog, (const char* name), { Module.page.dialog(UTF8ToString(name)); });
EM_JS(void, PageError, (const char* text), { Module.page.error(UTF8ToString(text)); });
EM_JS(void, PageClose, (), { Module.page.close(); });
EM_JS(void, PageSound, (const char* path), { Module.page.playSound(UTF8ToString(path)); });
// The file's bytes leave the module's file system for the page, which offers them once the
// handler has ended. The page takes the bytes the file system holds, not a copy of them (a CG's
// file is megabytes): the file is removed at once, so nothing else reads or writes them.
EM_JS(void, PageDownload, (const char* path, const char* name), {
  const file = UTF8ToString(path);
  const node = FS.lookupPath(file).node;
  const bytes = node.contents ? node.contents.subarray(0, node.usedBytes) : new Uint8Array(0);
  FS.unlink(file);
  Module.page.download(UTF8ToString(name), bytes);
});

// Hands every picture the game has saved in its folder to the player as a download (the same
// bytes the desktop writes) and removes it, so the next save starts afresh.
void DownloadSavedPictures() {
  namespace fs = std::filesystem;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(BrowserHost::GameFolder, error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || !name.starts_with("kelbo_t") || !name.ends_with(".bmp")) continue;
    PageDownload(entry.path().c_str(), name.c_str());
  }
}

}  // namespace

BrowserHost::BrowserHost(TextPainter paintText) : paintText_(std::move(paintText)), random_(std::random_device{}()) {}

bool BrowserHost::FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

void BrowserHost::ShowMessage(const std::string& text) {
  DownloadSavedPictures();
  PageMessage(text.c_str());
}

void BrowserHost::ShowModal(DialogId dialog) { PageDialog(dialog == DialogId::AboutBox ? "AboutBox" : "Mes_Form"); }

void BrowserHost::CloseMainWindow() { PageClose(); }

void BrowserHost::PlaySound(const std::string& path) { PageSound(path.c_str()); }

void BrowserHost::TextOut(Bitmap& canvas, int x, int y, const std::string& text) { paintText_(canvas, x, y, text); }

int BrowserHost::Random(int n) {
  if (n <= 1) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(random_);
}

void BrowserHost::ReportError(const std::string& message) { PageError(message.c_str()); }

}  // namespace tess
