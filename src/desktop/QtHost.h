#pragma once
// The Host of the windowed game: message boxes, the two dialogs, sound, text and the random draw
// through Qt.
#include <QPointer>
#include <memory>
#include <random>

#include "desktop/sound/AlsaDevice.h"
#include "desktop/sound/SoundPlayer.h"
#include "platform/Host.h"

class QDialog;
class QWidget;

namespace tess {

class QtHost : public Host {
 public:
  QtHost();

  // The window the game runs in and the dialogs it opens, once they exist.
  void SetMainWindow(QWidget* window) { mainWindow_ = window; }
  void SetDialogs(QDialog* aboutBox, QDialog* mesForm);

  bool FileExists(const std::string& path) override;
  void ShowMessage(const std::string& text) override;
  bool AskYesNo(const std::string& question) override;
  void ShowModal(DialogId dialog) override;
  void CloseMainWindow() override;
  void PlaySound(const std::string& path) override;
  void TextOut(Bitmap& canvas, int x, int y, const std::string& text) override;
  int Random(int n) override;
  std::string PicturesFolder() override;
  bool GameFolderTakesSaves() override;
  void ReportError(const std::string& message) override;

 private:
  // Boxes belong to the window once it is on screen; before that they stand alone.
  QWidget* BoxParent() const;

  QPointer<QWidget> mainWindow_;
  QPointer<QDialog> aboutBox_, mesForm_;
  SoundPlayer sound_{std::make_unique<AlsaDevice>()};
  std::mt19937 random_;
  bool errorBoxOpen_ = false;
};

}  // namespace tess
