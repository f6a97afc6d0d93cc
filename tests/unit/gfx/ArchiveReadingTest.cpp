#include "gfx/Archive.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "gfx/ArchiveTables.h"
#include "platform/Errors.h"
#include "support/GameFixture.h"

namespace tess::test {
namespace {

class ArchiveReadingTest : public GameTest {
 protected:
  Rgb Drawn() {
    g().Files.DrawImage(0, 0, PictureId::MatchBoard, false);
    return g().ImageBa.Pixel(3, 3);
  }
};

// Every draw reads the archive as it is on disk now, however it was changed since the last one.
TEST_F(ArchiveReadingTest, AChangeOfTheArchiveShowsAtTheNextDraw) {
  archive.SetPicture(PictureId::MatchBoard, Solid(8, 8, 0xAA0000));
  Boot();
  EXPECT_EQ(Drawn(), 0xAA0000u);

  archive.SetPicture(PictureId::MatchBoard, Solid(8, 8, 0x00BB00));
  archive.Write();  // in place
  EXPECT_EQ(Drawn(), 0x00BB00u);

  const std::filesystem::path data = std::filesystem::path(archive.Dir()) / "data";
  std::filesystem::rename(data / "kelbo_t.red", data / "old.red");
  archive.SetPicture(PictureId::MatchBoard, Solid(8, 8, 0x0000CC));
  archive.Write();  // a new file where the old one was
  EXPECT_EQ(Drawn(), 0x0000CCu);

  archive.SetScript("*start\nほかの台本");
  archive.Write();
  g().Files.LoadScript(g().ScriptLines.get());
  EXPECT_EQ(g().ScriptLines->Get(1), "ほかの台本");
}

// A writer rewriting the archive in place (truncating it, then writing it again) while the game
// draws from it: no draw may end the process, each failed one says why, and the first draw after
// the writer has finished shows the new file.
TEST_F(ArchiveReadingTest, AnArchiveRewrittenInPlaceDuringTheDrawsNeverEndsTheGame) {
  const int background = PictureId::BackgroundBase;
  archive.SetPicture(background, Solid(ScreenWidth, ScreenHeight, 0xAA0000));
  Boot();
  std::atomic<bool> writing = true;
  std::thread writer([&] {
    for (int i = 0; i < 40; ++i) {
      archive.SetPicture(background, Solid(ScreenWidth, ScreenHeight, i % 2 == 0 ? 0x00BB00 : 0x0000CC));
      archive.Write();
    }
    writing = false;
  });
  int draws = 0;
  while (writing || draws == 0) {
    try {
      g().Files.DrawFullScreen(background, false);
    } catch (const GameError& e) {
      EXPECT_FALSE(std::string(e.what()).empty());
    }
    ++draws;
  }
  writer.join();
  g().Files.DrawFullScreen(background, false);
  EXPECT_EQ(g().ImageBa.Pixel(400, 300), 0x0000CCu);
}

TEST_F(ArchiveReadingTest, AnArchiveRemovedAfterStartUpDrawsNothingAndTheCgReadSaysWhy) {
  archive.SetPicture(PictureId::MatchBoard, Solid(8, 8, 0xAA0000));
  Boot();
  EXPECT_EQ(Drawn(), 0xAA0000u);
  // Clears the colour of the draw before: a draw without an archive leaves the canvas as it was,
  // so the pixel would otherwise still read 0xAA0000.
  g().ImageBa.SetSize(ScreenWidth, ScreenHeight, Black);
  archive.RemoveArchive();
  EXPECT_EQ(Drawn(), Black);
  Bitmap cg;
  try {
    g().Files.ReadArchivePicture(CgOffsets[1], CgPictureLimit, cg);
    FAIL() << "no error";
  } catch (const FileOpenError& e) {
    // A search limited to position 0 can match only at the start, so the rest of the message is
    // left open.
    EXPECT_EQ(std::string(e.what()).rfind("ファイルが見つかりません：", 0), 0u) << e.what();
  }
}

}  // namespace
}  // namespace tess::test
