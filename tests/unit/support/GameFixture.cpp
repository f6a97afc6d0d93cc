/*
 * Boots a game with its archive written before the form is created, and runs transitions out by
 * stepping the virtual clock while Cha_Timer is enabled.
 */
#include "support/GameFixture.h"

namespace tess::test {

void GameTest::Boot() {
  archive.Write();
  game = std::make_unique<TXP_Form>(host, clock);
  game->FormCreate();
}

void GameTest::BootToTitle() {
  Boot();
  Wait(1500);
  FinishTransition();
  ASSERT_EQ(game->Screens.CurrentScreen(), ScreenState::Title);
}

void GameTest::FinishTransition(int64_t limit) {
  const int64_t end = clock.Now() + limit;
  while (game->Cha_Timer.Enabled() && clock.RunNext(end)) {
  }
}

}  // namespace tess::test
