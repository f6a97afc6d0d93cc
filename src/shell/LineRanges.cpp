/*
 * Keeps a set of lines as inclusive ranges and turns it into text and back. Insert and Parse both
 * leave the ranges ascending with a gap between neighbours, which lets Contains settle a question
 * with one binary search.
 */
#include "shell/LineRanges.h"

#include <algorithm>
#include <charconv>

namespace tess {

namespace {

// The number must take up the whole text: from_chars fails on empty text, and the end check
// refuses "12x".
std::optional<int32_t> LineNumber(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

// The ranges that touch first..last (overlap it or lie next to it) are merged with it.
void LineRanges::Insert(int32_t first, int32_t last) {
  if (last < first) return;
  // With 3-7 and 12 held, Insert(8, 11) starts at 3-7, as 7 + 1 is not below 8, takes in 12, as 12
  // <= 11 + 1, and leaves 3-12. The sums are 64-bit so that the highest line number cannot
  // overflow.
  auto from = std::lower_bound(ranges_.begin(), ranges_.end(), first,
                               [](const auto& range, int32_t line) { return int64_t{range.second} + 1 < line; });
  auto to = from;
  while (to != ranges_.end() && int64_t{to->first} <= int64_t{last} + 1) {
    first = std::min(first, to->first);
    last = std::max(last, to->second);
    ++to;
  }
  ranges_.insert(ranges_.erase(from, to), {first, last});
}

bool LineRanges::Contains(int32_t first, int32_t last) const {
  const auto range = std::lower_bound(ranges_.begin(), ranges_.end(), first,
                                      [](const auto& r, int32_t line) { return r.second < line; });
  return range != ranges_.end() && range->first <= first && last <= range->second;
}

std::string LineRanges::Text() const {
  std::string text;
  for (const auto& [first, last] : ranges_) {
    if (!text.empty()) text += ',';
    text += std::to_string(first);
    if (last != first) text += '-' + std::to_string(last);
  }
  return text;
}

std::optional<LineRanges> LineRanges::Parse(std::string_view text) {
  LineRanges set;
  int64_t previousLast = -2;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    if (comma != std::string_view::npos && text.empty()) return std::nullopt;  // a trailing comma
    const size_t dash = item.find('-');
    const std::optional<int32_t> first = LineNumber(item.substr(0, dash));
    const std::optional<int32_t> last = dash == std::string_view::npos ? first : LineNumber(item.substr(dash + 1));
    if (!first || !last || *last < *first || *first <= previousLast + 1) return std::nullopt;
    set.ranges_.emplace_back(*first, *last);
    previousLast = *last;
  }
  return set;
}

}  // namespace tess
