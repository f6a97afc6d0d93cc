#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "SoundRecipe.h"

namespace tess {

inline constexpr int SampleRate = 22050;

// The recipe's sound as 16-bit mono samples at SampleRate: its tones and noise mixed, faded in
// and out at the ends and scaled so that the loudest sample is exactly the recipe's peak.
// The noise comes from a fixed seed, so the same recipe always gives the same samples.
std::vector<int16_t> SynthesiseSound(const SoundRecipe& recipe);

// A WAV file: RIFF, PCM, 16-bit, mono.
std::vector<uint8_t> EncodeWav(std::span<const int16_t> samples, int sampleRate);

}  // namespace tess
