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
  // Where saved pictures go when they are not saved beside the game, asked at each save: the
  // player's pictures folder may be refused with a message, as in the game.
  using PicturesFolderFinder = std::function<std::string()>;

  SimHost(PicturesFolderFinder picturesFolder, bool gameFolderTakesSaves, TextDrawer drawText);

  bool FileExists(const std::string& path) override;
  void ShowMessage(const std::string& text) override;
  // Recorded as a "Question" event and answered Yes.
  bool AskYesNo(const std::string& question) override;
  void ShowModal(DialogId dialog) override;
  void CloseMainWindow() override;
  void PlaySound(const std::string& path) override;
  void TextOut(Bitmap& canvas, int x, int y, const std::string& text) override;
  int Random(int n) override;
  std::string PicturesFolder() override;
  bool GameFolderTakesSaves() override;
  void ReportError(const std::string& message) override;
  // The file waits, as it does for the windowed game's writer thread, until WriteQueued.
  void WriteFileOver(const std::string& path, std::vector<uint8_t> bytes,
                   const std::function<void(std::exception_ptr)>& done) override;
  // Writes the files asked for since the last call, in order, outside any event; each write's
  // report is handed to `deliver`, to be delivered as an event of its own.
  void WriteQueued(const std::function<void(const std::function<void()>& report)>& deliver);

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
  PicturesFolderFinder picturesFolder_;
  bool gameFolderTakesSaves_;
  TextDrawer drawText_;
  bool closeRequested_ = false;
  struct QueuedWrite {
    std::string Path;
    std::vector<uint8_t> Bytes;
    std::function<void(std::exception_ptr)> Done;
  };
  std::deque<QueuedWrite> writes_;
};

}  // namespace tess
