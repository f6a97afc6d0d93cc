#pragma once
// What each event costs the player in the real window (tesserine --profile FILE). For every event
// the game takes (each timer tick under its step, "press", "release", "move", "key", "wheel", each
// menu item, "save written", "warp", "FormCreate") and each piece of the start-up's work done after
// the window came up ("CreateDialogs", "LoadTextFonts", "PrepareGlyphs", "ReserveHeap"), three
// figures:
//   - the handler's thread CPU, as the sim counts it;
//   - that plus the thread CPU of the repaint that showed what the handler drew;
//   - the wall time from Qt's delivery of the event to the end of that repaint.
// The repaint is Qt's update of the window (the posted UpdateRequest): the picture painted into
// the backing store and the backing store flushed to the X server. Several events before one
// repaint are each shown by it; an event that drew nothing ends with its handler. While a modal box
// holds the window (from WindowBlocked to WindowUnblocked) the clocks of the events it interrupted
// stand still: the box's time is the player's, and the events it lets through count for themselves.
//
// The report is the sim's profile of the handlers' thread CPU ("All", "Handlers"), with the same
// summaries of the two other figures beside it ("WithRepaint", "ToFlush") and every event in the
// order they ended ("Events": Kind, HandlerUs, RepaintUs, WallUs).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sim/Json.h"

namespace tess {

class TXP_Form;

class WindowProfile {
 public:
  // Measures nothing unless `on`: the handlers just run.
  explicit WindowProfile(bool on) : on_(on) {}

  // Runs an event's handler and measures it under `kind`.
  void Measure(const std::string& kind, const std::function<void()>& handler);
  // Every tick of the game's timers is measured from now on.
  void WatchTimers(TXP_Form& game);
  // The event being handled asked Qt to repaint the window.
  void RepaintAsked();
  // Runs Qt's repaint of the window; the events waiting for it are then shown.
  void MeasureRepaint(const std::function<void()>& repaint);
  // A modal box began or stopped holding the window.
  void Blocked();
  void Unblocked();

  // Events still waiting for a repaint count without one.
  Json Report() const;

 private:
  struct Running {
    std::string Kind;
    int64_t CpuStart, WallStart;
    int64_t CpuHeld = 0, WallHeld = 0;  // spent while a box held the window
    bool RepaintAsked = false;
  };
  struct Event {
    std::string Kind;
    int64_t HandlerNs, RepaintNs = 0;
    int64_t WallStart, WallEnd;  // the start moved on by the time a box held it
  };

  bool on_;
  std::vector<Running> running_;  // the innermost last
  std::vector<Event> waiting_;    // handled, not yet shown
  std::vector<Event> ended_;
  int64_t heldCpu_ = 0, heldWall_ = 0;  // when the box came
  size_t heldDepth_ = 0;                // the events it interrupted: running_'s first
  bool held_ = false;
};

}  // namespace tess
