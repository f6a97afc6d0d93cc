#include "platform/StringList.h"

#include <algorithm>

#include "platform/Cp932.h"
#include "platform/Errors.h"

namespace tess {
namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string AsciiLowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = AsciiLower(c);
  return lowered;
}

}  // namespace

bool SameTextAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

// Converts the whole text in one pass and splits it after: CR, LF and NUL are never part of a
// two-byte character in code page 932, and a broken character never takes the byte after it, so
// each of them stands where it stood in the raw bytes.
void StringList::LoadFromCp932(std::string_view bytes) { LoadFromUtf8(Cp932ToUtf8(bytes.substr(0, bytes.find('\0')))); }

void StringList::LoadFromUtf8(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  Clear();
  size_t start = 0;
  while (start < text.size()) {
    // A plain scan: find_first_of tests each byte against its set with a call of its own.
    const size_t end = static_cast<size_t>(
        std::find_if(text.begin() + start, text.end(), [](char c) { return c == '\r' || c == '\n'; }) - text.begin());
    Add(std::string(text.substr(start, end - start)));
    const bool crLf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
    start = end + (crLf ? 2 : 1);
  }
}

void StringList::Clear() {
  lines_.clear();
  names_.clear();
  labels_.clear();
}

void StringList::Add(std::string line) {
  lines_.push_back(std::move(line));
  Index(Count() - 1);
}

void StringList::Index(int i) {
  const std::string& line = lines_[static_cast<size_t>(i)];
  if (line.starts_with('*')) labels_.try_emplace(AsciiLowered(line), i);
  const size_t equals = line.find('=');
  if (equals != std::string::npos && equals > 0) names_.try_emplace(AsciiLowered(std::string_view(line).substr(0, equals)), i);
}

const std::string& StringList::Get(int i) const {
  if (i < 0 || i >= Count()) throw ListIndexError("List index out of bounds (" + std::to_string(i) + ")");
  return lines_[static_cast<size_t>(i)];
}

int StringList::IndexOfName(std::string_view name) const {
  const auto found = names_.find(AsciiLowered(name));
  return found == names_.end() ? -1 : found->second;
}

int StringList::IndexOf(std::string_view s) const {
  if (s.starts_with('*')) {
    const auto found = labels_.find(AsciiLowered(s));
    return found == labels_.end() ? -1 : found->second;
  }
  for (int i = 0; i < Count(); ++i)
    if (SameTextAscii(lines_[static_cast<size_t>(i)], s)) return i;
  return -1;
}

}  // namespace tess
