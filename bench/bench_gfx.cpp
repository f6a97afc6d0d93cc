// The drawing work of one tick, measured on the real archive (run in the game folder): each must
// stay far below the 30 ms of a wipe step. And the game's BMP decoder beside Qt's on the same
// 800x600 picture.
#include <benchmark/benchmark.h>

#include <QImage>

#include "gfx/ArchiveTables.h"
#include "platform/Bmp.h"
#include "platform/FileStream.h"
#include "platform/VirtualClock.h"
#include "SilentHost.h"
#include "shell/XP_Form.h"

namespace tess {
namespace {

struct Game {
  SilentHost host;
  VirtualClock clock;
  TXP_Form form{host, clock};
  Game() {
    form.FormCreate();
    form.Files.DrawImage(0, 0, 9, true);
  }
};

void DrawFullScreenImage(benchmark::State& state) {
  Game game;
  for (auto _ : state) game.form.Files.DrawImage(0, 0, 9, false);
}
BENCHMARK(DrawFullScreenImage)->Unit(benchmark::kMillisecond);

void OneWipeStep(benchmark::State& state) {
  Game game;
  for (auto _ : state) game.form.Gfx.WipeStep(12);
}
BENCHMARK(OneWipeStep)->Unit(benchmark::kMillisecond);

void MaskedPortrait(benchmark::State& state) {
  Game game;
  for (auto _ : state) game.form.Gfx.DrawMasked(525, 20, 28, 31, *game.form.BackBuffer);
}
BENCHMARK(MaskedPortrait)->Unit(benchmark::kMillisecond);

void ShadeTextWindow(benchmark::State& state) {
  Game game;
  for (auto _ : state) game.form.Gfx.ShadeRect({0, 500, 800, 600}, false);
}
BENCHMARK(ShadeTextWindow)->Unit(benchmark::kMillisecond);

std::vector<uint8_t> TitlePictureBytes() {
  FileStream archive("data/kelbo_t.red");
  archive.Seek(ImageOffsets[5]);
  std::vector<uint8_t> bytes(ImageSlotSize(5));
  archive.Read(bytes.data(), bytes.size());
  return bytes;
}

void DecodeWithTheGamesCodec(benchmark::State& state) {
  const auto bytes = TitlePictureBytes();
  for (auto _ : state) benchmark::DoNotOptimize(DecodeBmp(bytes));
}
BENCHMARK(DecodeWithTheGamesCodec)->Unit(benchmark::kMillisecond);

void DecodeWithQt(benchmark::State& state) {
  const auto bytes = TitlePictureBytes();
  for (auto _ : state) {
    QImage image;
    image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
    benchmark::DoNotOptimize(image);
  }
}
BENCHMARK(DecodeWithQt)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tess
