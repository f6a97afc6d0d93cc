/*
 * Plays short scripts through the game form and checks both what reaches the screen and which play
 * state is stored. A typical test gives its scenes to StartStory, which runs them as far as they
 * go without a click, and then moves on with ClickOn, FinishTransition or Wait. TakePage returns
 * the texts drawn since it was last called, so tests call it once just to drop an earlier page.
 * Screen reads the visible picture and Back reads BackBuffer, which lets a test tell a picture
 * that has been composed from one that has been shown.
 */
#include "scenario/Interpreter.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "gfx/ArchiveTables.h"
#include "scenario/StoryFixture.h"

namespace tess::test {
namespace {

using InterpreterTest = StoryTest;

// The cursor rests on the line the next click will run. 一二三 fills a page and swallows the ＜ after
// it; 四五 and 六 end early at theirs. The second ＜ in a row then opens a page as plain text and
// counts as one of its three lines, with 七 and 八, which leaves 九 alone before bg=garden.
TEST_F(InterpreterTest, PagesEndAfterThreeLinesAtAPageBreakOrBeforeACommand) {
  StartStory(
      "*op\nbg=room\n一\n二\n三\n＜\n四\n五\n＜\n六\n＜\n＜\n七\n八\n九\nbg=garden\n十\n＜\n");
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Story);
  EXPECT_EQ(TakePage(), PageAt(100, {"一", "二", "三"}));
  EXPECT_EQ(g().Play.ScriptCursor, LineIndex("四")) << "the page break after a full page is consumed";
  ClickOn();
  EXPECT_EQ(TakePage(), PageAt(100, {"四", "五"}));
  ClickOn();
  EXPECT_EQ(TakePage(), PageAt(100, {"六"}));
  ClickOn();
  EXPECT_EQ(TakePage(), PageAt(100, {"＜", "七", "八"})) << "a page break that starts a page is text";
  ClickOn();
  EXPECT_EQ(TakePage(), PageAt(100, {"九"})) << "a command ends the page";
  // The command that ended the page has not run yet; it waits for the next click.
  EXPECT_FALSE(g().Cha_Timer.Enabled());

  ClickOn();
  EXPECT_TRUE(TakePage().empty());
  EXPECT_TRUE(g().Cha_Timer.Enabled()) << "the background command wipes the screen";
  FinishTransition();
  EXPECT_EQ(Screen(400, 100), PictureColour(13));
  EXPECT_EQ(TakePage(), PageAt(100, {"十"}));
}

TEST_F(InterpreterTest, PagesAreWhiteTwelvePointTextOverTheDarkenedWindow) {
  StartStory("*op\nbg=garden\n一\n＜\n");
  const std::vector<TextDrawn> texts = host.TextsOn(g().ImageBa);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Style.Colour, White);
  EXPECT_EQ(texts[0].Style.SizePt, 12);
  EXPECT_FALSE(texts[0].Style.Opaque);
  // These probes are two opposite corners of the window and the row just above it, so a window
  // moved up or down by one pixel fails.
  EXPECT_EQ(Screen(0, 500), Shaded(PictureColour(13)));
  EXPECT_EQ(Screen(799, 599), Shaded(PictureColour(13)));
  EXPECT_EQ(Screen(0, 499), PictureColour(13));
  EXPECT_EQ(Back(0, 500), PictureColour(13)) << "BackBuffer is never written by a page";
}

// The line under a scene label is used up as the scene's opening step, drawn or not. Text under an
// ending reached by jump= is treated differently: it is kept for the next click.
TEST_F(InterpreterTest, TheLineAfterASceneLabelIsPassedEvenWhenItIsText) {
  StartStory("*maid_5\n見えない行\n最初の行\n＜\n", 5);
  EXPECT_EQ(TakePage(), PageAt(100, {"最初の行"}));
}

// A face command carries straight on into its page within the same click, and the text starts at x
// 200 instead of 100 to leave room for the face. face=noface and face=huge still give the indented
// page, with an empty panel beside it.
TEST_F(InterpreterTest, AFaceAndItsPageAppearAtOnceBesideIt) {
  StartStory("*op\nbg=room\n一\nface=smile\n顔の横\n二行目\n＜\nface=noface\n三\n＜\nface=huge\n四\n＜\n");
  TakePage();
  ClickOn();
  EXPECT_FALSE(g().Cha_Timer.Enabled()) << "no wipe for a face";
  EXPECT_EQ(TakePage(), PageAt(200, {"顔の横", "二行目"}));
  // The face is 8x8 in the test archive and placed at (0, 380), so (7, 387) is its last pixel and
  // (8, 388) lies just outside.
  EXPECT_EQ(Screen(0, 380), PictureColour(14));
  EXPECT_EQ(Screen(7, 387), PictureColour(14));
  EXPECT_EQ(Screen(8, 388), PictureColour(12)) << "the face panel above the window shows the background";
  EXPECT_TRUE(g().Text_Timer.Enabled());
  EXPECT_EQ(g().Story.IntroFaceShown, 0);

  ClickOn();
  EXPECT_EQ(TakePage(), PageAt(200, {"三"}));
  EXPECT_EQ(Screen(0, 380), PictureColour(12)) << "a face without a value: the earlier face is removed";
  ClickOn();
  EXPECT_EQ(TakePage(), PageAt(200, {"四"}));
  EXPECT_EQ(Screen(0, 380), PictureColour(12)) << "a face number beyond the archive's pictures draws nothing";
  EXPECT_TRUE(host.Errors.empty());
}

// Shown for an introduction, a face sets IntroFaceShown, which a face= line in the script leaves
// at 0. When the prompt first appears, (771, 571) holds the plain background although the window
// was shaded; on an ordinary page the same pixel stays shaded.
TEST_F(InterpreterTest, TheIntroductionsFaceClearsTheWindowAndKeepsThePromptCellUndarkened) {
  StartStory("*op\nbg=room\n一\n＜\n");
  g().Story.ShowFace(FaceUse::Introduction, "grin");
  EXPECT_EQ(g().Story.IntroFaceShown, 1);
  EXPECT_EQ(Screen(0, 380), PictureColour(15));
  EXPECT_EQ(Screen(400, 550), Shaded(PictureColour(12)));
  g().Story.PromptBlink(PromptStep::Start);
  Wait(400);
  EXPECT_EQ(Screen(771, 571), PictureColour(12)) << "the prompt cell is copied from BackBuffer";
}

// One command met after a page on the garden, and the state its wipe must leave behind.
struct PageCommand {
  const char* command;
  Rgb background;  // BackBuffer away from the portrait
  Rgb atPortrait;  // BackBuffer at (256, 120)
  uint8_t currentBackground;
};

class PageCommandTest : public StoryTest, public ::testing::WithParamInterface<PageCommand> {};

// Page 一 ends before the command, so a single click runs it, and the end of the transition draws
// page 二 without another click.
TEST_P(PageCommandTest, ComposesBackBufferAndWipesToTheNextPage) {
  const PageCommand& c = GetParam();
  StartStory(std::string("*op\nbg=garden\n一\n") + c.command + "\n二\n＜\n");
  TakePage();
  // Set by hand so that the command can be seen to clear it; nothing in this script shows an
  // introduction face.
  g().Story.IntroFaceShown = 1;
  ClickOn();
  EXPECT_TRUE(g().Cha_Timer.Enabled());
  EXPECT_EQ(g().Story.IntroFaceShown, 0);
  FinishTransition();
  EXPECT_EQ(Back(600, 100), c.background);
  EXPECT_EQ(Back(256, 120), c.atPortrait);
  EXPECT_EQ(g().Play.CurrentBackground, c.currentBackground);
  EXPECT_EQ(g().Play.CurrentCg, 0);
  EXPECT_EQ(TakePage(), PageAt(100, {"二"}));
  EXPECT_TRUE(host.Errors.empty());
}

// Each row starts on the garden, picture 13 and background 1, so those values mean that the
// background was left alone. The unknown CG name puts picture 12 into BackBuffer while
// CurrentBackground stays 1, and portrait=far composes the garden with no portrait on it.
INSTANTIATE_TEST_SUITE_P(
    Commands, PageCommandTest,
    ::testing::Values(PageCommand{"bg=room", PictureColour(12), PictureColour(12), 0},
                      PageCommand{"bg=keep", PictureColour(13), PictureColour(13), 1},
                      PageCommand{"cg=nothing.bmp", PictureColour(12), PictureColour(12), 1},
                      PageCommand{"portrait=stand", PictureColour(13), PictureColour(26), 1},
                      PageCommand{"portrait=far", PictureColour(13), PictureColour(13), 1},
                      PageCommand{"nine=1", PictureColour(13), PictureColour(13), 1}));

// The CG's number is also its index in CgUnlocked: od02t.bmp is 2, so the third entry is set.
TEST_F(InterpreterTest, ACgOpeningASceneIsShownByTheTransitionThatEntersIt) {
  StartStory("*op\ncg=od02t.bmp\n一\n＜\n");
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Story);
  EXPECT_EQ(Screen(400, 100), Rgb{0x500000});
  EXPECT_EQ(g().Play.CurrentCg, 2);
  EXPECT_EQ((std::array<int32_t, 6>{0, 0, 1, 0, 0, 0}), g().Progress.CgUnlocked);
  EXPECT_EQ(TakePage(), PageAt(100, {"一"}));
}

// With a page already on screen the CG needs a transition of its own. The click only moves to
// CgShow; the first tick, 30 ms later, draws the CG into BackBuffer and puts the state back to
// Story while the transition is still running.
TEST_F(InterpreterTest, ACgReachedByAClickIsShownByANewTransition) {
  StartStory("*op\nbg=room\n一\ncg=mei02t.bmp\n二\n＜\n");
  TakePage();
  ClickOn();
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::CgShow);
  EXPECT_EQ(Back(400, 100), PictureColour(12)) << "the show starts at the transition's first tick";
  Wait(30);
  EXPECT_EQ(Back(400, 100), Rgb{0x280000});
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Story);
  FinishTransition();
  EXPECT_EQ(Screen(400, 100), Rgb{0x280000});
  EXPECT_EQ(g().Progress.CgUnlocked[1], 1);
  EXPECT_EQ(TakePage(), PageAt(100, {"二"}));
}

// The CG is met as the garden's transition finishes, and the next transition starts at step 1,
// past the tick that would compose it. The CG must therefore be in BackBuffer by then, or the wipe
// would reveal the garden once more.
TEST_F(InterpreterTest, ACgRightAfterAWipeIsStillShown) {
  StartStory("*op\nbg=room\n一\nbg=garden\ncg=beb03t.bmp\n二\n＜\n");
  TakePage();
  ClickOn();
  Wait(27 * 30);  // the garden's transition, whose finish meets the CG
  EXPECT_TRUE(g().Cha_Timer.Enabled());
  EXPECT_EQ(g().Screens.TransitionStep(), 1) << "the new transition skips its composing step";
  EXPECT_EQ(Back(400, 100), Rgb{0x780000}) << "so the CG was prepared by the CG step itself";
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Story);
  FinishTransition();
  EXPECT_EQ(Screen(400, 100), Rgb{0x780000});
  EXPECT_EQ(g().Progress.CgUnlocked[3], 1);
  EXPECT_EQ(TakePage(), PageAt(100, {"二"}));
}

TEST_F(InterpreterTest, AMatchRightAfterAWipeStillComposesItsIntroduction) {
  StartStory("*op\nbg=room\n一\nbg=garden\nmatch=\n1\n");
  TakePage();
  // The pick is the draw plus one: 1 gives HiddenPick 2 here, and 0 gives 1 in the next test. It
  // has to be queued before the click that leads to the match.
  host.Draws = {1};
  ClickOn();
  Wait(27 * 30);  // the garden's transition, whose finish meets the match
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::MatchIntro);
  EXPECT_EQ(g().Screens.TransitionStep(), 1) << "the new transition skips its composing step";
  EXPECT_EQ(g().Match.HiddenPick, 2) << "so the introduction was composed by the match step itself";
  EXPECT_EQ(Back(3, 3), PictureColour(9)) << "the board picture (8x8 in the test archive)";
  FinishTransition();
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::MatchIntro);
  EXPECT_EQ(Screen(3, 3), PictureColour(9));
}

TEST_F(InterpreterTest, AMatchOpeningAScenePreparesItsIntroductionToo) {
  // Queued before StartStory, because the introduction is composed while the scene opens, with no
  // click in between.
  host.Draws = {0};
  StartStory("*op\nmatch=\n1\n");
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::MatchIntro);
  EXPECT_EQ(g().Match.HiddenPick, 1);
  EXPECT_EQ(Screen(3, 3), PictureColour(9));
}

// The jump is followed while the scene opens, so the CG under *end_1 and the page after it are
// reached without a click.
TEST_F(InterpreterTest, ACgReachedByAJumpThatOpensASceneIsShown) {
  StartStory("*op\njump=\n1\n*end_1\ncg=od02t.bmp\n一\n＜\n");
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Story);
  EXPECT_EQ(Screen(400, 100), Rgb{0x500000});
  EXPECT_EQ(TakePage(), PageAt(100, {"一"}));
}

// None of these lines wipes or waits, so the circle from *end_1 to *end_2 and back would run for
// ever inside one click. It is refused when *end_1 comes round again, and that is the label named.
TEST_F(InterpreterTest, EndingsThatJumpRoundInACircleAreReportedNotFollowedForever) {
  StartStory("*op\nbg=room\n一\njump=\n1\n*end_1\njump=\n2\n*end_2\nface=smile\njump=\n1\n");
  TakePage();
  ClickOn();
  ASSERT_EQ(host.Errors.size(), 1u);
  EXPECT_NE(host.Errors[0].find("*end_1"), std::string::npos) << host.Errors[0];
  ClickOn();
  EXPECT_EQ(host.Errors.size(), 1u) << "the story stopped there";
}

// The ten-line scene: the ending's background wipes the screen, and the first line after the wipe
// jumps to the same ending again. It goes round once, is refused, and the menu is back.
TEST_F(InterpreterTest, EndingsThatGoRoundThroughAWipeAreRefusedAndTheMenuComesBack) {
  // Each round contains a wipe here, so the circle is spread over clock ticks instead of one call;
  // the endings already visited have to be remembered across the transition for the second jump to
  // be refused.
  StartStory("*op\nbg=room\n一\n＜\njump=\n1\n*end_1\nbg=garden\njump=\n1\n");
  EXPECT_EQ(TakePage(), PageAt(100, {"一"}));
  ClickOn();
  FinishTransition(10000);
  EXPECT_FALSE(g().Cha_Timer.Enabled());
  ASSERT_EQ(host.Errors.size(), 1u);
  EXPECT_NE(host.Errors[0].find("*end_1"), std::string::npos) << host.Errors[0];
  ASSERT_TRUE(g().ReSet_Btn.Enabled());
  g().Click(g().ReSet_Btn);
  FinishTransition();
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Title);
}

// Runs `work` on a thread with a stack of `bytes`: a story that went one call deeper for every line
// of these scripts would overflow it long before their end.
void OnSmallStack(size_t bytes, const std::function<void()>& work) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, bytes);
  pthread_t thread;
  // pthread takes a plain function pointer, which a lambda without captures converts to, so the
  // work travels through the void pointer instead. The cast inside gives back the const that the
  // const_cast below removes.
  auto run = [](void* w) -> void* {
    (*static_cast<const std::function<void()>*>(w))();
    return nullptr;
  };
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
  // Waiting here keeps `work` alive for as long as the thread uses it, and means that the test and
  // the thread never touch the game at the same time.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

// Pieces are numbered from 1 to `times`, which is what lets the chain of endings start at *end_1.
std::string Repeated(int times, const std::function<std::string(int)>& piece) {
  std::string text;
  for (int k = 1; k <= times; ++k) text += piece(k);
  return text;
}

// Both scripts run from page 一 to page 二 within one click. Spread over 512 KiB, 10,000 nested
// calls would have about 52 bytes each and 3,000 about 175, so the lines have to be walked in a
// loop.
TEST_F(InterpreterTest, LongRunsOfFacesAndChainsOfEndingsRunOnAStackOfBoundedDepth) {
  struct Case {
    const char* name;
    std::string scenes;
  } const cases[] = {
      {"10,000 face lines", "*op\nbg=room\n一\n" + Repeated(10000, [](int) { return "face=smile\n"; }) + "二\n＜\n"},
      {"3,000 endings, each jumping to the next",
       "*op\nbg=room\n一\njump=\n1\n" +
           Repeated(3000, [](int k) { return "*end_" + std::to_string(k) + "\njump=\n" + std::to_string(k + 1) + "\n"; }) +
           "*end_3001\nface=smile\n二\n＜\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartStory(c.scenes);
    EXPECT_EQ(TakePage(), PageAt(100, {"一"}));
    OnSmallStack(512 << 10, [this] { ClickOn(); });
    EXPECT_TRUE(host.Errors.empty()) << ::testing::PrintToString(host.Errors);
    // *end_3001 opens with a command, so its page comes with the same click; plain text under that
    // label would have waited for another.
    EXPECT_EQ(TakePage(), PageAt(200, {"二"}));
    EXPECT_EQ(Screen(3, 383), PictureColour(14)) << "the face beside it";
  }
}

// Blending the second portrait over the first would pull the pixel further towards picture 26, so
// an unchanged colour proves that the background was drawn again in between.
TEST_F(InterpreterTest, APortraitIsBlendedOverAFreshBackgroundEachTime) {
  archive.SetMask(29, 8, 8, 128);  // a half-transparent portrait shows what it was blended over
  StartStory("*op\nportrait=stand\n一\nportrait=stand\n二\n");
  const Rgb once = Back(256, 120);
  EXPECT_NE(once, PictureColour(26));
  EXPECT_NE(once, PictureColour(12));
  ClickOn();
  FinishTransition();
  EXPECT_EQ(Back(256, 120), once) << "the second portrait is not blended over the first";
}

// Scene -2 is found by its label like any other and its CG is drawn; only the unlocking is held
// back.
TEST_F(InterpreterTest, ACgShownWhileTheSceneNumberIsNegativeIsNotUnlocked) {
  StartStory("*maid_-2\ncg=s02t.bmp\n一\n＜\n", -2);
  EXPECT_EQ(Screen(400, 100), Rgb{0xA00000});
  EXPECT_EQ((std::array<int32_t, 6>{}), g().Progress.CgUnlocked);
}

// The line under match= and the scene number that must be stored once the command has run.
struct MatchNumber {
  const char* numberLine;
  int32_t scene;
};

class MatchCommandTest : public StoryTest, public ::testing::WithParamInterface<MatchNumber> {};

// The story starts with label kind 1, which is how *maid_com_7 is found and what makes the return
// to LabelKind::Scene visible. The cursor at 0 leaves the next scene to be looked up from its
// number.
TEST_P(MatchCommandTest, TakesTheNextSceneFromItsNumberLine) {
  StartStory(std::string("*maid_com_7\nbg=room\n一\nmatch=\n") + GetParam().numberLine + "\n", 7, 1);
  g().Story.IntroFaceShown = 1;
  ClickOn();
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::MatchIntro);
  EXPECT_TRUE(g().Cha_Timer.Enabled());
  EXPECT_EQ(g().Play.SceneNumber, GetParam().scene);
  EXPECT_EQ(g().Play.ScriptCursor, 0);
  EXPECT_EQ(g().Play.LabelKind, LabelKind::Scene);
  EXPECT_EQ(g().Story.IntroFaceShown, 0);
  EXPECT_EQ(g().Progress.CanContinue, 1);
}

// An empty line keeps the current scene, 7, and $10 is hexadecimal, hence 16.
INSTANTIATE_TEST_SUITE_P(NumberLines, MatchCommandTest,
                         ::testing::Values(MatchNumber{"", 7}, MatchNumber{"3", 3}, MatchNumber{"$10", 16}));

TEST_F(InterpreterTest, TheEndCommandComposesTheNoticeAndStoresItsNumber) {
  // A plain colour in picture 36 makes its place at (80, 20) stand out. The notice lies on picture
  // 12, although the page before it was on the garden, 13.
  archive.SetPicture(36, Solid(8, 8, 0x0000FF));
  StartStory("*op\nbg=garden\n一\nnotice=\n5\n");
  ClickOn();
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::EndNotice);
  EXPECT_TRUE(g().Cha_Timer.Enabled());
  EXPECT_EQ(g().Play.SceneNumber, 5);
  EXPECT_EQ(g().Play.ScriptCursor, 0);
  EXPECT_EQ(Back(0, 0), PictureColour(12));
  EXPECT_EQ(Back(80, 20), Rgb{0x0000FF});
}

// *end_1 opens with a command and *end_2 with text, the two cases that the jump tests tell apart.
constexpr const char* Endings = "*end_1\nbg=garden\n終わり\n＜\n*end_2\n最後の言葉\n＜\n";

TEST_F(InterpreterTest, AJumpRunsTheOpeningCommandOfItsEnding) {
  StartStory(std::string("*op\nbg=room\n一\njump=\n1\n") + Endings);
  TakePage();
  ClickOn();
  EXPECT_EQ(g().Play.LabelKind, LabelKind::Ending);
  EXPECT_TRUE(g().Cha_Timer.Enabled());
  FinishTransition();
  EXPECT_EQ(Screen(400, 100), PictureColour(13));
  EXPECT_EQ(TakePage(), PageAt(100, {"終わり"}));
}

// The click that jumps draws nothing and starts no wipe, as there is no command under the label to
// run. The text is not passed over as it would be under a scene label.
TEST_F(InterpreterTest, TextAfterAnEndingsLabelWaitsForTheNextClick) {
  StartStory(std::string("*op\nbg=room\n一\njump=\n2\n") + Endings);
  TakePage();
  ClickOn();
  EXPECT_FALSE(g().Cha_Timer.Enabled());
  EXPECT_TRUE(TakePage().empty());
  ClickOn();
  EXPECT_EQ(TakePage(), PageAt(100, {"最後の言葉"}));
}

TEST_F(InterpreterTest, AJumpToAMissingEndingStopsAndTheNextClickNamesTheLabel) {
  StartStory("*op\nbg=room\n一\njump=\n9\n");
  TakePage();
  ClickOn();
  EXPECT_EQ(g().Play.ScriptCursor, 0);
  EXPECT_FALSE(g().Cha_Timer.Enabled());
  ClickOn();
  EXPECT_EQ(host.TextsOn(*g().BackBuffer).size(), 1u) << "the notice is drawn on both canvases";
  // The label is built afresh from the ending kind and the number 0, so the notice reads *end_0
  // and not the 9 of the jump line.
  EXPECT_EQ(TakePage(), (std::vector<Placed>{{60, 50, "*end_0"}}));
}

TEST_F(InterpreterTest, AMissingSceneNamesItsLabelAfterTheWipeAndOnEveryClickAndSaysSoOnce) {
  StartStory("*op\nbg=room\n", 9);
  EXPECT_EQ(TakePage(), (std::vector<Placed>{{60, 50, "*maid_9"}}));
  ClickOn();
  EXPECT_EQ(TakePage(), (std::vector<Placed>{{60, 50, "*maid_9"}}));
  ASSERT_EQ(host.Errors.size(), 1u);
  EXPECT_NE(host.Errors[0].find("ラベル「*maid_9」がない"), std::string::npos) << host.Errors[0];
}

TEST_F(InterpreterTest, ThePromptAppearsOneIntervalAfterThePageAndBobs) {
  StartStory("*op\nbg=room\n一\n＜\n二\n＜\n");
  // Returns the rows of the prompts drawn since the last call and forgets them, so that each Wait
  // is judged by itself.
  auto prompts = [&] {
    std::vector<int> ys;
    for (const TextDrawn& t : host.TextsOn(g().ImageBa))
      if (t.Text == "▼" && t.X == 770) ys.push_back(t.Y);
    host.Texts.clear();
    return ys;
  };
  prompts();
  Wait(399);
  EXPECT_TRUE(prompts().empty());
  Wait(1);
  EXPECT_EQ(prompts(), std::vector<int>{570});
  EXPECT_EQ(Screen(771, 571), Shaded(PictureColour(12)));
  // Two more intervals of 400 ms: the mark drops to 575 and comes back to 570.
  Wait(800);
  EXPECT_EQ(prompts(), (std::vector<int>{575, 570}));
  Wait(200);
  ClickOn();
  EXPECT_EQ(g().Story.PromptPhase(), 0) << "a new page starts the blink from its first phase";
}

// However its page came (by a wipe, or by a click while the previous page's blink was halfway
// through its period), the first prompt comes one whole interval after the page.
struct PromptCase {
  const char* name;
  const char* scene;
  bool byClick;
};

class FirstPromptTest : public StoryTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(FirstPromptTest, ComesOneIntervalAfterItsPage) {
  StartStory(GetParam().scene);
  if (GetParam().byClick) {
    // The click falls 210 ms into the second interval. A blink timer left running would fire 190
    // ms after the new page, well inside the 399 ms that must show no prompt.
    Wait(610);
    ClickOn();
  }
  // Compared at the end to make sure that waiting alone did not turn the page.
  const int page = g().Play.ScriptCursor;
  auto promptShown = [&] {
    for (const TextDrawn& t : host.TextsOn(g().ImageBa))
      if (t.Text == "▼") return true;
    return false;
  };
  host.Texts.clear();
  Wait(399);
  EXPECT_FALSE(promptShown());
  Wait(1);
  EXPECT_TRUE(promptShown());
  EXPECT_EQ(g().Play.ScriptCursor, page);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, FirstPromptTest,
    ::testing::Values(PromptCase{"AfterAWipe", "*op\nbg=room\n一\n＜\n", false},
                      PromptCase{"AfterAClick", "*op\nbg=room\n一\n＜\n二\n＜\n", true},
                      PromptCase{"BesideAFace", "*op\nbg=room\n一\n＜\nface=smile\n二\n＜\n", true}),
    [](const ::testing::TestParamInfo<PromptCase>& info) { return std::string(info.param.name); });

// Two ways into RunScript are tried, a single command and the start of a scene, because the first
// would begin a wipe and the second would move the cursor while the CG is being viewed.
TEST_F(InterpreterTest, NothingRunsWhileACgIsViewedFromTheGallery) {
  StartStory("*op\nbg=room\n一\nbg=garden\n");
  g().Cg.SetViewedFromGallery(true);
  g().Story.RunScript(CmdBackground);
  EXPECT_FALSE(g().Cha_Timer.Enabled());
  g().Play.ScriptCursor = 0;
  g().Story.RunScript(SceneStart);
  EXPECT_EQ(g().Play.ScriptCursor, 0);
  EXPECT_EQ(Back(400, 100), PictureColour(12));
}

// A step the script cannot take: one box in Japanese naming what is wrong, and the story stops
// there; further clicks show nothing and say nothing, and 戻る leads back to the title.
struct Refusal {
  // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* name;
  // A std::string and not a C string, because one case has a NUL in the middle that must reach the
  // script.
  std::string scenes;
  int scene;
  std::string reason;  // a part of the message
};

// GoogleTest finds this through the argument's namespace and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* os) { *os << refusal.name; }

class RefusedStepTest : public StoryTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedStepTest, SaysWhyOnceAndTheStoryStopsThere) {
  StartStory(GetParam().scenes, GetParam().scene);
  // The number of clicks before the refusal differs by case, so the loop ends at the first error.
  // The limit makes a step that is never refused fail at the ASSERT below instead of hanging.
  for (int click = 0; click < 4 && host.Errors.empty(); ++click) {
    ClickOn();
    FinishTransition();
  }
  ASSERT_EQ(host.Errors.size(), 1u);
  EXPECT_NE(host.Errors[0].find(GetParam().reason), std::string::npos) << host.Errors[0];
  EXPECT_NE(host.Errors[0].find("「戻る」でタイトルに戻れます"), std::string::npos) << host.Errors[0];
  const ScreenState stoppedAt = g().Screens.CurrentScreen();
  const int32_t cursor = g().Play.ScriptCursor;
  // Transitions are finished as well, so a stop that held only until the next wipe would show up
  // as another screen, a moved cursor or a second box.
  for (int click = 0; click < 3; ++click) {
    ClickOn();
    FinishTransition();
  }
  EXPECT_EQ(host.Errors.size(), 1u) << ::testing::PrintToString(host.Errors);
  EXPECT_EQ(g().Screens.CurrentScreen(), stoppedAt);
  EXPECT_EQ(g().Play.ScriptCursor, cursor) << "the story did not run on";
  g().Click(g().ReSet_Btn);
  FinishTransition();
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Title);
}

// Messages count lines from 1 over the whole script, and 18 lines stand before the scenes. Page
// has three, so the line right after it is 22, as in ScriptEndsInsideAPage, and the number under a
// match= placed there is 23.
const std::string Page = "*op\nbg=room\n一\n";
// Something for the story to run into if a bad number were skipped or taken for 1; getting there
// would move the cursor.
const std::string Next = "次のページ\n＜\n*maid_1\nbg=garden\n勝った後\n＜\n";

INSTANTIATE_TEST_SUITE_P(
    Steps, RefusedStepTest,
    ::testing::Values(
        Refusal{"MatchNumberTooLarge", Page + "match=\n9999999999\n" + Next, 0, "23 行目「9999999999」が数値ではない"},
        Refusal{"MatchNumberWithASpace", Page + "match=\n1 \n" + Next, 0, "「1 」が数値ではない"},
        Refusal{"MatchNumberFullWidth", Page + "match=\n１\n" + Next, 0, "「１」が数値ではない"},
        Refusal{"EndNoticeNumber", Page + "notice=\n二つ\n" + Next, 0, "「二つ」が数値ではない"},
        Refusal{"JumpNumber", Page + "jump=\n二つ\n" + Next, 0, "「二つ」が数値ではない"},
        Refusal{"JumpToMinusOne", Page + "jump=\n-1\n" + Next, 0, "ラベル「*end_-1」がない"},
        Refusal{"NegativeScene", Page, -3, "ラベル「*maid_-3」がない"},
        Refusal{"ScriptEndsInsideAPage", Page + "二", 0, "スクリプトが 22 行目で途中のまま終わっている"},
        Refusal{"ScriptCutByANul", Page + "二\n" + std::string(1, '\0') + "三\n＜\n", 0, "22 行目で途中のまま終わっている"},
        Refusal{"ScriptEndsAfterAMatchLine", Page + "＜\nmatch=", 0, "途中のまま終わっている"},
        Refusal{"ScriptEndsAfterAPage", Page + "＜\n", 0, "途中のまま終わっている"},
        Refusal{"JumpToALabelThatEndsTheScript", Page + "＜\njump=\n5\n*end_5", 0, "途中のまま終わっている"},
        Refusal{"ChoiceWithNoOptions", Page + "＜\nchoice=\n\n\n\n1\n2\n1\n", 0, "24 行目からの選択肢が一つもない"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// An archive that ends before the script's offset holds no script: the new game says so.
TEST_F(InterpreterTest, AnArchiveWithoutItsScriptSaysSoWhenTheStoryBegins) {
  // The archive is written whole, then cut to one byte short of ScriptOffset. The game is built
  // anew only after that, so its start-up meets the shortened file.
  archive.Write();
  std::filesystem::resize_file("data/kelbo_t.red", ScriptOffset - 1);
  game = std::make_unique<TXP_Form>(host, clock);
  g().Dispatch("FormCreate", [this] { g().FormCreate(); });
  Wait(1500);
  FinishTransition();
  // Start-up still reaches the title without a script; the refusal comes when a new game is begun.
  ASSERT_EQ(g().Screens.CurrentScreen(), ScreenState::Title);
  g().Click(g().Start_Btn);
  FinishTransition();
  ASSERT_EQ(host.Errors.size(), 1u) << ::testing::PrintToString(host.Errors);
  EXPECT_NE(host.Errors[0].find("スクリプトがない"), std::string::npos) << host.Errors[0];
}

}  // namespace
}  // namespace tess::test
