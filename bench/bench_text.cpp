// Reading the script at start-up (code page 932 through the built-in tables, then split into
// lines), and a line of the story drawn from the glyph atlas beside Qt's TextLine (bench_gfx).
// Run in the game folder.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "gfx/ArchiveTables.h"
#include "platform/AtlasTextPainter.h"
#include "platform/Bitmap.h"
#include "platform/FileStream.h"
#include "platform/StringList.h"

namespace tess {
namespace {

void LoadTheScript(benchmark::State& state) {
  FileStream archive("data/kelbo_t.red");
  archive.Seek(ScriptOffset);
  const std::vector<uint8_t> script = archive.ReadToEnd();
  const std::string_view bytes(reinterpret_cast<const char*>(script.data()), script.size());
  for (auto _ : state) {
    StringList lines;
    lines.LoadFromCp932(bytes);
    benchmark::DoNotOptimize(lines.Count());
  }
}
BENCHMARK(LoadTheScript)->Unit(benchmark::kMicrosecond);

// A line of the script as long as TextLine's, which is not one (the atlas holds only the script's).
void AtlasTextLine(benchmark::State& state) {
  const AtlasTextPainter painter(LoadTextAtlas("data/text.atlas"));
  Bitmap screen(800, 600, Black);
  screen.Font.Colour = White;
  for (auto _ : state) painter.Paint(screen, 60, 420, "「さっそくですが、大奥様のご遺言をお伝えいたしますね」");
}
BENCHMARK(AtlasTextLine)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tess
