#pragma once
// The CG pictures: shown full screen by the story and the gallery (scrolling where the CgTable
// gives steps), and saved as BMP files. Also the scroll speed setting.
#include <cstdint>
#include <string>

#include "gfx/ArchiveTables.h"
#include "gfx/Settings.h"
#include "gfx/Surfaces.h"
#include "platform/Bitmap.h"

namespace tess {

class Archive;
class Host;
class Timer;

// What a CG show tells the screen machine, which decides where the player goes next.
class CgShowEvents {
 public:
  // The show has ended with its last picture on BackBuffer; `scrolled` when the CG scrolled (one
  // that does not scroll ends as soon as it is shown).
  virtual void CgShowEnded(bool scrolled) = 0;

 protected:
  ~CgShowEvents() = default;
};

enum class CgTarget : int32_t { ImageCG = 1, BackBuffer = 2 };

class CgPresentation {
 public:
  // `entries` is the CG table and `current` the position of the CG shown or viewed (0 for none).
  CgPresentation(Host& host, const Surfaces& surfaces, Archive& files, Timer& cgTimer,
                 const std::array<CgEntry, CgCount + 1>& entries, const uint8_t& current, CgShowEvents& events)
      : host_(host), surfaces_(surfaces), files_(files), timer_(cgTimer), entries_(entries), current_(current),
        events_(events) {}

  // The entry of the current CG position; nothing when no CG is current.
  const CgEntry* CurrentEntry() const;

  // True while a CG shown from the gallery view owns the screens it passes through: its show, and
  // the Story screen the show ends on, which then goes back to the gallery view.
  bool ViewedFromGallery() const { return viewedFromGallery_; }
  void SetViewedFromGallery(bool viewed) { viewedFromGallery_ = viewed; }

  int32_t CgScrollX = 0, CgScrollY = 0;

  // CG number n drawn at (0, 0) of the target; ImageCG takes the picture's size first.
  void LoadCgPicture(int n, CgTarget target);
  void ShowCg();
  void CG_TimerTimer();
  void EndCgShow();
  void ExportCg();
  // Writes CG number n as `name` in `folder` ("." for the game folder) and says so once written.
  void WriteCgFile(int n, const std::string& folder, const std::string& name);
  // The scroll's pace for a speed setting; false, and nothing changed, for a value that is no
  // speed.
  bool SetCgSpeed(CgScrollSpeed speed);

 private:
  Host& host_;
  const Surfaces& surfaces_;
  Archive& files_;
  Timer& timer_;
  const std::array<CgEntry, CgCount + 1>& entries_;
  const uint8_t& current_;
  CgShowEvents& events_;
  bool viewedFromGallery_ = false;
  Bitmap picture_;  // a whole CG read to be drawn on BackBuffer; its memory is reused
};

// The completion message's first lines, and the whole message shown after a CG file has been
// written, naming the folder (as the player finds it; the middle of a very long name left out) and
// the file.
std::string CgExportMessage();
std::string CgSavedMessage(const std::string& folderName, const std::string& fileName);

}  // namespace tess
