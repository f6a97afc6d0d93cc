#pragma once
#include <cstdint>
#include <string_view>

namespace tess {

class Host;
struct Settings;

// The game's four sounds. A cue's number is not its file's number (see CueFile).
enum class Cue : int32_t {
  Click = 1,    // a live button or a pick pressed
  Disc = 2,     // a disc put down or turned
  YourTurn = 3, // the player's turn begins
  Refused = 4,  // a press on something that cannot be pressed
};
inline constexpr Cue AllCues[] = {Cue::Click, Cue::Disc, Cue::YourTurn, Cue::Refused};

// The file of a cue ("data\wav\h_1.wav" ...); empty for a value that is no cue.
std::string_view CueFile(Cue cue);

class SoundCues {
 public:
  SoundCues(Host& host, const Settings& settings) : host_(host), settings_(settings) {}
  // Plays the cue in the background while sound is on; a missing file is skipped silently.
  void PlayCue(Cue cue);

 private:
  Host& host_;
  const Settings& settings_;
};

}  // namespace tess
