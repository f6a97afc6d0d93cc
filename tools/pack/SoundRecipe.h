#pragma once
// A sound effect described in a few key = value lines (assets/sounds/h_N.txt), e.g.
//   kind = struck          struck: each tone rings and dies away; held: it sounds until the end
//   duration_ms = 120      40 to 400
//   frequencies = 660, 880 Hz, one tone each (may be empty when there is noise)
//   note_spacing_ms = 0    each tone starts this long after the one before
//   attack_ms = 2          rise of each tone
//   decay_ms = 40          struck: time for a tone to fall to 1/e; held: the release at the end
//   glide = 0              pitch change over the whole sound, as a fraction (-0.1: a tenth lower)
//   overtone_ratio = 2     a second partial at this multiple of each tone
//   overtone_level = 0     its level against the tone; it dies away twice as fast
//   noise = 0              level of a noise burst against the tones
//   noise_hz = 2000        centre of the band the noise is filtered to
//   noise_q = 1            sharpness of that band
//   noise_decay_ms = 10    time for the noise to fall to 1/e
//   peak = 0.5             loudest sample as a fraction of full scale (at most 0.9)
//   fade_ms = 3            fade in and out at the very ends, against clicks
// Blank lines and lines starting with "#" are ignored.
#include <string>
#include <string_view>
#include <vector>

namespace tess {

enum class SoundKind { Struck, Held };

struct SoundRecipe {
  SoundKind Kind = SoundKind::Struck;
  double DurationMs = 0;
  std::vector<double> FrequenciesHz;
  double NoteSpacingMs = 0;
  double AttackMs = 2;
  double DecayMs = 40;
  double Glide = 0;
  double OvertoneRatio = 2;
  double OvertoneLevel = 0;
  double Noise = 0;
  double NoiseHz = 2000;
  double NoiseQ = 1;
  double NoiseDecayMs = 10;
  double Peak = 0.5;
  double FadeMs = 3;
};

// Throws PackError naming `fileName` and the line of anything unknown, missing or out of range.
SoundRecipe ParseSoundRecipe(std::string_view text, const std::string& fileName);

}  // namespace tess
