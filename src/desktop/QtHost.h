#pragma once
// The Host of the windowed game: message boxes, the two dialogs, sound, text and the random draw
// through Qt.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <random>
#include <string_view>

#include "desktop/sound/AlsaDevice.h"
#include "desktop/sound/SoundPlayer.h"
#include "platform/FileWriteWorker.h"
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
  // How a finished write's report enters the game: as an event, through the game's dispatch.
  using Dispatch = std::function<void(std::string_view source, const std::function<void()>& handler)>;
  void SetDispatch(Dispatch dispatch) { dispatch_ = std::move(dispatch); }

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
  // On the writer's thread; the report comes back to the game's thread as an event of its own.
  void WriteFileOver(const std::string& path, std::vector<uint8_t> bytes,
                   const std::function<void(std::exception_ptr)>& done) override;

 private:
  // Boxes belong to the window once it is on screen; before that they stand alone.
  QWidget* BoxParent() const;

  QPointer<QWidget> mainWindow_;
  QPointer<QDialog> aboutBox_, mesForm_;
  SoundPlayer sound_{std::make_unique<AlsaDevice>()};
  std::mt19937 random_;
  bool errorBoxOpen_ = false;
  Dispatch dispatch_;
  // The reports of finished writes are posted to the game's thread in this object's name: posts
  // that have not run when it goes are dropped. It outlives the writer, whose end waits for the
  // writes still to be made, so that quitting never cuts a save short.
  QObject writeReports_;
  FileWriteWorker writer_;
};

}  // namespace tess
