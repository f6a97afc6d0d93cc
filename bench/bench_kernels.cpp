// The whole-screen pixel loops outside the decoder: saving a CG as a 24-bit BMP file, and
// refilling a screen-sized surface, which the game does for the screen and the back buffer at
// start-up and for the wipe's band on every step.
#include <benchmark/benchmark.h>

#include "gfx/PictureCatalogue.h"
#include "platform/Bitmap.h"
#include "platform/Bmp.h"
#include "platform/BmpWriter.h"

namespace tess {
namespace {

// Every pixel differs from its neighbours, as in a CG, so that no byte pattern is special.
Bitmap ScreenSizedPicture() {
  Bitmap picture(ScreenWidth, ScreenHeight);
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) picture.SetPixel(x, y, static_cast<Rgb>((x * 7 + y * 13) << 8 ^ x * y));
  return picture;
}

// As the game saves a CG: from the picture's 24-bit file bytes, as they lie in the archive.
void EncodeCg(benchmark::State& state) {
  const std::vector<uint8_t> stored = EncodeBmp24(ScreenSizedPicture());
  BmpBuffers buffers;
  for (auto _ : state) {
    BmpPicture picture(stored, 0, buffers);
    benchmark::DoNotOptimize(EncodeBmp24(picture));
  }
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
