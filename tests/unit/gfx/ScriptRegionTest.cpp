#include "gfx/ScriptRegion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/ArchiveTables.h"
#include "platform/Cp932.h"

namespace tess {
namespace {

// An archive of `script` at the script's offset (the pictures before it left as zeros). What is
// taken of it points into it, so each test keeps the archive while it looks.
std::vector<uint8_t> ArchiveWith(const std::string& script) {
  std::vector<uint8_t> archive(ScriptOffset + script.size());
  std::copy(script.begin(), script.end(), archive.begin() + ScriptOffset);
  return archive;
}

TEST(ScriptRegionTest, AScriptWithinTheBoundIsTakenWholeUpToItsNul) {
  const std::vector<uint8_t> archive = ArchiveWith(Utf8ToCp932("*op\r\n一\r\n") + std::string(1, '\0') + "rest");
  const ScriptRegion region = TakeScriptRegion(archive);
  EXPECT_EQ(region.Bytes, Utf8ToCp932("*op\r\n一\r\n"));
  EXPECT_TRUE(region.Warnings.empty());
  EXPECT_TRUE(TakeScriptRegion(ArchiveWith("")).Bytes.empty());
  EXPECT_TRUE(TakeScriptRegion(std::vector<uint8_t>(10)).Bytes.empty()) << "an archive shorter than the offset";
}

TEST(ScriptRegionTest, AScriptOverTheBoundIsCutAfterALineBreakAndSaysSo) {
  std::string script;
  while (script.size() <= 2 * ScriptLimit) script += "line of text\r\n";
  const std::vector<uint8_t> archive = ArchiveWith(script);
  const ScriptRegion region = TakeScriptRegion(archive);
  ASSERT_LE(region.Bytes.size(), ScriptLimit);
  EXPECT_GT(region.Bytes.size(), ScriptLimit - 20);
  EXPECT_TRUE(region.Bytes.ends_with("line of text\r\n"));
  ASSERT_EQ(region.Warnings.size(), 1u);
  EXPECT_NE(region.Warnings[0].find("1 MB を超える"), std::string::npos) << region.Warnings[0];
}

// Japanese saved as UTF-8 is warned of once; code page 932, and ASCII alone, are not.
TEST(ScriptRegionTest, AUtf8ScriptIsWarnedOf) {
  const std::string text = "*op\r\nリバーシの遊び方\r\n";
  const std::vector<uint8_t> archive = ArchiveWith(text);
  const ScriptRegion utf8 = TakeScriptRegion(archive);
  ASSERT_EQ(utf8.Warnings.size(), 1u);
  EXPECT_NE(utf8.Warnings[0].find("UTF-8"), std::string::npos);
  EXPECT_TRUE(TakeScriptRegion(ArchiveWith(Utf8ToCp932(text))).Warnings.empty());
  EXPECT_TRUE(TakeScriptRegion(ArchiveWith("*op\r\nbg=1\r\n")).Warnings.empty());
}

}  // namespace
}  // namespace tess
