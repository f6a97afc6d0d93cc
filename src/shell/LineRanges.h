#pragma once
// A set of script line numbers kept as ranges, which is how the pages read are remembered: a
// scene read through is one range, and the settings file holds it as "first-last".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tess {

class LineRanges {
 public:
  // Lines first..last, both included (nothing when last < first).
  void Insert(int32_t first, int32_t last);
  // Whether every line of first..last is in the set.
  bool Contains(int32_t first, int32_t last) const;
  bool Empty() const { return ranges_.empty(); }

  // "3-7,12,20-31": the ranges in ascending order, a single line without its dash; "" for none.
  std::string Text() const;
  // What Text wrote: ranges of lines 0 and up, ascending, apart; nothing for anything else.
  static std::optional<LineRanges> Parse(std::string_view text);

  friend bool operator==(const LineRanges&, const LineRanges&) = default;

 private:
  std::vector<std::pair<int32_t, int32_t>> ranges_;  // ascending, apart (a gap of one line at least)
};

}  // namespace tess
