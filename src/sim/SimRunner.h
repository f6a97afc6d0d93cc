#pragma once
// The sim's command language: one command a line, '#' starts a comment. Each command runs to its
// end and its output is flushed before the next line is read, so another program can drive the
// game a line at a time.
//
//   wait MS                 advance the clock, running every tick that falls due
//   until SCREEN [MS]       advance until SCREEN is current and no transition runs (20000 ms)
//   pages SCREEN [MS]       the same, clicking the story's pages on whenever they wait
//                           (every MS from 0 to 10^9)
//   down|up|click|move X Y  the left button on the screen picture; rdown|rup the right one
//   menu NAME               click a menu item by component name (a hidden one too)
//   warp LABEL              a new game at the scene LABEL, as the way there through the story leaves it
//   draw N ...              values for the next random draws
//   shot FILE, buffer FILE  the screen / BackBuffer as PNG
//   state                   the game's state as one line of JSON
//   expect KEY VALUE        a state field (dotted path) must have that value
//   sounds, messages        what was played / shown since the last time
//
// With --profile FILE, the thread CPU time of every handler is written to FILE as JSON at the end
// (see HandlerProfile.h).
//
// Once the game has closed its window, no further event reaches it and the clock stands still;
// the other commands still work.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "shell/ScreenState.h"

namespace tess {

class Bitmap;
class TXP_Form;
class VirtualClock;
class SimHost;
class HandlerProfile;

class SimRunner {
 public:
  // How this sim writes a picture as a PNG file; false when it could not.
  using PictureWriter = std::function<bool(const Bitmap& picture, const std::string& file)>;

  // With a profile, every mouse event and menu click is measured in it.
  SimRunner(TXP_Form& game, VirtualClock& clock, SimHost& host, std::ostream& out, PictureWriter writePicture,
            HandlerProfile* profile = nullptr);

  void Run(std::istream& commands);
  // True when an expect or until failed, or a line could not be run.
  bool Failed() const { return failed_; }

 private:
  struct Command {
    std::vector<std::string> words;  // the command name first
    std::string rest;                // the text after the first argument, for expect's value
  };
  using Handler = void (SimRunner::*)(const Command&);

  void Execute(const Command& command);
  void Wait(const Command& command);
  void Until(const Command& command);
  void Pages(const Command& command);
  void RunUntilScreen(const Command& command, bool turnPages);
  void Mouse(const Command& command);
  void Menu(const Command& command);
  void Set(const Command& command);
  void Warp(const Command& command);
  void Draw(const Command& command);
  void Shot(const Command& command);
  void Buffer(const Command& command);
  void State(const Command& command);
  void Expect(const Command& command);
  void Sounds(const Command& command);
  void Messages(const Command& command);

  // Hands one event (`what` the script asked for, `kind` its handler) to the game, then carries
  // out a close it asked for.
  void Deliver(const std::string& what, const std::string& kind, const std::function<void()>& event);
  void CloseIfRequested();
  void RunTicksUntil(int64_t end);
  bool ScreenReached(ScreenState screen) const;
  void Fail(const std::string& message);
  void Print(const std::string& line);
  void WritePicture(const Bitmap& picture, const std::string& file);

  TXP_Form& game_;
  VirtualClock& clock_;
  SimHost& host_;
  std::ostream& out_;
  PictureWriter writePicture_;
  HandlerProfile* profile_;
  std::map<std::string, Handler> handlers_;
  bool closed_ = false;
  bool failed_ = false;
};

}  // namespace tess
