#pragma once
// A Host that does nothing and always draws 0, for the benchmarks: they measure the game's own
// work, and the computer answers the same way every time.
#include <filesystem>
#include <string>

#include "platform/Host.h"

namespace tess {

class SilentHost : public Host {
 public:
  bool FileExists(const std::string& path) override { return std::filesystem::exists(path); }
  void ShowMessage(const std::string&) override {}
  void ShowModal(DialogId) override {}
  void CloseMainWindow() override {}
  void PlaySound(const std::string&) override {}
  void TextOut(Bitmap&, int, int, const std::string&) override {}
  int Random(int) override { return 0; }
  std::string PicturesFolder() override { return std::filesystem::temp_directory_path().string(); }
  void ReportError(const std::string&) override {}
};

}  // namespace tess
