// The benchmarks run in the game folder. Text is drawn by Qt, which needs a GUI application but no
// screen; the heap is reserved and the fonts are loaded first, as the game does at start-up.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "desktop/qttext/TextPainter.h"
#include "platform/HeapReserve.h"

int main(int argc, char** argv) {
  tess::ReserveHeap();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  tess::LoadTextFonts();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
