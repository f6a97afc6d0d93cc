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
// The page offers the bytes once the handler has ended, reading them where they lie in the
// module's memory (a copy made here, megabytes of the page's memory, cost the handler a garbage
// collection), and then says they were taken.
EM_JS(void, PageDownload, (const char* name, const uint8_t* bytes, size_t size), {
  Module.page.download(UTF8ToString(name), bytes, size);
});

}  // namespace

BrowserHost::BrowserHost(TextPainter paintText) : paintText_(std::move(paintText)), random_(std::random_device{}()) {}

bool BrowserHost::FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

void BrowserHost::ShowMessage(const std::string& text) { PageMessage(text.c_str()); }

// No file is written: the bytes go to the player's downloads, under the file's name, at once.
void BrowserHost::WriteFileOver(const std::string& path, std::vector<uint8_t> bytes,
                                const std::function<void(std::exception_ptr)>& done) {
  const std::string name = path.substr(path.find_last_of('/') + 1);
  const std::vector<uint8_t>& offered = offered_.emplace_back(std::move(bytes));
  PageDownload(name.c_str(), offered.data(), offered.size());
  done(nullptr);
}

void BrowserHost::DownloadTaken() {
  if (!offered_.empty()) offered_.pop_front();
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
