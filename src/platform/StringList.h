#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tess {

// A list of text lines, held as UTF-8. Searches compare whole lines and ignore the case of ASCII
// letters only.
class StringList {
 public:
  void Clear();
  int Count() const { return static_cast<int>(lines_.size()); }
  void Add(std::string line);

  // Replaces the contents with the lines of `bytes` (code page 932): splits at CR LF, CR or LF,
  // keeps a last line that has no line break, and stops at the first NUL byte.
  void LoadFromCp932(std::string_view bytes);
  // The same for text that is already UTF-8 (a script's source).
  void LoadFromUtf8(std::string_view text);

  // Line i; an index outside the list throws ListIndexError.
  const std::string& Get(int i) const;
  // Index of the first line equal to s, ASCII letters compared without case; -1 if none. Lines
  // that begin with "*" (a script's labels) are indexed as they are added, so that a jump finds
  // its label at once however long the script and however many jumps a scene makes.
  int IndexOf(std::string_view s) const;
  // Index of the first line whose text before its first "=" (one character at least) equals
  // name, ASCII letters compared without case; -1 if none. An index of the names, kept as lines
  // are added, answers at once however long the list: the story looks names up at every line.
  int IndexOfName(std::string_view name) const;

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  void Index(int i);
  std::vector<std::string> lines_;
  std::unordered_map<std::string, int> names_;   // each name, its ASCII letters lowercased
  std::unordered_map<std::string, int> labels_;  // each line that begins with "*", lowercased likewise
};

// ASCII letters compared without case, everything else byte for byte.
bool SameTextAscii(std::string_view a, std::string_view b);

}  // namespace tess
