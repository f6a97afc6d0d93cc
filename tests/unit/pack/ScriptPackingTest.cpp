/*
 * Checks the conversion of a UTF-8 script to the CP932 text with CR LF line ends that the archive
 * holds. Text that cannot be stored throws a PackError, while text that is stored but reads back
 * differently adds a warning. Both name the line, so an author can find it.
 */
#include <gtest/gtest.h>

#include "pack/PackError.h"
#include "pack/ScriptPacking.h"
#include "platform/StringList.h"

namespace tess {
namespace {

using namespace std::string_view_literals;

TEST(PackScript, EndsEveryLineWithCrLfWhateverBreaksTheTextUsed) {
  // Text without a final break gains one, but empty text stays empty. CR LF counts as one break,
  // so it does not produce a blank line.
  const struct {
    std::string_view utf8, cp932;
  } cases[] = {
      {"", ""},
      {"a", "a\r\n"},
      {"a\nb\n", "a\r\nb\r\n"},
      {"a\r\nb", "a\r\nb\r\n"},
      {"a\rb\r", "a\r\nb\r\n"},
      {"\n\n", "\r\n\r\n"},
      {"\r\n\r\nEND", "\r\n\r\nEND\r\n"},
      {"あ＜", "\x82\xa0\x81\x83\r\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> warnings;
    EXPECT_EQ(PackScript(c.utf8, warnings), c.cp932) << c.utf8;
    EXPECT_TRUE(warnings.empty()) << c.utf8;
  }
}

TEST(PackScript, ReadsBackLineForLineWithTheGamesLoader) {
  const std::string_view text = "*op\n背景=0\nメイド顔=1\nいらっしゃいませ、ご主人様。\n＜\n\nEND\n";
  StringList lines;
  std::vector<std::string> warnings;
  lines.LoadFromCp932(PackScript(text, warnings));
  // The break after END adds no eighth line, while the blank line before it is kept.
  const std::vector<std::string> want{"*op", "背景=0", "メイド顔=1", "いらっしゃいませ、ご主人様。", "＜", "", "END"};
  EXPECT_EQ(lines.Lines(), want);
}

TEST(PackScript, NamesTheLineOfWhatTheArchiveCannotHold) {
  // These are a character CP932 lacks, a zero byte and a byte that is not valid UTF-8. The sv
  // suffix keeps the text behind the zero byte, where a plain literal would end.
  const struct {
    std::string_view utf8;
    std::string_view where;
  } cases[] = {
      {"ok\nok\nこれは😀です\n", "line 3"},
      {"ok\nbad\0line\n"sv, "line 2"},
      {"\xff\n", "line 1"},
  };
  for (const auto& c : cases) {
    try {
      std::vector<std::string> warnings;
      PackScript(c.utf8, warnings);
      ADD_FAILURE() << "packed " << c.where;
    } catch (const PackError& e) {
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
    }
  }
}

TEST(PackScript, NotesALineTheGameWillReadBackDifferently) {
  // The wave dash has no code of its own: it is stored as the fullwidth tilde's.
  std::vector<std::string> warnings;
  PackScript("ok\nまた明日〜\n", warnings);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("line 2"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("また明日～"), std::string::npos) << warnings[0];
}

}  // namespace
}  // namespace tess
