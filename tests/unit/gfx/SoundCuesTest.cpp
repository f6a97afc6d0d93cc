/*
 * Checks which sound file each cue plays: boot the game to its title, clear what the host
 * recorded, play cues, then compare the records. Clearing has to come after the boot, or sounds
 * and file checks from the way to the title would be counted.
 */
#include "gfx/SoundCues.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameFixture.h"

namespace tess::test {
namespace {

class SoundCuesTest : public GameTest {};

TEST_F(SoundCuesTest, CuesMapToTheirFilesAndOthersPlayNothing) {
  BootToTitle();
  host.ClearRecords();
  // Cues 0 and 5 have no file, so six calls leave four records, in cue order.
  for (int cue : {0, 1, 2, 3, 4, 5}) g().Sound.PlayCue(static_cast<Cue>(cue));
  EXPECT_EQ(host.Sounds, (std::vector<std::string>{"data/wav/h_1.wav", "data/wav/h_5.wav", "data/wav/h_3.wav",
                                                   "data/wav/h_4.wav"}));
}

TEST_F(SoundCuesTest, SoundOffLooksAtNoFileAndOnRestoresEveryCue) {
  BootToTitle();
  g().ON1Click(g().OFF1);
  EXPECT_EQ(g().BGM_Btn.Caption(), "効果音 OFF");
  host.ClearRecords();
  for (int cue = 1; cue <= 4; ++cue) g().Sound.PlayCue(static_cast<Cue>(cue));
  EXPECT_TRUE(host.Sounds.empty());
  // With sound off a cue ends before it even looks for its file.
  EXPECT_TRUE(host.FileChecks.empty());
  g().ON1Click(g().ON1);
  for (int cue = 1; cue <= 4; ++cue) g().Sound.PlayCue(static_cast<Cue>(cue));
  EXPECT_EQ(host.Sounds.size(), 4u);
}

TEST_F(SoundCuesTest, AMissingFileSilencesOnlyItsCue) {
  BootToTitle();
  std::filesystem::remove("data/wav/h_4.wav");
  host.ClearRecords();
  for (int cue = 1; cue <= 4; ++cue) g().Sound.PlayCue(static_cast<Cue>(cue));
  EXPECT_EQ(host.Sounds, (std::vector<std::string>{"data/wav/h_1.wav", "data/wav/h_5.wav", "data/wav/h_3.wav"}));
  EXPECT_TRUE(host.Errors.empty());
}

}  // namespace
}  // namespace tess::test
