#include <gtest/gtest.h>

#include <fstream>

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
