/*
 * Problems are kept in the order they are found, and printing sorts only a copy, so a caller of
 * Problems() sees them unsorted. Consequence looks at the errors stored so far, so a check that
 * reports causes has to run before one that reports what follows from them.
 */
#include "lint/LintReport.h"

#include <algorithm>
#include <ostream>

namespace tess {

void LintReport::Error(int32_t line, std::string message) {
  problems_.push_back({line, Severity::Error, std::move(message)});
}

void LintReport::Warning(int32_t line, std::string message) {
  problems_.push_back({line, Severity::Warning, std::move(message)});
}

void LintReport::Consequence(int32_t line, std::string message) {
  // Only an error holds the message back: a line with just a warning still gets it.
  if (!HasError(line)) Error(line, std::move(message));
}

int LintReport::Errors() const {
  return static_cast<int>(std::count_if(problems_.begin(), problems_.end(),
                                        [](const Problem& p) { return p.Level == Severity::Error; }));
}

int LintReport::Warnings() const { return static_cast<int>(problems_.size()) - Errors(); }

bool LintReport::HasError(int32_t line) const {
  return std::any_of(problems_.begin(), problems_.end(),
                     [line](const Problem& p) { return p.Line == line && p.Level == Severity::Error; });
}

void LintReport::Print(std::ostream& out, const std::string& file) const {
  std::vector<Problem> sorted = problems_;
  // The stable sort keeps problems of one line in the order they were found.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Problem& a, const Problem& b) { return a.Line < b.Line; });
  for (const Problem& p : sorted)
    out << file << ':' << p.Line + 1 << ": " << (p.Level == Severity::Error ? "error" : "warning") << ": "
        << p.Message << '\n';
}

}  // namespace tess
