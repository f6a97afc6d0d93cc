#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tess {

// A list of text lines, held as UTF-8. Searches compare whole lines and ignore the case of ASCII
// letters only.
class StringList {
 public:
  void Clear() { lines_.clear(); }
  int Count() const { return static_cast<int>(lines_.size()); }
  void Add(std::string line) { lines_.push_back(std::move(line)); }

  // Replaces the contents with the lines of `bytes` (code page 932): splits at CR LF, CR or LF,
  // keeps a last line that has no line break, and stops at the first NUL byte.
  void LoadFromCp932(std::string_view bytes);
  // The same for text that is already UTF-8 (a script's source).
  void LoadFromUtf8(std::string_view text);

  // Line i; an index outside the list throws ListIndexError.
  const std::string& Get(int i) const;
  // Index of the first line equal to s, ASCII letters compared without case; -1 if none.
  int IndexOf(std::string_view s) const;

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// ASCII letters compared without case, everything else byte for byte.
bool SameTextAscii(std::string_view a, std::string_view b);

}  // namespace tess
