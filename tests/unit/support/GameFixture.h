#pragma once
// A whole game on the virtual clock with a tiny archive: the usual starting point of a test.
#include <gtest/gtest.h>

#include <memory>

#include "platform/VirtualClock.h"
#include "shell/XP_Form.h"
#include "support/TestHost.h"
#include "support/TinyArchive.h"

namespace tess::test {

class GameTest : public ::testing::Test {
 protected:
  // Writes the archive and runs the form's creation; the logo transition is then under way.
  void Boot();
  // Boot, then run until the title is up and finished.
  void BootToTitle();
  // Runs the clock until no transition runs (at most `limit` ms).
  void FinishTransition(int64_t limit = 2000);
  void Wait(int64_t ms) { clock.Advance(ms); }
  void Click(int x, int y) {
    game->MouseDown(MouseButton::Left, x, y);
    game->MouseUp(MouseButton::Left, x, y);
  }
  TXP_Form& g() { return *game; }

  TinyArchive archive;
  TestHost host;
  VirtualClock clock;
  std::unique_ptr<TXP_Form> game;
};

}  // namespace tess::test
