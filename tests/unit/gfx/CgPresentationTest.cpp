/*
 * Tests a CG's time on screen: the wipe that reveals it, the timed scroll over a picture larger
 * than the 800 x 600 screen, the ways the show ends, and the export to a BMP file. Tests that need
 * their own pictures put them in the archive before BootToTitle, then choose the entry with
 * CurrentCg and enter CgShow, where FinishTransition runs the wipe to its end. CoordinatePicture
 * gives pixels a colour that depends on their position, so one screen pixel tells which part of
 * the CG is showing.
 */
#include "gfx/CgPresentation.h"

#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>

#include "platform/Bmp.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "support/GameFixture.h"
#include "support/TempFolder.h"

namespace tess::test {
namespace {

class CgPresentationTest : public GameTest {
 protected:
  // Shows CG position 1 with the given steps on a CG of the given size and returns the scroll
  // positions of every window the timer showed.
  std::vector<Point> Scroll(int width, int height, int stepX, int stepY) {
    archive.SetCg(1, CoordinatePicture(width, height));
    archive.SetCgBytes(2, {});  // a CG larger than its slot runs on into the next one
    BootToTitle();
    g().CgEntries[1].StepX = stepX;
    g().CgEntries[1].StepY = stepY;
    g().Play.CurrentCg = 1;
    g().Screens.SetScreen(ScreenState::CgShow);
    FinishTransition();
    EXPECT_TRUE(g().CG_Timer.Enabled());
    // The scroll position has not moved yet, so the screen's corner must hold the CG's pixel at
    // that position.
    EXPECT_EQ(g().ImageBa.Pixel(0, 0), CoordinateColour(g().Cg.CgScrollX, g().Cg.CgScrollY))
        << "the wipe revealed the first window";
    std::vector<Point> shown;
    // The limit of 1000 keeps a scroll that never stops from hanging the test.
    while (g().CG_Timer.Enabled() && shown.size() < 1000) {
      // The position is noted before the tick because a tick draws the window at the current
      // position and only then steps on. Afterwards the screen matches shown.back(), while
      // CgScrollX and CgScrollY already hold the next position.
      shown.push_back({g().Cg.CgScrollX, g().Cg.CgScrollY});
      g().Cg.CG_TimerTimer();
      EXPECT_EQ(g().ImageBa.Pixel(0, 0), CoordinateColour(shown.back().X, shown.back().Y));
    }
    return shown;
  }
};

// A picture 1200 wide leaves 1200 - 800 = 400 columns to scroll. Steps of 4 from 0 to 400 make 400
// / 4 + 1 = 101 windows, and 404 is the first position past the edge, which ends the show.
TEST_F(CgPresentationTest, RightwardScrollShowsEveryWindowUpToTheRightEdge) {
  const auto shown = Scroll(1200, 600, 4, 0);
  ASSERT_EQ(shown.size(), 101u);
  EXPECT_EQ(shown.front().X, 0);
  EXPECT_EQ(shown.back().X, 400);
  EXPECT_EQ(g().Cg.CgScrollX, 404);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Story);
  EXPECT_EQ(g().BackBuffer->Pixel(0, 0), CoordinateColour(0, 0)) << "the closing picture is the top-left window";
  EXPECT_TRUE(g().Cha_Timer.Enabled()) << "a transition to the story follows";
}

// The positions run 400, 396, ... 4, which is 100 windows. Reaching 0 already ends a leftward
// scroll, so the timer never shows column 0.
TEST_F(CgPresentationTest, LeftwardScrollStartsAtTheRightEdgeAndStopsBeforeColumnZero) {
  const auto shown = Scroll(1200, 600, -4, 0);
  ASSERT_EQ(shown.size(), 100u);
  EXPECT_EQ(shown.front().X, 400);
  EXPECT_EQ(shown.back().X, 4);
  EXPECT_EQ(g().Cg.CgScrollX, 0);
}

// Here 1000 - 600 = 400 rows in steps of 5 give 400 / 5 + 1 = 81 windows. Unlike the leftward
// scroll, this one ends only below zero, at -5, so row 0 is still shown.
TEST_F(CgPresentationTest, UpwardScrollStillShowsRowZero) {
  const auto shown = Scroll(800, 1000, 0, -5);
  ASSERT_EQ(shown.size(), 81u);
  EXPECT_EQ(shown.front().Y, 400);
  EXPECT_EQ(shown.back().Y, 0);
  EXPECT_EQ(g().Cg.CgScrollY, -5);
}

// The picture is 4 pixels larger than the screen each way. The windows are (0, 0) and (4, 4), and
// the next step takes both coordinates to 8 in the same tick, so both axes ask for the end at
// once.
TEST_F(CgPresentationTest, DiagonalStepsLeavingBothRangesEndTheShowOnce) {
  const auto shown = Scroll(804, 604, 4, 4);
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::Story);
  EXPECT_EQ(g().Screens.TransitionStep(), 0) << "one new transition, not two";
}

TEST_F(CgPresentationTest, APressEndsTheShowWithTheAlternateAsClosingPicture) {
  archive.SetCg(1, CoordinatePicture(1200, 600));
  archive.SetCgBytes(2, {});
  archive.SetCg(4, Solid(800, 600, 0x445566));
  BootToTitle();
  // CG 1 would scroll 4 columns at a time, and CG 4 is its alternate.
  g().CgEntries[1] = {1, 4, 4, 0, "x"};
  g().Play.CurrentCg = 1;
  g().Screens.SetScreen(ScreenState::CgShow);
  FinishTransition();
  Wait(200);
  g().MouseDown(MouseButton::Left, 5, 5);
  EXPECT_FALSE(g().CG_Timer.Enabled());
  // The press only prepares the end: the alternate is in BackBuffer and ImageCG is released, but
  // the screen gets the picture from the transition that follows.
  EXPECT_EQ(g().BackBuffer->Pixel(0, 0), Rgb{0x445566});
  EXPECT_TRUE(g().ImageCG.IsEmpty());
  FinishTransition();
  EXPECT_EQ(g().ImageBa.Pixel(0, 0), Rgb{0x445566});
}

// An entry left as shipped does not keep the scroll timer running, so the show is over once the
// wipe is. The gallery flag then leads to GalleryView, where the scrolling tests end in Story.
TEST_F(CgPresentationTest, ShippedCgsShowByTheWipeAndReturnToTheGalleryView) {
  BootToTitle();
  g().Progress.CgUnlocked[5] = 1;
  g().Play.CurrentCg = 5;
  g().Cg.SetViewedFromGallery(true);
  g().Screens.SetScreen(ScreenState::CgShow);
  FinishTransition();
  EXPECT_FALSE(g().CG_Timer.Enabled());
  EXPECT_EQ(g().Screens.CurrentScreen(), ScreenState::GalleryView);
  EXPECT_EQ(g().ImageBa.Pixel(5, 5), Rgb{0x010000u * 200});
}

// CurrentCg is a position in CgEntries. The picture read and the number in the exported file's
// name both come from the entry at that position, here CG 3 at position 1.
TEST_F(CgPresentationTest, AnEntryShowsItsOwnCgNumberNotItsPosition) {
  archive.SetCg(3, Solid(800, 600, 0x0A0B0C));
  BootToTitle();
  g().CgEntries[1] = {3, 0, 0, 0, "x"};
  g().Play.CurrentCg = 1;
  g().Screens.SetScreen(ScreenState::CgShow);
  FinishTransition();
  EXPECT_EQ(g().ImageBa.Pixel(0, 0), Rgb{0x0A0B0C});
  g().Cg.ExportCg();
  EXPECT_TRUE(std::filesystem::exists("kelbo_t3.bmp"));
}

TEST_F(CgPresentationTest, ExportReplacesAnOlderFileAndReportsCompletion) {
  archive.SetCg(5, CoordinatePicture(800, 600));
  BootToTitle();
  { std::ofstream("kelbo_t5.bmp") << "old"; }
  g().Play.CurrentCg = 5;
  g().Cg.ExportCg();
  FileStream saved("kelbo_t5.bmp");
  const auto bytes = saved.ReadToEnd();
  const Picture picture = DecodeBmp(bytes);
  EXPECT_EQ(picture.Width(), 800);
  // The pixel in the far corner shows that the whole picture was written and can be read back the
  // right way round.
  EXPECT_EQ(picture.Image.Pixel(799, 599), CoordinateColour(799, 599));
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0], CgExportMessage() + "\n\n保存先：" + std::filesystem::current_path().string() +
                                  "\nファイル名：kelbo_t5.bmp")
      << "the message names the game folder, absolute, and the file";
}

TEST_F(CgPresentationTest, AFailedExportLeavesTheOldFileAndShowsNoCompletion) {
  BootToTitle();
  // A target that cannot be replaced, even by root: a folder holding what must survive.
  std::filesystem::create_directory("kelbo_t2.bmp");
  { std::ofstream("kelbo_t2.bmp/keep") << "old"; }
  g().Play.CurrentCg = 2;
  // The error reaches the caller, and the completion message must not have been shown before it.
  EXPECT_THROW(g().Cg.ExportCg(), FileOpenError);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_TRUE(std::filesystem::exists("kelbo_t2.bmp/keep"));
}

// An installed game's folder takes no files: the picture goes to the pictures folder, made when
// it is missing, and the message says where it went. Where that too fails, nothing is reported
// as done.
TEST_F(CgPresentationTest, FromAReadOnlyGameFolderExportGoesToThePicturesFolder) {
  if (const std::string why = WhyNoReadOnlyFolder(); !why.empty()) GTEST_SKIP() << why;
  archive.SetCg(4, CoordinatePicture(800, 600));
  BootToTitle();
  const std::string outside = MakeTempFolder("tess-pictures").string();
  const std::filesystem::path gameFolder = std::filesystem::current_path();
  // With read and execute rights the game can still open its files here, but it cannot create new
  // ones.
  std::filesystem::permissions(gameFolder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  g().Play.CurrentCg = 4;

  host.Pictures = outside + "/Pictures/Tesserine";
  g().Cg.ExportCg();
  const std::string saved = host.Pictures + "/kelbo_t4.bmp";
  EXPECT_EQ(DecodeBmp(FileStream(saved).ReadToEnd()).Image.Pixel(799, 599), CoordinateColour(799, 599));
  EXPECT_FALSE(std::filesystem::exists("kelbo_t4.bmp"));
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0], CgExportMessage() + "\n\n保存先：" + host.Pictures + "\nファイル名：kelbo_t4.bmp");

  host.ClearRecords();
  host.Pictures = saved + "/Tesserine";  // under a file: the folder cannot be made
  EXPECT_THROW(g().Cg.ExportCg(), FileOpenError);
  EXPECT_TRUE(host.Messages.empty());

  // Without its write permission the folder's contents could not be deleted after the test.
  std::filesystem::permissions(gameFolder, std::filesystem::perms::owner_all);
  std::filesystem::remove_all(outside);
}

// A box grows with its text: a folder name of some thousand characters would push the OK button
// off the screen. Past 255 characters the middle goes, and no character is cut in two.
TEST(CgSavedMessage, AVeryLongFolderNameLosesItsMiddle) {
  const auto repeated = [](const std::string& character, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += character;
    return text;
  };
  // 64 + 1 + 190 = 255 characters just fit and stay whole. With 2000 in the middle, the first 64
  // and the last 190 remain around one ellipsis, 255 again. Each of these characters takes three
  // bytes in UTF-8, so the limit counts characters, not bytes.
  const std::string head = repeated("始", 64), tail = repeated("終", 190);
  const std::string fits = head + "中" + tail;
  EXPECT_EQ(CgSavedMessage(fits, "kelbo_t1.bmp"), CgExportMessage() + "\n\n保存先：" + fits + "\nファイル名：kelbo_t1.bmp");
  EXPECT_EQ(CgSavedMessage(head + repeated("中", 2000) + tail, "kelbo_t1.bmp"),
            CgExportMessage() + "\n\n保存先：" + head + "…" + tail + "\nファイル名：kelbo_t1.bmp");
}

TEST_F(CgPresentationTest, SpeedMovesTheCheckMarkCaptionAndInterval) {
  BootToTitle();
  g().SetCgSpeed(CgScrollSpeed::Slow);
  EXPECT_TRUE(g().CG_O.Checked());
  EXPECT_FALSE(g().CG_F.Checked());
  EXPECT_FALSE(g().CG_H.Checked());
  EXPECT_EQ(g().CG_Btn.Caption(), "CG 遅");
  EXPECT_EQ(g().CG_Timer.Interval(), 100);
  // A value that is none of the speeds changes neither the setting nor the caption.
  g().SetCgSpeed(static_cast<CgScrollSpeed>(0));
  EXPECT_EQ(g().Settings.CgSpeed, CgScrollSpeed::Slow);
  EXPECT_EQ(g().CG_Btn.Caption(), "CG 遅");
  // One handler serves the speed items: the item passed in, not the handler's name, decides the
  // speed.
  g().CG_FClick(g().CG_H);
  EXPECT_EQ(g().CG_Timer.Interval(), 20);
  EXPECT_EQ(g().CG_Btn.Caption(), "CG 早");
  g().CG_FClick(g().CG_F);
  EXPECT_EQ(g().CG_Timer.Interval(), 40);
  EXPECT_EQ(g().CG_Btn.Caption(), "CG 普通");
}

// The result is a position in the table, and 0 means that no entry has the number.
TEST(FindCgByNumber, FirstEntryWithThatNumber) {
  EXPECT_EQ(FindCgByNumber(CgTable, 3), 3);
  EXPECT_EQ(FindCgByNumber(CgTable, 9), 0);
}

}  // namespace
}  // namespace tess::test
