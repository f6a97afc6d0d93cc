/*
 * Checks a set of line ranges: how inserted ranges merge, when a range counts as contained, and
 * which texts Parse accepts. Both ends of a range belong to it, and Text serves as the readable
 * form the merged set is compared in.
 */
#include "shell/LineRanges.h"

#include <gtest/gtest.h>

namespace tess::test {
namespace {

LineRanges Of(std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
  LineRanges set;
  for (const auto& [first, last] : ranges) set.Insert(first, last);
  return set;
}

TEST(LineRanges, InsertMergesWhatOverlapsOrTouchesAndKeepsTheRestApart) {
  struct Case {
    std::initializer_list<std::pair<int32_t, int32_t>> inserted;
    const char* text;
  };
  // In the bridging case 2-11 overlaps 1-2, 6-7 and 11-12, so all four become 1-12. A range whose
  // last line lies before its first adds nothing.
  const Case cases[] = {
      {{}, ""},
      {{{5, 5}}, "5"},
      {{{10, 12}, {3, 4}}, "3-4,10-12"},
      {{{3, 4}, {5, 7}}, "3-7"},                // touching
      {{{3, 6}, {5, 9}}, "3-9"},                // overlapping
      {{{3, 9}, {5, 6}}, "3-9"},                // inside
      {{{1, 2}, {6, 7}, {11, 12}, {2, 11}}, "1-12"},  // bridging several
      {{{1, 2}, {4, 5}}, "1-2,4-5"},            // a line apart
      {{{7, 3}}, ""},                           // empty
  };
  for (const Case& c : cases) EXPECT_EQ(Of(c.inserted).Text(), c.text);
}

TEST(LineRanges, ContainsOnlyWhatOneRangeHoldsWhole) {
  const LineRanges set = Of({{3, 7}, {9, 9}});
  EXPECT_TRUE(set.Contains(3, 7));
  EXPECT_TRUE(set.Contains(4, 5));
  EXPECT_TRUE(set.Contains(9, 9));
  EXPECT_FALSE(set.Contains(2, 4));
  EXPECT_FALSE(set.Contains(7, 9)) << "line 8 was never read";
  EXPECT_FALSE(set.Contains(10, 10));
}

TEST(LineRanges, ParseTakesWhatTextWritesAndRefusesAnythingElse) {
  for (const char* text : {"", "0", "3-7", "3-7,9,11-40"}) {
    const std::optional<LineRanges> parsed = LineRanges::Parse(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(parsed->Text(), text);
  }
  // Ranges must be ascending and already merged: "3-7,8" is refused because Text would write 3-8.
  // The last text exceeds an int32_t.
  for (const char* text : {"7-3", "-1", "3-", "a", "3-7,5-9", "3-7,8", "9,3", "3,", ",3", "3-7-9", " 3", "99999999999"})
    EXPECT_FALSE(LineRanges::Parse(text)) << text;
}

}  // namespace
}  // namespace tess::test
