// The sound player's rules, on a device of the test's own that plays in real time: a new cue cuts
// off the one playing and is heard whole; without a device, or with a file that cannot be played,
// a cue is silence and the next one is still tried; closing the game stops a long cue.
#include "desktop/sound/SoundPlayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "pack/SoundSynth.h"

namespace tess {
namespace {

using namespace std::chrono_literals;

struct DeviceLog {
  std::mutex mutex;
  std::vector<int> starts;         // the sample rate of each cue started
  std::map<int, size_t> played;    // frames played, by sample rate
  bool present = true;
};

// Takes frames as fast as a real device plays them; each cue is told apart by its sample rate.
class RealTimeDevice : public SoundDevice {
 public:
  explicit RealTimeDevice(DeviceLog& log) : log_(log) {}
  bool Start(const WavSound& sound) override {
    std::lock_guard lock(log_.mutex);
    log_.starts.push_back(sound.SampleRate);
    rate_ = sound.SampleRate;
    return log_.present;
  }
  bool Write(const uint8_t*, size_t count) override {
    std::this_thread::sleep_for(std::chrono::microseconds(count * 1000000 / static_cast<size_t>(rate_)));
    std::lock_guard lock(log_.mutex);
    log_.played[rate_] += count;
    return true;
  }

 private:
  DeviceLog& log_;
  int rate_ = 1;
};

class SoundPlayerTest : public testing::Test {
 protected:
  // A cue of `seconds` at `rate` samples a second, written where the player reads it.
  std::string Cue(const std::string& name, int rate, double seconds) {
    const std::string path = testing::TempDir() + "tess-sound-" + name + ".wav";
    const std::vector<uint8_t> bytes = EncodeWav(std::vector<int16_t>(size_t(rate * seconds), 100), rate);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }

  // Waits up to two seconds for `done`, checked under the log's lock.
  template <typename Done>
  bool WaitFor(Done done) {
    for (int i = 0; i < 200; ++i) {
      {
        std::lock_guard lock(log.mutex);
        if (done()) return true;
      }
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }

  DeviceLog log;
};

TEST_F(SoundPlayerTest, ANewCueCutsOffTheOnePlayingAndIsPlayedWhole) {
  const std::string longCue = Cue("long", 8000, 3.0), shortCue = Cue("short", 11025, 0.1);
  SoundPlayer player(std::make_unique<RealTimeDevice>(log));
  player.Play(longCue);
  ASSERT_TRUE(WaitFor([&] { return log.played[8000] > 0; }));
  player.Play(shortCue);
  ASSERT_TRUE(WaitFor([&] { return log.played[11025] == 1102; })) << "the new cue was not played whole";
  std::this_thread::sleep_for(50ms);
  std::lock_guard lock(log.mutex);
  EXPECT_EQ(log.starts, std::vector<int>({8000, 11025}));
  EXPECT_LT(log.played[8000], 24000u / 2) << "the first cue went on after the second came";
}

TEST_F(SoundPlayerTest, WithoutADeviceEachCueIsSilenceAndTheNextIsTriedAgain) {
  log.present = false;
  const std::string cue = Cue("click", 22050, 0.05);
  SoundPlayer player(std::make_unique<RealTimeDevice>(log));
  player.Play(cue);
  ASSERT_TRUE(WaitFor([&] { return log.starts.size() == 1; }));
  player.Play(cue);
  ASSERT_TRUE(WaitFor([&] { return log.starts.size() == 2; }));
  std::lock_guard lock(log.mutex);
  EXPECT_TRUE(log.played.empty());
}

TEST_F(SoundPlayerTest, AFileThatCannotBePlayedNeverReachesTheDevice) {
  const std::string broken = testing::TempDir() + "tess-sound-broken.wav";
  std::ofstream(broken) << "not a sound";
  const std::string cue = Cue("ping", 16000, 0.05);
  SoundPlayer player(std::make_unique<RealTimeDevice>(log));
  player.Play(broken);
  player.Play("/nonexistent/h_9.wav");
  player.Play(cue);
  ASSERT_TRUE(WaitFor([&] { return log.played[16000] == 800; }));
  std::lock_guard lock(log.mutex);
  EXPECT_EQ(log.starts, std::vector<int>({16000}));
}

TEST_F(SoundPlayerTest, ClosingTheGameStopsALongCue) {
  const std::string longCue = Cue("long", 8000, 3.0);
  {
    SoundPlayer player(std::make_unique<RealTimeDevice>(log));
    player.Play(longCue);
    ASSERT_TRUE(WaitFor([&] { return log.played[8000] > 0; }));
  }
  std::lock_guard lock(log.mutex);
  EXPECT_LT(log.played[8000], 24000u / 2);
}

}  // namespace
}  // namespace tess
