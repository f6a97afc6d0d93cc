#pragma once
// A Host for the tests: it records what the game asks of the world instead of doing it.
#include <deque>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Host.h"

namespace tess::test {

struct TextDrawn {
  const Bitmap* Canvas;
  int X, Y;
  std::string Text;
  TextStyle Style;
};

class TestHost : public Host {
 public:
  bool FileExists(const std::string& path) override;
  void ShowMessage(const std::string& text) override { Messages.push_back(text); }
  void ShowModal(DialogId dialog) override { Dialogs.push_back(dialog); }
  void CloseMainWindow() override { ++CloseRequests; }
  void PlaySound(const std::string& path) override { Sounds.push_back(path); }
  void TextOut(Bitmap& canvas, int x, int y, const std::string& text) override {
    Texts.push_back({&canvas, x, y, text, canvas.Font});
  }
  // The next queued draw modulo n; 0 when none is queued.
  int Random(int n) override;
  void ReportError(const std::string& message) override { Errors.push_back(message); }
  std::string PicturesFolder() override { return Pictures; }

  // The texts drawn on one canvas, in order.
  std::vector<TextDrawn> TextsOn(const Bitmap& canvas) const;
  void ClearRecords();

  std::vector<std::string> FileChecks, Messages, Sounds, Errors;
  std::string Pictures = "/nonexistent/Pictures/Tesserine";
  std::vector<DialogId> Dialogs;
  std::vector<TextDrawn> Texts;
  std::deque<int> Draws;
  int CloseRequests = 0;
};

}  // namespace tess::test
