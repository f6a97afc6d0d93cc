#pragma once
// The sim's Host: nothing is shown or heard. Message boxes, dialogs, errors and sounds are
// recorded for the script to print, modal calls return at once, random draws can be fixed in
// advance, and closing the window is remembered for the runner to carry out.
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/Host.h"

namespace tess {

struct HostEvent {
  std::string Kind;  // "Message", "Dialog" or "Error"
  std::string Text;
};

class SimHost : public Host {
 public:
  // How this sim draws text: with Qt, or from the glyph atlas.
  using TextDrawer = std::function<void(Bitmap& canvas, int x, int y, const std::string& text)>;

  // `picturesFolder` is where saved pictures go when the game folder takes no files.
  SimHost(std::string picturesFolder, TextDrawer drawText);

  bool FileExists(const std::string& path) override;
  void ShowMessage(const std::string& text) override;
  void ShowModal(DialogId dialog) override;
  void CloseMainWindow() override;
  void PlaySound(const std::string& path) override;
  void TextOut(Bitmap& canvas, int x, int y, const std::string& text) override;
  int Random(int n) override;
  std::string PicturesFolder() override { return picturesFolder_; }
  void ReportError(const std::string& message) override;

  // Values the next draws take (each modulo the draw's range), before any random ones.
  void QueueDraws(const std::vector<int>& values);

  // What happened since the last call, in order.
  std::vector<std::string> TakeSounds();
  std::vector<HostEvent> TakeEvents();

  bool CloseRequested() const { return closeRequested_; }

 private:
  std::vector<std::string> sounds_;
  std::vector<HostEvent> events_;
  std::deque<int> draws_;
  std::mt19937 random_;
  std::string picturesFolder_;
  TextDrawer drawText_;
  bool closeRequested_ = false;
};

}  // namespace tess
