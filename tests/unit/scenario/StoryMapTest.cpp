/*
 * Runs MapStory over the four-stage script and checks what the map holds for it: the play state on
 * arrival at chosen scenes, and where chosen pages start and are drawn. Lines turns the script's
 * strings into the list MapStory reads, and Arrival builds the state a scene is expected to keep.
 */
#include "scenario/StoryMap.h"

#include <gtest/gtest.h>

#include "platform/StringList.h"
#include "support/FourStageScript.h"

namespace tess::test {
namespace {

StringList Lines(const std::vector<std::string>& script) {
  StringList lines;
  for (const std::string& line : script) lines.Add(line);
  return lines;
}

StoryState Arrival(int32_t scene, int32_t stage, int labelKind, int matchResult, std::initializer_list<int> cgs) {
  StoryState s;
  s.SceneNumber = scene;
  s.Stage = stage;
  s.LabelKind = static_cast<LabelKind>(labelKind);
  s.MatchResult = static_cast<MatchResult>(matchResult);
  // Continuing follows from the stage alone: of the cases below only "*op", at stage 1, expects
  // false.
  s.CanContinue = stage > 1;
  for (const int p : cgs) s.CgUnlocked[p] = true;
  return s;
}

// The state recorded is that of the way through the fewest scenes: "*maid_2" is reached from
// "*maid_1_b" (no CG of its own) before the choice's scenes after "*maid_1" (which shows CG 2).
TEST(StoryMap, EachSceneKeepsTheStateOfTheShortestWayToIt) {
  const StoryMap story = MapStory(Lines(FourStageScript));
  struct Case {
    const char* label;
    StoryState state;
  };
  const Case cases[] = {
      {"*op", Arrival(0, 1, 0, 0, {})},
      {"*maid_1_b", Arrival(1, 2, 0, 2, {1})},
      {"*maid_com_2", Arrival(2, 2, 2, 1, {1, 2})},
      {"*maid_change_1", Arrival(1, 2, 3, 1, {1, 2})},
      {"*maid_2", Arrival(2, 3, 0, 1, {1})},
      {"*maid_3_b", Arrival(3, 4, 0, 2, {1, 3})},
      {"*end_1", Arrival(1, 5, 4, 1, {1, 3})},
  };
  for (const Case& c : cases) {
    const StoryScene* scene = story.Find(c.label);
    // A missing label ends the whole test here, as the next line reads through the pointer.
    ASSERT_NE(scene, nullptr) << c.label;
    EXPECT_EQ(scene->State, c.state) << c.label;
  }
  EXPECT_EQ(story.Find("*sel_1"), nullptr) << "the introduction's blocks are no scenes";
  EXPECT_EQ(story.Faults.size(), 0u);
}

TEST(StoryMap, APageBesideAFaceIsDrawnFromTwoHundred) {
  const StoryMap story = MapStory(Lines(FourStageScript));
  auto pageAt = [&](int32_t line) {
    for (const StoryPage& page : story.Pages)
      if (page.FirstLine == line) return page;
    // Where no page starts, the line count of 0 fails the count checks below without reading a
    // page that isn't there.
    return StoryPage{-1, 0, 0};
  };
  // Lines count from 0, so 21 is the script's 22nd line.
  EXPECT_EQ(pageAt(21).X, PlainPageX);
  EXPECT_EQ(pageAt(21).LineCount, 1) << "the page break ends it";
  EXPECT_EQ(pageAt(25).X, FacePageX);
  EXPECT_EQ(pageAt(27).X, PlainPageX) << "after the portrait's wipe the next page is plain again";
  EXPECT_EQ(pageAt(27).LineCount, 2);
}

}  // namespace
}  // namespace tess::test
