// How the synthesiser works
//
// A sound is a sum of tones plus an optional burst of noise, built as doubles and then scaled.
// Each tone is a sine (with one optional overtone) whose pitch may glide over the whole sound;
// it rises over attack_ms along half a cosine and then either dies away exponentially (struck)
// or holds and is released over the last decay_ms (held). The noise is white noise from a fixed
// seed through a band-pass biquad, dying away exponentially; it is scaled to a peak of 1 before
// it is weighed against the tones, so "noise = 0.5" means half as loud as one tone at its peak.
// Short raised-cosine fades at both ends keep the first and last samples at zero, and the mix is
// scaled so that its loudest sample is the recipe's peak: nothing can clip.
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "LittleEndian.h"
#include "PackError.h"

namespace tess {

namespace {

constexpr double Tau = 2 * std::numbers::pi;

double Seconds(double ms) { return ms / 1000.0; }
size_t Samples(double ms) { return static_cast<size_t>(std::lround(Seconds(ms) * SampleRate)); }

// Rise from 0 to 1 over `attack` seconds along half a cosine, which starts and ends flat.
double Rise(double t, double attack) {
  if (attack <= 0 || t >= attack) return 1;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
}

void AddTone(std::vector<double>& mix, const SoundRecipe& r, double frequency, size_t start) {
  const size_t n = mix.size();
  const double attack = Seconds(r.AttackMs), decay = Seconds(r.DecayMs);
  const size_t releaseStart = n - std::min(n, Samples(r.DecayMs));
  const bool overtoneFits = r.OvertoneRatio * frequency * (1 + std::max(0.0, r.Glide)) < SampleRate / 2.0;
  double phase = 0;
  for (size_t i = start; i < n; ++i) {
    const double t = double(i - start) / SampleRate;
    double envelope = Rise(t, attack), overtoneEnvelope = 1;
    if (r.Kind == SoundKind::Struck) {
      overtoneEnvelope = std::exp(-std::max(0.0, t - attack) / decay);
      envelope *= overtoneEnvelope;
    } else if (i >= releaseStart) {
      envelope *= std::cos(std::numbers::pi / 2 * double(i - releaseStart) / double(n - releaseStart));
    }
    double v = std::sin(phase);
    if (overtoneFits) v += r.OvertoneLevel * overtoneEnvelope * std::sin(r.OvertoneRatio * phase);
    mix[i] += envelope * v;
    phase += Tau * frequency * (1 + r.Glide * double(i) / double(n)) / SampleRate;
  }
}

std::vector<double> NoiseBurst(const SoundRecipe& r, size_t n) {
  std::mt19937 random(20240611);
  const double w0 = Tau * r.NoiseHz / SampleRate, alpha = std::sin(w0) / (2 * r.NoiseQ);
  const double a0 = 1 + alpha, a1 = -2 * std::cos(w0) / a0, a2 = (1 - alpha) / a0;
  const double b0 = alpha / a0, b2 = -alpha / a0;
  std::vector<double> out(n);
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0, peak = 0;
  for (size_t i = 0; i < n; ++i) {
    const double x = double(random()) / double(std::mt19937::max()) * 2 - 1;
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    out[i] = y * std::exp(-double(i) / SampleRate / Seconds(r.NoiseDecayMs));
    peak = std::max(peak, std::abs(out[i]));
  }
  if (peak > 0)
    for (double& v : out) v /= peak;
  return out;
}

void FadeEnds(std::vector<double>& mix, double fadeMs) {
  const size_t fade = std::min(mix.size() / 2, Samples(fadeMs));
  for (size_t i = 0; i < fade; ++i) {
    const double gain = 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(fade));
    mix[i] *= gain;
    mix[mix.size() - 1 - i] *= gain;
  }
}

}  // namespace

std::vector<int16_t> SynthesiseSound(const SoundRecipe& recipe) {
  std::vector<double> mix(Samples(recipe.DurationMs));
  for (size_t k = 0; k < recipe.FrequenciesHz.size(); ++k) {
    const size_t start = k * Samples(recipe.NoteSpacingMs);
    if (start >= mix.size()) throw PackError("tone " + std::to_string(k + 1) + " would start after the sound ends");
    AddTone(mix, recipe, recipe.FrequenciesHz[k], start);
  }
  if (recipe.Noise > 0) {
    const std::vector<double> noise = NoiseBurst(recipe, mix.size());
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += recipe.Noise * noise[i];
  }
  FadeEnds(mix, recipe.FadeMs);
  double peak = 0;
  for (double v : mix) peak = std::max(peak, std::abs(v));
  std::vector<int16_t> samples(mix.size());
  if (peak == 0) return samples;
  const double scale = recipe.Peak * 32767 / peak;
  std::transform(mix.begin(), mix.end(), samples.begin(),
                 [scale](double v) { return static_cast<int16_t>(std::lround(v * scale)); });
  return samples;
}

std::vector<uint8_t> EncodeWav(std::span<const int16_t> samples, int sampleRate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  LittleEndianWriter w(out);
  w.Tag("RIFF");
  w.U32(36 + dataBytes);
  w.Tag("WAVE");
  w.Tag("fmt ");
  w.U32(16);  // size of the format chunk
  w.U16(1);   // PCM
  w.U16(1);   // mono
  w.U32(static_cast<uint32_t>(sampleRate));
  w.U32(static_cast<uint32_t>(sampleRate) * 2);  // bytes a second
  w.U16(2);                                      // bytes a frame
  w.U16(16);                                     // bits a sample
  w.Tag("data");
  w.U32(dataBytes);
  for (int16_t s : samples) w.U16(static_cast<uint16_t>(s));
  return out;
}

}  // namespace tess
