/*
 * Plays the title, gallery, gallery view, retry and end notice screens with the mouse and reads
 * the result from the screen's pixels. The button sheets are replaced by pictures in which each
 * pixel's colour encodes its own position, so a colour found on the screen names the sheet cell,
 * and with it the look, that was drawn. The recorded sounds, messages and errors tell accepted,
 * refused and ignored input apart. Clicks come after FinishTransition, once the screen is up.
 */
#include "shell/screens/Screens.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameFixture.h"

namespace tess::test {
namespace {

// Button sheets whose pixels tell which cell was drawn.
class ScreensTest : public GameTest {
 protected:
  // Runs before the boot, which writes the archive; pictures set later would come too late. The
  // sizes fit the cells the tests look for: sheet 6 is 375 wide, three title looks of 125 each
  // (normal at 0, pressed at 125, highlighted at 250), and sheet 8 is 138 wide, three thumbnail
  // looks of 46.
  void SetUp() override {
    archive.SetPicture(6, CoordinatePicture(375, 183));
    archive.SetPicture(8, CoordinatePicture(138, 172));
    archive.SetPicture(4, CoordinatePicture(130, 94));
  }
  // The sheet cell whose top-left pixel is at (x, y) of the screen.
  Rgb At(int x, int y) { return g().ImageBa.Pixel(x, y); }
  // The smallest rectangle holding every pixel that differs between two screens; empty for none.
  static Rect ChangedArea(const Bitmap& before, const Bitmap& after) {
    // Starts empty and grows by one pixel at a time: differences at (671, 553) and (673, 555) give
    // a 3 by 3 rectangle at (671, 553). A pixel redrawn in the colour it already had does not
    // count, so the screen should first be filled with a colour the drawing does not use.
    Rect area;
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x)
        if (before.Pixel(x, y) != after.Pixel(x, y)) area = area.Union(Rect::XYWH(x, y, 1, 1));
    return area;
  }
  int Sounds(const std::string& file) {
    int n = 0;
    for (const auto& s : host.Sounds) n += s == file;
    return n;
  }
};

TEST_F(ScreensTest, TitleShowsButtonsOneAndFourUntilTheStoryReachesAMatch) {
  BootToTitle();
  // The index is the button's number and entry 0 stays 0. Button n has its corner at y = 200 + 34
  // * (n - 1) and its sheet row at 24 * (n - 1), so button 4 is at 302 and row 72.
  EXPECT_EQ((std::array<uint8_t, 5>{0, 1, 0, 0, 1}), g().Input.ActiveButtons);
  EXPECT_EQ(At(477, 200), CoordinateColour(0, 0));
  EXPECT_EQ(At(477, 302), CoordinateColour(0, 72));
  EXPECT_NE(At(477, 268), CoordinateColour(0, 48)) << "the gallery button is not drawn yet";
  EXPECT_NE(At(477, 234), CoordinateColour(0, 24)) << "button 2 is never drawn";

  g().Progress.CanContinue = 1;
  g().Screens.SetScreen(ScreenState::Title);
  FinishTransition();
  EXPECT_EQ((std::array<uint8_t, 5>{0, 1, 0, 1, 1}), g().Input.ActiveButtons);
  EXPECT_EQ(At(477, 268), CoordinateColour(0, 48));
}

TEST_F(ScreensTest, PressShowsThePressedLookWithACueAndTheReleaseActs) {
  BootToTitle();
  host.ClearRecords();
  g().MouseDown(MouseButton::Left, 480, 205);
  EXPECT_EQ(At(477, 200), CoordinateColour(125, 0));
  EXPECT_EQ(host.Sounds, std::vector<std::string>{"data/wav/h_1.wav"});
  g().MouseMove(700, 100);
  EXPECT_EQ(At(477, 200), CoordinateColour(125, 0)) << "no highlight change while a button is held";
  g().MouseUp(MouseButton::Right, 480, 205);
  EXPECT_EQ(g().Input.PressedButton, 1) << "the right button does not end the press";
  // The release point is outside all the buttons: what counts is the button remembered at the
  // press.
  g().MouseUp(MouseButton::Left, 10, 10);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Story) << "released anywhere, the pressed button acts";
}

TEST_F(ScreensTest, PressOnAButtonThatIsNotLiveIsDroppedSilently) {
  BootToTitle();
  host.ClearRecords();
  g().MouseDown(MouseButton::Left, 480, 270);  // the gallery button, not live yet
  EXPECT_EQ(g().Input.PressedButton, 0);
  EXPECT_TRUE(host.Sounds.empty());
  // With no press remembered, a release over the same spot has nothing to act on.
  g().MouseUp(MouseButton::Left, 480, 270);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Title);
}

TEST_F(ScreensTest, HighlightFollowsThePointerInsideTheScreenOnly) {
  BootToTitle();
  g().MouseMove(500, 310);
  EXPECT_EQ(At(477, 302), CoordinateColour(250, 72));
  g().MouseMove(500, 205);
  EXPECT_EQ(At(477, 302), CoordinateColour(0, 72)) << "the other buttons return to normal";
  EXPECT_EQ(At(477, 200), CoordinateColour(250, 0));
  // The pointer leaves button 1 for the height of button 4, yet neither look changes, because the
  // move is ignored as a whole.
  g().MouseMove(0, 310);
  EXPECT_EQ(At(477, 200), CoordinateColour(250, 0)) << "x = 0 is outside the range that updates it";
}

TEST_F(ScreensTest, TitleExitButtonClosesTheWindow) {
  BootToTitle();
  Click(480, 310);
  EXPECT_EQ(host.CloseRequests, 1);
}

TEST_F(ScreensTest, GalleryRefusesALockedThumbnailAndOpensAnUnlockedOne) {
  BootToTitle();
  g().Progress.CgUnlocked[2] = 1;
  g().Screens.SetScreen(ScreenState::Gallery);
  FinishTransition();
  // Thumbnail looks start at sheet x = 0 (unlocked), 46 (pressed) and 92 (locked). The probe sits
  // one pixel inside the cell, since the corner's colour is left out when drawing: 92 + 1 = 93.
  EXPECT_EQ(At(123, 121), CoordinateColour(93, 1)) << "locked look";
  EXPECT_EQ(At(179, 121), CoordinateColour(1, 1)) << "unlocked";
  EXPECT_NE(At(122, 120), CoordinateColour(92, 0)) << "the cell's top-left colour is transparent";
  EXPECT_EQ(At(686, 541), CoordinateColour(0, 150));
  host.ClearRecords();
  Click(130, 130);
  EXPECT_EQ(host.Sounds, std::vector<std::string>{"data/wav/h_4.wav"});
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Gallery);
  host.ClearRecords();
  // Press and release are split here so that the pressed look can be seen in between; the release
  // opens the view and sets CurrentCg.
  g().MouseDown(MouseButton::Left, 180, 130);
  EXPECT_EQ(host.Sounds, std::vector<std::string>{"data/wav/h_1.wav"});
  EXPECT_EQ(At(179, 121), CoordinateColour(47, 1));
  g().MouseUp(MouseButton::Left, 180, 130);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::GalleryView);
  EXPECT_EQ(g().Play.CurrentCg, 2);
}

TEST_F(ScreensTest, GalleryCaptionsAreWrittenForEveryThumbnailInWhiteOverBlack) {
  BootToTitle();
  host.ClearRecords();
  g().Screens.SetScreen(ScreenState::Gallery);
  FinishTransition();
  const auto texts = host.TextsOn(*g().BackBuffer);
  // Five captions, each written twice: black at (130, 130), then white one pixel up and left. The
  // order matters, as the later text covers the earlier. Even indices are the shadows, so 9 is the
  // fifth caption in white.
  ASSERT_EQ(texts.size(), 10u);
  EXPECT_EQ(texts[0].Text, "  1");
  EXPECT_EQ(texts[0].X, 130);
  EXPECT_EQ(texts[0].Y, 130);
  EXPECT_EQ(texts[0].Style.Colour, Black);
  EXPECT_EQ(texts[1].X, 129);
  EXPECT_EQ(texts[1].Y, 129);
  EXPECT_EQ(texts[1].Style.Colour, White);
  EXPECT_EQ(texts[1].Style.SizePt, 14);
  EXPECT_EQ(texts[9].Text, "  5");
}

TEST_F(ScreensTest, GalleryViewOfACgWithoutStepsHasOnlySaveAndBack) {
  BootToTitle();
  g().Progress.CgUnlocked[3] = 1;
  g().Play.CurrentCg = 3;
  g().Screens.SetScreen(ScreenState::GalleryView);
  FinishTransition();
  // Button 1 saves and button 3 goes back; button 2, the show button, is off because this CG has
  // no steps.
  EXPECT_EQ((std::array<uint8_t, 5>{0, 1, 0, 1, 0}), g().Input.ActiveButtons);
  EXPECT_EQ(g().ImageBa.Pixel(10, 10), Rgb{0x010000u * 120}) << "the CG itself";
  EXPECT_EQ(At(671, 553), CoordinateColour(0, 28));
  EXPECT_NE(At(701, 553), CoordinateColour(29, 28)) << "the show button is not drawn";
  host.ClearRecords();
  // A press on the dead show button sounds the refusal cue, whereas the title drops such a press
  // silently.
  Click(705, 560);
  EXPECT_EQ(host.Sounds, std::vector<std::string>{"data/wav/h_4.wav"});
  Click(735, 560);
  FinishTransition();
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Gallery);
}

TEST_F(ScreensTest, RetryButtonOneIsLiveOnlyWhileRetriesAreLeft) {
  BootToTitle();
  g().Match.RetriesLeft = 3;
  g().Screens.SetScreen(ScreenState::Retry);
  FinishTransition();
  // The looks for this screen lie in sheet 6 below the title's rows, with the not-live one
  // starting at x = 162.
  EXPECT_EQ((std::array<uint8_t, 5>{0, 1, 1, 0, 0}), g().Input.ActiveButtons);
  EXPECT_EQ(At(530, 161), CoordinateColour(0, 125));
  EXPECT_EQ(At(530, 288), CoordinateColour(162, 96)) << "button 3 keeps its not-live look";
  Click(540, 170);
  // Choosing to retry uses one up at the click, 3 to 2, before the match introduction appears.
  EXPECT_EQ(g().Match.RetriesLeft, 2);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::MatchIntro);

  g().Match.RetriesLeft = 0;
  // Called while the change to the match introduction is still running; the retry screen replaces
  // it.
  g().Screens.SetScreen(ScreenState::Retry);
  FinishTransition();
  EXPECT_EQ((std::array<uint8_t, 5>{0, 0, 1, 0, 0}), g().Input.ActiveButtons);
  EXPECT_EQ(At(530, 161), CoordinateColour(162, 125));
  host.ClearRecords();
  Click(540, 170);
  EXPECT_TRUE(host.Sounds.empty());
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Retry);
  Click(540, 210);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Title);
}

TEST_F(ScreensTest, EndNoticeSentenceComesAfterTheWipeAndAnyReleaseReturnsToTheTitle) {
  BootToTitle();
  host.ClearRecords();
  g().Screens.SwitchWithoutWipe(ScreenState::EndNotice);
  g().Screens.TransitionControl(TransitionMode::Begin);
  // After 26 ticks the wipe is complete and still no text is on the screen; the 27th, the
  // finishing step, writes it straight onto ImageBa.
  Wait(26 * 30);
  EXPECT_TRUE(host.TextsOn(g().ImageBa).empty());
  Wait(30);
  const auto texts = host.TextsOn(g().ImageBa);
  ASSERT_FALSE(texts.empty());
  for (const auto& t : texts) {
    EXPECT_GE(t.X, 80);
    // Lines are taken as 16 pixels high, so the last one has to start at y = 484 or above.
    EXPECT_GE(t.Y, 20);
    EXPECT_LE(t.Y + 16, 500);
    EXPECT_EQ(t.Style.Colour, White);
  }
  Click(10, 10);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Title);
}

TEST_F(ScreensTest, TitleGalleryButtonAndTheGallerysBackButtonGoBothWays) {
  BootToTitle();
  // Makes the gallery button live; without it the click below would be dropped.
  g().Progress.CanContinue = 1;
  g().Screens.SetScreen(ScreenState::Title);
  FinishTransition();
  Click(480, 270);
  FinishTransition();
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Gallery);
  Click(690, 545);
  FinishTransition();
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Title);
}

TEST_F(ScreensTest, InputWaitsWhileADiscIsTurning) {
  BootToTitle();
  // This timer stands for the turning disc. The click is on a live button, so only the running
  // timer can be what holds it back.
  g().Koma_Timer.SetEnabled(true);
  host.ClearRecords();
  Click(480, 205);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Title);
  EXPECT_TRUE(host.Sounds.empty());
}

TEST_F(ScreensTest, GalleryViewShowsTheAlternateAndSavesTheEntrysNumber) {
  archive.SetCg(4, Solid(800, 600, 0x445566));
  BootToTitle();
  g().CgEntries[2] = {5, 4, 0, 0, "x"};  // position 2 shows CG 5 and closes on CG 4
  g().Progress.CgUnlocked[2] = 1;
  g().Play.CurrentCg = 2;
  g().Screens.SetScreen(ScreenState::GalleryView);
  FinishTransition();
  EXPECT_EQ(g().ImageBa.Pixel(10, 10), Rgb{0x445566}) << "the view shows the alternate";
  // Blacked out, the screen shows every pixel the press and the release draw.
  g().ImageBa.Fill({0, 0, 800, 600}, Black);
  const Bitmap black = g().ImageBa;
  // Grid cells count from 0 while buttons count from 1, so cell 0 is button 1, the save button.
  const Rect saveCell = GridCellRect(0, GalleryPanelButtons());
  host.ClearRecords();
  g().MouseDown(MouseButton::Left, 675, 560);
  EXPECT_EQ(At(671, 553), CoordinateColour(0, 50)) << "the pressed look";
  EXPECT_EQ(ChangedArea(black, g().ImageBa), saveCell) << "only the button's cell is drawn";
  g().MouseUp(MouseButton::Left, 675, 560);
  EXPECT_TRUE(std::filesystem::exists("kelbo_t5.bmp")) << "named after the entry's CG number";
  EXPECT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(At(671, 553), CoordinateColour(0, 28)) << "the save button returns to its normal look";
  // Compared with the same black copy as before: the redraw after saving must stay inside the cell
  // too.
  EXPECT_EQ(ChangedArea(black, g().ImageBa), saveCell);
}

TEST_F(ScreensTest, AFailedSaveIsReportedOnceAndItsButtonComesBackUp) {
  BootToTitle();
  // A target that cannot be replaced, even by root: a folder.
  std::filesystem::create_directory("kelbo_t3.bmp");
  g().Progress.CgUnlocked[3] = 1;
  g().Play.CurrentCg = 3;
  g().Screens.SetScreen(ScreenState::GalleryView);
  FinishTransition();
  host.ClearRecords();
  Click(675, 560);
  // One error and no message: the notice of a finished save must not appear when the file could
  // not be written.
  EXPECT_EQ(host.Errors.size(), 1u);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(At(671, 553), CoordinateColour(0, 28)) << "the save button is up again";
}

TEST_F(ScreensTest, RetryScreenShowsThePortraitTheStageAndTheRetriesLeft) {
  archive.SetPicture(3, CoordinatePicture(165, 23));
  // Replaces the sheet from SetUp, which the retry screen would otherwise read as part of its
  // digits.
  archive.SetPicture(4, Solid(8, 8, Black));  // the wide digit sheet runs on into slot 4
  archive.SetPicture(26, Solid(270, 480, 0x00AA00));
  archive.SetMask(29, 270, 480, 255);
  BootToTitle();
  g().Match.Stage = 4;
  g().Match.RetriesLeft = 2;
  g().Screens.SetScreen(ScreenState::Retry);
  FinishTransition();
  EXPECT_EQ(At(82, 93), Rgb{0x00AA00});
  // The portrait's last pixel: 82 + 270 - 1 = 351 and 93 + 480 - 1 = 572, so both corners together
  // prove its place and size.
  EXPECT_EQ(At(351, 572), Rgb{0x00AA00});
  // Digits are 15 pixels wide in the sheet: stage 4 starts at 60 and 2 retries at 30.
  EXPECT_EQ(At(559, 406), CoordinateColour(60, 0)) << "the stage's units digit";
  EXPECT_EQ(At(694, 406), CoordinateColour(30, 0)) << "the retries' units digit";
}

TEST(GalleryCaption, TheNumberPaddedToThreeCharacters) {
  EXPECT_EQ(screens::Gallery::Caption(4), "  4");
}

}  // namespace
}  // namespace tess::test
