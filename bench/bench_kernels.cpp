// The whole-screen pixel loops outside the decoder: refilling a screen-sized surface, which the
// game does for the screen and the back buffer at start-up and for the wipe's band on every step.
#include <benchmark/benchmark.h>

#include "gfx/PictureCatalogue.h"
#include "platform/Bitmap.h"

namespace tess {
namespace {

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

BENCHMARK(FillScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tess
