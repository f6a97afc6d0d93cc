// The drawing work of one tick, measured on the real archive (run in the game folder): each must
// stay far below the 30 ms of a wipe step. A full-screen picture read, decoded and drawn is to be
// compared with CopyTheBytes/Rgb24 of the same run (bench_decode.cpp), a copy of its file's bytes.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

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

void DrawFullScreenImage(benchmark::State& state) {
  Game game;
  for (auto _ : state) game.form.Files.DrawImage(0, 0, 9, false);
}
BENCHMARK(DrawFullScreenImage)->Unit(benchmark::kMicrosecond);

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
