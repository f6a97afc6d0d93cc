#pragma once
// Host: the game's one door to the outside world. Each front end (the Qt window, the sim, the
// tests) implements it. Every call is made on the game's one thread, from inside an event.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace tess {

class Bitmap;

enum class DialogId { AboutBox, Mes_Form };

class Host {
 public:
  virtual ~Host() = default;

  // True when a file exists at `path` (host syntax, relative to the working directory).
  virtual bool FileExists(const std::string& path) = 0;

  // A modal message box with one OK button; returns when it has been dismissed. The game's
  // timers keep ticking while it is open, but no input reaches the game.
  virtual void ShowMessage(const std::string& text) = 0;

  // A modal question with Yes and No (same rules as ShowMessage); true for Yes. A host that
  // cannot ask answers No, so what the question guards is never done unasked.
  virtual bool AskYesNo(const std::string&) { return false; }

  // Shows one of the two dialogs modally (same rules as ShowMessage).
  virtual void ShowModal(DialogId dialog) = 0;

  // Asks for the main window to close. The front end then calls the game's FormClose once and
  // ends the program; the call may return before that happens.
  virtual void CloseMainWindow() = 0;

  // Starts playing a WAV file (host path) and returns at once. A new sound cuts off the one
  // playing. A file that cannot be played is skipped silently.
  virtual void PlaySound(const std::string& path) = 0;

  // Draws UTF-8 text with its top-left corner at (x, y) on the canvas, in the canvas's Font.
  virtual void TextOut(Bitmap& canvas, int x, int y, const std::string& text) = 0;

  // A uniform integer from 0..n-1 (n >= 1), from a generator re-seeded from the clock.
  virtual int Random(int n) = 0;

  // The folder a saved picture goes to when the game's own folder takes no files (an installed
  // game): an absolute host path, usually the player's pictures folder. It need not exist yet.
  // When there is none the game may use, it throws FileOpenError with the message to show.
  virtual std::string PicturesFolder() = 0;

  // How a message names the folder a file was saved in (a host path, absolute or relative to the
  // working directory), so that the player can find the file: by default the folder's FullPath.
  virtual std::string SaveFolderName(const std::string& folder);

  // False when the game plays from its installed folder, which is the system's whoever runs the
  // game (root may write there): a saved picture then always goes to PicturesFolder().
  virtual bool GameFolderTakesSaves() { return true; }

  // An error ended an event handler: show the message (the standard error box, one at a time).
  virtual void ReportError(const std::string& message) = 0;

  // Writes `bytes` over the file at `path` (host path) as WriteFileReplacing does (the old file
  // stays until the new one is whole), then calls `done` from inside an event with nullptr, or the
  // write's error to be raised there. A front end may write on a thread of its own and call `done`
  // in a later event; writes are then made one at a time, in the order asked for, and the program
  // does not end before they are. By default the file is written at once and `done` called before
  // the call returns.
  virtual void WriteFileOver(const std::string& path, std::vector<uint8_t> bytes,
                           const std::function<void(std::exception_ptr)>& done);
};

}  // namespace tess
