#include "sim/SimHost.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>

namespace tess {

namespace {

// TESS_SIM_SEED fixes the draws that no script queued, so two runs of the same script show the
// same screens (for comparing screenshots before and after a change).
std::mt19937::result_type Seed() {
  if (const char* seed = std::getenv("TESS_SIM_SEED")) return static_cast<std::mt19937::result_type>(std::strtoul(seed, nullptr, 10));
  return std::random_device{}();
}

// A uniform draw from 0..n-1 (n > 1) computed the same on every platform, so that a seeded run
// draws the same numbers natively and in the web edition's build, whose C++ library's
// uniform_int_distribution computes differently. This is the method GCC's library uses for a
// 32-bit engine (Lemire's: the high half of draw * n, redrawn while the low half falls in the
// short first stretch), so the native sim's seeded runs draw what they always drew.
int UniformDraw(std::mt19937& random, int n) {
  const auto range = static_cast<uint32_t>(n);
  uint64_t product = uint64_t{static_cast<uint32_t>(random())} * range;
  if (static_cast<uint32_t>(product) < range) {
    const uint32_t threshold = (0u - range) % range;
    while (static_cast<uint32_t>(product) < threshold) product = uint64_t{static_cast<uint32_t>(random())} * range;
  }
  return static_cast<int>(product >> 32);
}

}  // namespace

SimHost::SimHost(PicturesFolderFinder picturesFolder, bool gameFolderTakesSaves, TextDrawer drawText)
    : random_(Seed()),
      picturesFolder_(std::move(picturesFolder)),
      gameFolderTakesSaves_(gameFolderTakesSaves),
      drawText_(std::move(drawText)) {}

std::string SimHost::PicturesFolder() { return picturesFolder_(); }

bool SimHost::GameFolderTakesSaves() { return gameFolderTakesSaves_; }

bool SimHost::FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

void SimHost::ShowMessage(const std::string& text) { events_.push_back({"Message", text}); }

bool SimHost::AskYesNo(const std::string& question) {
  events_.push_back({"Question", question});
  return true;
}

void SimHost::ShowModal(DialogId dialog) {
  events_.push_back({"Dialog", dialog == DialogId::AboutBox ? "AboutBox" : "Mes_Form"});
}

void SimHost::CloseMainWindow() { closeRequested_ = true; }

void SimHost::PlaySound(const std::string& path) { sounds_.push_back(path); }

void SimHost::TextOut(Bitmap& canvas, int x, int y, const std::string& text) { drawText_(canvas, x, y, text); }

int SimHost::Random(int n) {
  if (!draws_.empty()) {
    const int value = draws_.front();
    draws_.pop_front();
    return n > 0 ? (value % n + n) % n : 0;
  }
  return n > 1 ? UniformDraw(random_, n) : 0;
}

// Errors also go to the log at once, so a script that never asks still shows them.
void SimHost::ReportError(const std::string& message) {
  events_.push_back({"Error", message});
  std::cerr << "error: " << message << std::endl;
}

void SimHost::QueueDraws(const std::vector<int>& values) { draws_.insert(draws_.end(), values.begin(), values.end()); }

std::vector<std::string> SimHost::TakeSounds() { return std::exchange(sounds_, {}); }

std::vector<HostEvent> SimHost::TakeEvents() { return std::exchange(events_, {}); }

void SimHost::WriteFileOver(const std::string& path, std::vector<uint8_t> bytes,
                          const std::function<void(std::exception_ptr)>& done) {
  writes_.push_back({path, std::move(bytes), done});
}

void SimHost::WriteQueued(const std::function<void(const std::function<void()>& report)>& deliver) {
  while (!writes_.empty()) {
    QueuedWrite write = std::move(writes_.front());
    writes_.pop_front();
    Host::WriteFileOver(write.Path, std::move(write.Bytes),
                      [&](std::exception_ptr error) { deliver([&] { write.Done(error); }); });
  }
}

}  // namespace tess
