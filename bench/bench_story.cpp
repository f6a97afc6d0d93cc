// The story's lookups over long scripts (run in the game folder): the click that meets a run of
// face lines follows all of them in one handler, looking up each face's name, none of which the
// script defines (each draws nothing). The handler's work must grow with the run, not with the run
// times the script.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "SilentHost.h"
#include "platform/VirtualClock.h"
#include "shell/XP_Form.h"

namespace tess {
namespace {

void ARunOfFaceLines(benchmark::State& state) {
  if (!std::filesystem::exists("data/kelbo_t.red")) {
    state.SkipWithError("run in the game folder: data/kelbo_t.red is missing");
    return;
  }
  SilentHost host;
  VirtualClock clock;
  TXP_Form form{host, clock};
  form.FormCreate();
  std::string script = "face=5\n*op\n";
  for (int64_t k = 0; k < state.range(0); ++k) script += "face=nobody" + std::to_string(k) + "\n";
  script += "二\n＜\n";
  form.ScriptLines->LoadFromUtf8(script);
  for (auto _ : state) {
    form.Play.ScriptCursor = 2;
    form.Story.ShowTextPage(PageIndent::Full);
  }
}
BENCHMARK(ARunOfFaceLines)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tess
