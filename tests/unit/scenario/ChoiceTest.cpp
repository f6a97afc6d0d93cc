#include "scenario/Choice.h"

#include <gtest/gtest.h>

#include "scenario/StoryFixture.h"

namespace tess::test {
namespace {

// Rows of the three options, for the pointer.
constexpr int OptionY[] = {0, 525, 545, 565};

// A scene 4 whose page leads to a choice with the given block, and the scenes it can lead to.
std::string ChoiceScript(const std::string& block) {
  return "*maid_4\nbg=room\n一\n二\nchoice=\n" + block +
         "*maid_com_7\nbg=garden\n七の話\n＜\n"
         "*maid_com_8\nbg=garden\n八の話\n＜\n"
         "*maid_change_1\nbg=garden\n交代\n＜\n";
}

class ChoiceTest : public StoryTest {
 protected:
  // Starts at scene 4 and clicks through its page to the choice.
  void OpenChoice(const std::string& block, uint8_t character = 1) {
    BeginStory(ChoiceScript(block));
    g().Play.SceneNumber = 4;
    g().Play.Character = character;
    FinishTransition();
    TakePage();
    ClickOn();
  }
  void Choose(int option, int releaseX = 300) {
    g().MouseDown(MouseButton::Left, 300, OptionY[option]);
    g().MouseUp(MouseButton::Left, releaseX, OptionY[option]);
  }
};

// Marks on the screen where the page before left its text and prompt, across the text window.
constexpr std::pair<int, int> Marks[] = {{20, 590}, {150, 520}, {210, 545}, {399, 579}, {600, 530}, {780, 575}};

TEST_F(ChoiceTest, OpeningDrawsThePresentOptionsInAFreshlyDarkenedTextWindow) {
  BeginStory(ChoiceScript("はい\n\n別の人\n7\n8\n1\n"));
  g().Play.SceneNumber = 4;
  FinishTransition();
  TakePage();
  for (auto [x, y] : Marks) g().ImageBa.SetPixel(x, y, 0x123456);
  g().Play.LabelKind = LabelKind::SecondOption;
  ClickOn();

  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Choice);
  EXPECT_FALSE(g().Cha_Timer.Enabled()) << "the choice has no transition";
  EXPECT_FALSE(g().Text_Timer.Enabled()) << "the prompt stops";
  EXPECT_EQ(g().Play.LabelKind, LabelKind::Scene);
  EXPECT_EQ(g().Play.ScriptCursor, LineIndex("はい"));
  EXPECT_EQ((std::array<uint8_t, 5>{0, 1, 0, 1, 0}), g().Input.ActiveButtons);
  EXPECT_EQ(TakePage(), (std::vector<Placed>{{200, 520, "はい"}, {200, 560, "別の人"}}));
  for (auto [x, y] : Marks)
    EXPECT_EQ(Screen(x, y), Shaded(PictureColour(12))) << "the whole window is darkened afresh at " << x << ", " << y;
  EXPECT_EQ(Screen(400, 499), PictureColour(12)) << "nothing above the window";
}

// The question asked beside her face is the page right before the options: the face stays, the
// rest of the window is darkened afresh.
TEST_F(ChoiceTest, AFaceBesideTheQuestionStaysBesideTheOptions) {
  BeginStory("*maid_4\nbg=room\n一\nface=smile\nどうします？\nchoice=\nはい\nいいえ\n\n7\n8\n1\n");
  g().Play.SceneNumber = 4;
  FinishTransition();
  TakePage();
  ClickOn();
  ASSERT_EQ(TakePage(), PageAt(200, {"どうします？"}));
  for (auto [x, y] : Marks) g().ImageBa.SetPixel(x, y, 0x123456);
  ClickOn();

  ASSERT_EQ(g().Screens.CurrentScreen(), ScreenState::Choice);
  EXPECT_EQ(Screen(20, 590), 0x123456) << "the face panel is left as it was";
  EXPECT_EQ(Screen(150, 520), 0x123456);
  for (auto [x, y] : {std::pair{210, 545}, {399, 579}, {600, 530}, {780, 575}, {200, 500}})
    EXPECT_EQ(Screen(x, y), Shaded(PictureColour(12))) << x << ", " << y;
}

// After a wipe no face is on screen any more, even if the page before the wipe had one.
TEST_F(ChoiceTest, AWipeAfterAFacePageDarkensTheWholeWindow) {
  BeginStory("*maid_4\nbg=room\n一\nface=smile\nどうします？\nbg=keep\nchoice=\nはい\nいいえ\n\n7\n8\n1\n");
  g().Play.SceneNumber = 4;
  FinishTransition();
  ClickOn();
  ClickOn();
  FinishTransition();
  ASSERT_EQ(g().Screens.CurrentScreen(), ScreenState::Choice);
  EXPECT_EQ(Screen(20, 590), Shaded(PictureColour(12)));
}

TEST_F(ChoiceTest, ASecondChoiceStartsWithNoLiveOptionOfTheFirst) {
  OpenChoice("はい\n\n別の人\n7\n8\n1\n");
  g().Input.ActiveButtons[2] = 1;  // as if an earlier screen had left hotspot 2 live
  g().Screens.ChoiceReached();
  EXPECT_EQ((std::array<uint8_t, 5>{0, 1, 0, 1, 0}), g().Input.ActiveButtons);
}

TEST_F(ChoiceTest, AnAbsentOptionCannotBePressed) {
  OpenChoice("はい\n\n別の人\n7\n8\n1\n");
  host.ClearRecords();
  Choose(2);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Choice);
  EXPECT_TRUE(host.Sounds.empty());
  EXPECT_TRUE(host.Texts.empty());
  EXPECT_EQ(g().Input.PressedButton, 0);
}

TEST_F(ChoiceTest, WithEveryOptionEmptyNoClickLeavesTheScreen) {
  OpenChoice("\n\n\n7\n8\n1\n");
  EXPECT_EQ((std::array<uint8_t, 5>{}), g().Input.ActiveButtons);
  for (int option = 1; option <= 3; ++option) Choose(option);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Choice);
  EXPECT_FALSE(g().Cha_Timer.Enabled());
}

TEST_F(ChoiceTest, PressingRedrawsTheOptionGreyOnItsOwnCleanRowWithACue) {
  OpenChoice("はい\nいいえ\n別の人\n7\n8\n1\n");
  host.ClearRecords();
  // White edges of the option as first drawn, and the rows around it.
  for (auto [x, y] : {std::pair{201, 541}, {700, 559}, {300, 539}, {300, 560}}) g().ImageBa.SetPixel(x, y, White);
  g().MouseDown(MouseButton::Left, 300, OptionY[2]);
  EXPECT_EQ(host.Sounds, std::vector<std::string>{"data/wav/h_1.wav"});
  ASSERT_EQ(host.Texts.size(), 1u);
  EXPECT_EQ(host.Texts[0].Text, "いいえ");
  EXPECT_EQ(host.Texts[0].Y, 540);
  EXPECT_EQ(host.Texts[0].Style.Colour, MiddleGrey);
  EXPECT_FALSE(host.Texts[0].Style.Opaque);
  EXPECT_EQ(Screen(201, 541), Shaded(PictureColour(12)));
  EXPECT_EQ(Screen(700, 559), Shaded(PictureColour(12)));
  EXPECT_EQ(Screen(300, 539), White) << "the row above is left alone";
  EXPECT_EQ(Screen(300, 560), White) << "the row below is left alone";
}

struct Release {
  int option;
  uint8_t characterBefore;
  const char* option3Number;
  int32_t scene;
  uint8_t character;
  const char* page;
};

class ChoiceReleaseTest : public ChoiceTest, public ::testing::WithParamInterface<Release> {};

// Released away from the options, the pressed option is still the one chosen.
TEST_P(ChoiceReleaseTest, LeadsToTheOptionsScene) {
  const Release& r = GetParam();
  OpenChoice(std::string("はい\nいいえ\n別の人\n7\n8\n") + r.option3Number + "\n", r.characterBefore);
  Choose(r.option, 700);
  EXPECT_EQ(g().Play.LabelKind, OptionLabel(r.option));
  EXPECT_EQ(g().Play.ScriptCursor, 0);
  EXPECT_EQ(g().Play.SceneNumber, r.scene);
  EXPECT_EQ(g().Play.Character, r.character);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Story);
  TakePage();
  FinishTransition();
  EXPECT_EQ(TakePage(), PageAt(100, {r.page}));
  EXPECT_EQ(g().Play.LabelKind, OptionLabel(r.option)) << "until the next match or choice";
}

INSTANTIATE_TEST_SUITE_P(
    Options, ChoiceReleaseTest,
    ::testing::Values(Release{1, 1, "1", 7, 1, "七の話"}, Release{2, 1, "1", 8, 1, "八の話"},
                      // The same character: nothing changes but the label kind.
                      Release{3, 1, "1", 4, 1, "交代"},
                      // A character without a story is refused, as if the same one were chosen.
                      Release{3, 1, "2", 4, 1, "交代"}, Release{3, 1, "0", 4, 1, "交代"},
                      Release{3, 1, "257", 4, 1, "交代"},
                      // Another character with a story: it takes over from its scene 1.
                      Release{3, 0, "1", 1, 1, "交代"}));

// The option pressed is refused, and with it the whole choice: no option reacts any more.
TEST_F(ChoiceTest, ABadNumberLineStopsTheChoice) {
  OpenChoice("はい\nいいえ\n別の人\nseven\n8\n1\n");
  Choose(1);
  ASSERT_EQ(host.Errors.size(), 1u);
  EXPECT_NE(host.Errors[0].find("「seven」が数値ではない"), std::string::npos) << host.Errors[0];
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Choice);
  EXPECT_EQ(g().Play.ScriptCursor, LineIndex("はい"));
  EXPECT_EQ(g().Play.SceneNumber, 4);
  Choose(2);
  Choose(1);
  EXPECT_EQ(host.Errors.size(), 1u);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Choice);
}

TEST_F(ChoiceTest, ABlockCutShortByTheScriptsEndIsRefused) {
  BeginStory("*op\nbg=room\n一\nchoice=\nはい\nいいえ");
  FinishTransition();
  TakePage();
  ClickOn();
  ASSERT_EQ(host.Errors.size(), 1u);
  EXPECT_NE(host.Errors[0].find("途中のまま終わっている"), std::string::npos) << host.Errors[0];
  EXPECT_EQ(TakePage(), (std::vector<Placed>{{200, 520, "はい"}, {200, 540, "いいえ"}}));
  Choose(1);
  EXPECT_EQ(host.Errors.size(), 1u);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Choice);
}

}  // namespace
}  // namespace tess::test
