#pragma once
// What the checker found, each problem at a line of the script, printed in the form editors jump
// to: "FILE:LINE: error: message".
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace tess {

enum class Severity { Error, Warning };

struct Problem {
  int32_t Line;  // index into the script's lines (its first line is 0)
  Severity Level;
  std::string Message;
};

class LintReport {
 public:
  void Error(int32_t line, std::string message);
  void Warning(int32_t line, std::string message);
  // An error that follows from another: dropped when its line already has an error.
  void Consequence(int32_t line, std::string message);

  const std::vector<Problem>& Problems() const { return problems_; }
  int Errors() const;
  int Warnings() const;
  bool HasError(int32_t line) const;

  // Every problem in line order, "FILE:LINE: error: message" with LINE counted from 1.
  void Print(std::ostream& out, const std::string& file) const;

 private:
  std::vector<Problem> problems_;
};

}  // namespace tess
