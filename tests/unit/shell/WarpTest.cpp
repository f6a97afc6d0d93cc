/*
 * Checks WarpToScene, which starts a new game at a chosen label of the four-stage script with the
 * progress a player would have on arriving there. The warp sets the state and begins a screen
 * change; the label's first lines are run by the time FinishTransition returns.
 */
#include "shell/Warp.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "support/FourStageScript.h"
#include "support/GameFixture.h"

namespace tess::test {
namespace {

class WarpTest : public GameTest {
 protected:
  void SetUp() override {
    std::string script;
    for (const std::string& line : FourStageScript) script += line + "\n";
    archive.SetScript(script);
    BootToTitle();
  }
};

// "*maid_3" (line 71) opens with a background, then a face and its page (line 74) beside it.
TEST_F(WarpTest, StartsANewGameAtTheSceneWithTheStateOfTheWayThere) {
  g().Progress.CgUnlocked[5] = 1;  // from an earlier game: the warp unlocks exactly the way's CGs
  // The script spells this label in small letters, so the lookup has to ignore case.
  WarpToScene(g(), "*Maid_3");
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Story);
  FinishTransition();
  EXPECT_EQ(g().Play.SceneNumber, 3);
  EXPECT_EQ(g().Play.LabelKind, LabelKind::Scene);
  EXPECT_EQ(g().Play.Character, 1);
  EXPECT_EQ(g().Match.Stage, 4);
  EXPECT_EQ(g().Match.MatchResult, MatchResult::WonClearly);
  EXPECT_EQ(g().Progress.CgUnlocked, (std::array<int32_t, 6>{0, 1, 0, 1, 0, 0}));
  EXPECT_EQ(g().Progress.CanContinue, 1);
  EXPECT_EQ(g().Play.ScriptCursor, 74) << "the scene's first page is up";
}

TEST_F(WarpTest, AnEndingStartsAsItsJumpWouldStartIt) {
  WarpToScene(g(), "*end_1");
  FinishTransition();
  EXPECT_EQ(g().Play.CurrentCg, 4) << "the ending's first line, a CG, has been shown";
  EXPECT_EQ(g().Play.LabelKind, LabelKind::Ending);
  EXPECT_EQ(g().Progress.CgUnlocked[4], 1);
}

TEST_F(WarpTest, RefusesWhatNoGameCouldStartAt) {
  for (const char* label : {"*maid_9", "*sel_1", ""})
    EXPECT_THROW(WarpToScene(g(), label), GameError) << label;
  g().Screens.SetScreen(ScreenState::Gallery);
  // "*op" exists in the script, so the refusal can come only from the running transition.
  EXPECT_THROW(WarpToScene(g(), "*op"), GameError) << "during a screen change";
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Gallery);
}

}  // namespace
}  // namespace tess::test
