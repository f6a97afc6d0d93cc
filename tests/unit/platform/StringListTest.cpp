#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/Errors.h"
#include "platform/StringList.h"

namespace tess {
namespace {

using Lines = std::vector<std::string>;

StringList ListOf(const Lines& lines) {
  StringList list;
  for (const std::string& line : lines) list.Add(line);
  return list;
}

TEST(StringListTest, LoadSplitsAtEveryKindOfLineBreak) {
  using namespace std::string_view_literals;
  // The sv suffix keeps each literal's full length, so bytes after an embedded zero are really
  // passed in; loading must stop at that zero. A break at the end closes its line without starting
  // another: "a\r\n\r\n" gives "a" and one empty line.
  const struct {
    std::string_view bytes;
    Lines lines;
  } cases[] = {
      {""sv, {}},
      {"one"sv, {"one"}},
      {"one\r\n"sv, {"one"}},
      {"\r\n"sv, {""}},
      {"a\r\nb\rc\nd"sv, {"a", "b", "c", "d"}},
      {"a\n\nb\r\rc"sv, {"a", "", "b", "", "c"}},
      {"a\n\rb"sv, {"a", "", "b"}},  // LF CR is two breaks
      {"a\r\n\r\n"sv, {"a", ""}},
      {"a\nb\0c\nd"sv, {"a", "b"}},
      {"\0a\nb"sv, {}},
      {"\x82\xA0\r\n\x81\x83"sv, {"あ", "＜"}},
      {"\x82\r\nnext\x82\nlast"sv, {"\uFFFD", "next\uFFFD", "last"}},
  };
  for (const auto& c : cases) {
    StringList list;
    list.LoadFromCp932(c.bytes);
    EXPECT_EQ(list.Lines(), c.lines) << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(StringListTest, LoadReplacesWhatWasThere) {
  StringList list = ListOf({"old", "lines"});
  list.LoadFromCp932("new");
  EXPECT_EQ(list.Lines(), Lines{"new"});
}

TEST(StringListTest, GetOutsideTheListThrows) {
  const StringList list = ListOf({"a", "b"});
  EXPECT_EQ(list.Get(1), "b");
  try {
    // With two lines the valid indexes are 0 and 1, so 2 is the first one past the end.
    list.Get(2);
    FAIL() << "no ListIndexError";
  } catch (const ListIndexError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (2)");
  }
  EXPECT_THROW(list.Get(-1), ListIndexError);
}

TEST(StringListTest, IndexOfIgnoresTheCaseOfAsciiLettersOnly) {
  const StringList list = ListOf({"*op", "*Maid_1", "*maid_1", "＊ｍａｉｄ", "*maid_2 "});
  EXPECT_EQ(list.IndexOf("*OP"), 0);
  // The line at 2 matches exactly, but the search returns the earlier one that differs only in
  // case.
  EXPECT_EQ(list.IndexOf("*maid_1"), 1);  // the first of two
  EXPECT_EQ(list.IndexOf("＊ｍａｉｄ"), 3);
  EXPECT_EQ(list.IndexOf("＊ＭＡＩＤ"), -1);  // full-width letters compare exactly
  EXPECT_EQ(list.IndexOf("*maid_2"), -1);   // whole lines: the trailing blank counts
  EXPECT_EQ(list.IndexOf("*maid"), -1);
}

// Labels are looked up in an index: it must answer as the search from the first line does, for
// lines added late and after the list is loaded anew.
TEST(StringListTest, IndexOfFollowsWhatIsAddedAndLoaded) {
  StringList list = ListOf({"*op", "text"});
  list.Add("*END_1");
  list.Add("*end_1");
  EXPECT_EQ(list.IndexOf("*end_1"), 2);
  list.LoadFromUtf8("*end_1\n*op\n");
  EXPECT_EQ(list.IndexOf("*op"), 1);
  EXPECT_EQ(list.IndexOf("*end_1"), 0);
  list.Clear();
  EXPECT_EQ(list.IndexOf("*op"), -1);
}

// The index of names answers as a search from the first line would: the first definition,
// ASCII case ignored, never a line whose "=" comes first, and it follows what is added or cleared.
TEST(StringListTest, IndexOfNameFindsTheFirstDefinition) {
  StringList list = ListOf({"=orphan", "face=5", "Face=6", "顔=1", "text without", "bg=", "a=b=c"});
  EXPECT_EQ(list.IndexOfName("face"), 1);
  EXPECT_EQ(list.IndexOfName("FACE"), 1);
  EXPECT_EQ(list.IndexOfName("顔"), 3);
  EXPECT_EQ(list.IndexOfName("bg"), 5);
  EXPECT_EQ(list.IndexOfName("a"), 6);
  EXPECT_EQ(list.IndexOfName("a=b"), -1);  // the name ends at the first "="
  EXPECT_EQ(list.IndexOfName(""), -1);
  EXPECT_EQ(list.IndexOfName("orphan"), -1);
  EXPECT_EQ(list.IndexOfName("text without"), -1);
  list.Add("late=1");
  list.Add("face=7");
  EXPECT_EQ(list.IndexOfName("late"), 7);
  EXPECT_EQ(list.IndexOfName("face"), 1);
  list.LoadFromUtf8("face=9\n");
  EXPECT_EQ(list.IndexOfName("face"), 0);
  EXPECT_EQ(list.IndexOfName("late"), -1);
  list.Clear();
  EXPECT_EQ(list.IndexOfName("face"), -1);
}

}  // namespace
}  // namespace tess
