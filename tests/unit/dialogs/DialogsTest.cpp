#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dialogs/MesForm.h"
#include "platform/Cp932.h"
#include "support/GameFixture.h"

namespace tess::test {
namespace {

class RulesViewerTest : public GameTest {};

TEST_F(RulesViewerTest, ReadsUtf8AndCp932RulesAlike) {
  const std::string rules = "リバーシの遊び方\r\n黒が先手です。\r\n";
  for (const std::string& bytes : {rules, Utf8ToCp932(rules)}) {
    { std::ofstream(RulesFile, std::ios::binary) << bytes; }
    TMes_Form viewer;
    viewer.FormCreate();
    EXPECT_EQ(viewer.Caption, "ルール説明");
    EXPECT_EQ(viewer.RulesText, rules);
  }
}

// The memo's load stops at a NUL byte, as the string lists' does. What follows it is not shown and
// does not decide the encoding either: a UTF-8 file stays UTF-8 whatever bytes come after a NUL.
TEST_F(RulesViewerTest, TheRulesEndAtANulByte) {
  const std::string rules = "リバーシの遊び方\r\n";
  for (const std::string& bytes : {rules, Utf8ToCp932(rules)}) {
    { std::ofstream(RulesFile, std::ios::binary) << bytes << '\0' << "hidden\xFF\xFE\r\n"; }
    TMes_Form viewer;
    viewer.FormCreate();
    EXPECT_EQ(viewer.RulesText, rules);
  }
}

// However large the file, only its first RulesLimit bytes are read, cut where a character ends,
// and the viewer says the rest is not shown: lines of text, one line of UTF-8 cut inside a
// character, a sparse file of 4 GB.
TEST_F(RulesViewerTest, AHugeRulesFileIsShownCut) {
  std::string lines;
  while (lines.size() < 3 * RulesLimit) lines += "黒が先手です。\r\n";
  std::string oneLine;
  while (oneLine.size() < 2 * RulesLimit) oneLine += "あ";
  struct Case {
    const char* name;
    std::string bytes;
    int64_t sparseSize;
    std::string shownLine;  // every line before the notice
  } const cases[] = {
      {"lines", lines, 0, "黒が先手です。"},
      {"CP932 lines", Utf8ToCp932(lines), 0, "黒が先手です。"},
      {"one UTF-8 line", oneLine, 0, oneLine.substr(0, RulesLimit / 3 * 3)},
      {"sparse", "遊び方\r\n", int64_t{4} << 30, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    { std::ofstream(RulesFile, std::ios::binary) << c.bytes; }
    if (c.sparseSize > 0) std::filesystem::resize_file(RulesFile, static_cast<uintmax_t>(c.sparseSize));
    TMes_Form viewer;
    viewer.FormCreate();
    if (c.sparseSize > 0) {
      EXPECT_EQ(viewer.RulesText, "遊び方\r\n");  // the zeros that follow are a NUL
      continue;
    }
    ASSERT_TRUE(viewer.RulesText.ends_with(RulesCutNotice));
    std::istringstream text(viewer.RulesText.substr(0, viewer.RulesText.size() - std::string(RulesCutNotice).size()));
    for (std::string line; std::getline(text, line);) ASSERT_EQ(line, c.shownLine + "\r");
  }
}

TEST_F(RulesViewerTest, AMissingRulesFileIsReportedOnceAndLeavesTheViewerEmpty) {
  Boot();
  std::remove(RulesFile);
  g().CreateDialogs();
  ASSERT_EQ(host.Errors.size(), 1u);
  EXPECT_NE(host.Errors[0].find("readme.txt"), std::string::npos);
  EXPECT_EQ(g().Mes_Form.Caption, "ルール説明");
  EXPECT_TRUE(g().Mes_Form.RulesText.empty());
  EXPECT_EQ(g().AboutBox.Version, "Version 1.0");
}

}  // namespace
}  // namespace tess::test
