/*
 * Turns script text into code page 932 one line at a time. Each pass finds the break, converts the
 * line and converts it back to compare, then appends it with CR LF and steps past the break. A bad
 * line stops the job through FailAt; one that merely reads back differently is kept and warned
 * about.
 */
#include "ScriptPacking.h"

#include <algorithm>

#include "PackError.h"
#include "platform/Cp932.h"
#include "platform/Errors.h"

namespace tess {

namespace {

[[noreturn]] void FailAt(int lineNumber, const std::string& what) {
  throw PackError("script.txt line " + std::to_string(lineNumber) + ": " + what);
}

// The position after the line break at `at` (CR LF counts as one break).
size_t SkipLineBreak(std::string_view text, size_t at) {
  if (at >= text.size()) return at;
  if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') return at + 2;
  return at + 1;
}

}  // namespace

std::string PackScript(std::string_view utf8, std::vector<std::string>& warnings) {
  std::string out;
  int lineNumber = 0;
  size_t start = 0;
  while (start < utf8.size()) {
    // With no break left, find_first_of gives npos and the minimum turns it into the text's end.
    // For "a", CR LF, "b" the lines start at 0 and 3.
    const size_t end = std::min(utf8.find_first_of("\r\n", start), utf8.size());
    const std::string_view line = utf8.substr(start, end - start);
    ++lineNumber;
    if (line.find('\0') != std::string_view::npos) FailAt(lineNumber, "a NUL byte would end the script there");
    std::string bytes;
    try {
      bytes = Utf8ToCp932(line);
    } catch (const ConvertError& e) {
      FailAt(lineNumber, e.what());
    }
    if (const std::string readBack = Cp932ToUtf8(bytes); readBack != line)
      warnings.push_back("script.txt line " + std::to_string(lineNumber) + " will read \"" + readBack +
                         "\" in the game, not \"" + std::string(line) + "\"");
    out += bytes + "\r\n";
    start = SkipLineBreak(utf8, end);
  }
  return out;
}

}  // namespace tess
