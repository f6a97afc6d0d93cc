#pragma once
// The groups of checks LintScript runs, each over the same script and its story map.
#include "lint/LintReport.h"
#include "lint/ScriptLint.h"
#include "scenario/StoryMap.h"

namespace tess {

struct LintInput {
  const StringList& Lines;
  const StoryMap& Story;
  const TextMeasure& Measure;
};

// Definitions, command names and their values, number lines, choice and introduction blocks.
void CheckStructure(const LintInput& in, LintReport& report);
// Labels looked up and missing, labels never reached, jumps in a circle, scenes without an end.
void CheckFlow(const LintInput& in, LintReport& report);
// Lines per page, width where each line is drawn, "=" and code page 932.
void CheckPageFit(const LintInput& in, LintReport& report);
// Every face, portrait and CG shown; four stages; the end notice reached.
void CheckContent(const LintInput& in, LintReport& report);

// Index of the first label line (the end of the header); the line count when there is none.
int32_t FirstLabelLine(const StringList& lines);

}  // namespace tess
