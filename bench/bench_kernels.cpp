// The whole-screen pixel loops outside the decoder: saving a CG as a 24-bit BMP file, and
// refilling a screen-sized surface, which the game does for the screen and the back buffer at
// start-up and for the wipe's band on every step.
#include <benchmark/benchmark.h>

#include "platform/Bitmap.h"
#include "platform/BmpWriter.h"

namespace tess {
namespace {

constexpr int ScreenWidth = 800, ScreenHeight = 600;

// Every pixel differs from its neighbours, as in a CG, so that no byte pattern is special.
Bitmap ScreenSizedPicture() {
  Bitmap picture(ScreenWidth, ScreenHeight);
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) picture.SetPixel(x, y, static_cast<Rgb>((x * 7 + y * 13) << 8 ^ x * y));
  return picture;
}

void EncodeCg(benchmark::State& state) {
  const Bitmap picture = ScreenSizedPicture();
  for (auto _ : state) benchmark::DoNotOptimize(EncodeBmp24(picture));
}

// The surface already has its memory, as the game's screen and band have after the first step:
// what is measured is the fill.
void FillScreen(benchmark::State& state) {
  Bitmap screen(ScreenWidth, ScreenHeight);
  for (auto _ : state) {
    screen.SetSize(ScreenWidth, ScreenHeight, White);
    benchmark::DoNotOptimize(screen.Data());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(EncodeCg)->Unit(benchmark::kMicrosecond);
BENCHMARK(FillScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tess
