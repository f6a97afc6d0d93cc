// The story's lookups over long scripts: the click that meets a run of face lines follows all of
// them in one handler (run in the game folder), looking up each face's name, none of which the
// script defines (each draws nothing); and the checker reading such a script. The work must grow
// with the run, not with the run times the script.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "SilentHost.h"
#include "lint/ScriptLint.h"
#include "platform/StringList.h"
#include "platform/VirtualClock.h"
#include "shell/XP_Form.h"

namespace tess {
namespace {

std::string FaceRun(int64_t faces) {
  std::string script = "face=5\n*op\n";
  for (int64_t k = 0; k < faces; ++k) script += "face=nobody" + std::to_string(k) + "\n";
  return script + "二\n＜\n";
}

void ARunOfFaceLines(benchmark::State& state) {
  if (!std::filesystem::exists("data/kelbo_t.red")) {
    state.SkipWithError("run in the game folder: data/kelbo_t.red is missing");
    return;
  }
  SilentHost host;
  VirtualClock clock;
  TXP_Form form{host, clock};
  form.FormCreate();
  form.ScriptLines->LoadFromUtf8(FaceRun(state.range(0)));
  for (auto _ : state) {
    form.Play.ScriptCursor = 2;
    form.Story.ShowTextPage(PageIndent::Full);
  }
}
BENCHMARK(ARunOfFaceLines)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void LintOfAFaceRun(benchmark::State& state) {
  StringList lines;
  lines.LoadFromUtf8(FaceRun(state.range(0)));
  const TextMeasure measure{[](const std::string& text) { return static_cast<int>(text.size()) * 6; }, 12};
  for (auto _ : state) benchmark::DoNotOptimize(LintScript(lines, measure));
}
BENCHMARK(LintOfAFaceRun)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tess
