#pragma once
// Checking a script before anyone plays it: its structure, the flow of its story, whether every
// page fits where the game draws it, and whether every picture it has is shown.
#include <functional>
#include <string>

#include "lint/LintReport.h"

namespace tess {

class StringList;

// How wide one line of text is in the story's text style, and how high a line is, in pixels.
struct TextMeasure {
  std::function<int(const std::string&)> Width;
  int LineHeight = 0;
};

LintReport LintScript(const StringList& lines, const TextMeasure& measure);

}  // namespace tess
