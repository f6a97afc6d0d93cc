// The drawing work of one tick, measured on the real archive (run in the game folder): each must
// stay far below the 30 ms of a wipe step. A full-screen picture read, decoded and drawn is to be
// compared with CopyOfTheDecodedSize/Rgb24 of the same run (bench_decode.cpp), a copy of the
// screen's bytes. Also the CG's save, which the gallery view's button makes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <memory>

#include "desktop/qttext/TextPainter.h"
#include "match/MatchDrawing.h"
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

// Hot: the archive mapped and its pages in the page cache, as for every draw after the first.
void DrawFullScreenImage(benchmark::State& state) {
  Game game;
  for (auto _ : state) game.form.Files.DrawImage(0, 0, 9, false);
}
BENCHMARK(DrawFullScreenImage)->Unit(benchmark::kMicrosecond);

// Cold: before each draw the archive's pages are dropped from the page cache and a new game maps
// it afresh, so the draw pays for the mapping and for reading the picture from the disk.
void DrawFullScreenImageCold(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      const int fd = ::open("data/kelbo_t.red", O_RDONLY | O_CLOEXEC);
      ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
      ::close(fd);
    }
    auto game = std::make_unique<Game>();
    state.ResumeTiming();
    game->form.Files.DrawImage(0, 0, 9, false);
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(DrawFullScreenImageCold)->Iterations(20)->Unit(benchmark::kMicrosecond);

// The whole save of a CG as the player makes it: its 24-bit file made from the archive's bytes,
// written beside a scratch file, synced and renamed over it.
void SaveCg(benchmark::State& state) {
  Game game;
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const std::string scratch = "tesserine-bench-cg.bmp";
  for (auto _ : state) game.form.Cg.WriteCgFile(1, folder.string(), scratch);
  std::filesystem::remove(folder / scratch);
}
BENCHMARK(SaveCg)->Unit(benchmark::kMicrosecond);

void OneWipeStep(benchmark::State& state) {
  Game game;
  for (auto _ : state) game.form.Gfx.WipeStep(12);
}
BENCHMARK(OneWipeStep)->Unit(benchmark::kMicrosecond);

void MaskedPortrait(benchmark::State& state) {
  Game game;
  for (auto _ : state) game.form.Gfx.DrawMasked(525, 20, 28, 31, *game.form.BackBuffer);
}
BENCHMARK(MaskedPortrait)->Unit(benchmark::kMicrosecond);

void ShadeTextWindow(benchmark::State& state) {
  Game game;
  for (auto _ : state) game.form.Gfx.ShadeRect({0, 500, 800, 600}, false);
}
BENCHMARK(ShadeTextWindow)->Unit(benchmark::kMicrosecond);

// One line of a story page: twelve-point text drawn by Qt onto the screen's memory.
void TextLine(benchmark::State& state) {
  Bitmap screen(800, 600, Black);
  screen.Font.Face = "ＭＳ ゴシック";
  screen.Font.SizePt = 12;
  screen.Font.Colour = White;
  for (auto _ : state) PaintText(screen, 60, 420, "「……次は、あなたの番です。よろしくお願いしますね。」");
}
BENCHMARK(TextLine)->Unit(benchmark::kMicrosecond);

// What the window does to show a change: the screen picture drawn onto its backing store, for the
// whole frame and for the one board square a disc changed.
void Repaint(benchmark::State& state, Rect area) {
  Bitmap screen(800, 600, MiddleGrey);
  const QImage picture(reinterpret_cast<const uchar*>(screen.Data()), screen.Width(), screen.Height(),
                       screen.Width() * 4, QImage::Format_RGB32);
  QImage backingStore(800, 600, QImage::Format_RGB32);
  const QRect rect(area.Left, area.Top, area.Width(), area.Height());
  for (auto _ : state) {
    QPainter painter(&backingStore);
    painter.drawImage(rect, picture, rect);
  }
}
BENCHMARK_CAPTURE(Repaint, WholeScreen, WholeScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Repaint, OneSquare, SquareRect(4, 4))->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tess
