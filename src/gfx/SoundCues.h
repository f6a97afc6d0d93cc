#pragma once
#include <string_view>

namespace tess {

class TXP_Form;

// The file of cue 1..4 ("data\wav\h_1.wav" ...); empty for any other cue.
std::string_view CueFile(int cue);

class SoundCues {
 public:
  explicit SoundCues(TXP_Form& form) : f(form) {}
  // Plays the cue in the background while sound is on; a missing file is skipped silently.
  void PlayCue(int cue);

 private:
  TXP_Form& f;
};

}  // namespace tess
