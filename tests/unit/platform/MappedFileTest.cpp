/*
 * Checks MappedFile against real files in the fixture's scratch folder. A test typically writes
 * path_, maps it, changes what the path names, then questions the same mapping. Being current and
 * being readable are separate: an outdated mapping can still show its old bytes while a second one
 * shows the new.
 */
#include "platform/MappedFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Errors.h"
#include "platform/MappedFileTest.h"

namespace tess {
namespace {

// Asked twice, because asking must not change the answer.
TEST_F(MappedFileTest, HoldsTheFilesBytesAndStaysCurrentWhileNothingChanges) {
  WriteFile(path_, "lead BM picture");
  const MappedFile file(path_);
  EXPECT_EQ(TextOf(file), "lead BM picture");
  EXPECT_TRUE(file.StillCurrent());
  EXPECT_TRUE(file.StillCurrent());
}

// Every way the path can stop naming the mapped file, as a reader opening it each time would
// notice.
TEST_F(MappedFileTest, AFileReplacedRewrittenOrRemovedIsNoLongerCurrent) {
  struct Case {
    const char* name;
    void (*change)(const std::string& path);
  } const cases[] = {
      {"renamed over", [](const std::string& path) {
         WriteFile(path + ".new", "other bytes");
         std::filesystem::rename(path + ".new", path);
       }},
      {"rewritten with another length", [](const std::string& path) { WriteFile(path, "longer picture bytes"); }},
      {"removed", [](const std::string& path) { std::filesystem::remove(path); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round needs a fresh file. Its 15 bytes differ in length from the 11 and 20 written by
    // the first two changes, so neither rests on file times alone.
    WriteFile(path_, "lead BM picture");
    const MappedFile file(path_);
    c.change(path_);
    EXPECT_FALSE(file.StillCurrent());
  }
}

// An installer renames the new file over the old one: what was mapped stays readable.
TEST_F(MappedFileTest, AFileRenamedOverKeepsTheMappedBytes) {
  WriteFile(path_, "old picture");
  const MappedFile file(path_);
  WriteFile(path_ + ".new", "new picture bytes");
  std::filesystem::rename(path_ + ".new", path_);
  EXPECT_EQ(TextOf(file), "old picture");
  EXPECT_EQ(TextOf(MappedFile(path_)), "new picture bytes");
}

TEST_F(MappedFileTest, AnEmptyFileHasNoBytes) {
  WriteFile(path_, "");
  EXPECT_TRUE(MappedFile(path_).Bytes().empty());
}

TEST_F(MappedFileTest, AFileThatCannotBeOpenedGivesTheOpenError) {
  try {
    MappedFile file(path_);
    FAIL() << "no error";
  } catch (const FileOpenError& e) {
    // Searching back from position 0 can match only at the start, so the rest of the message is
    // free.
    EXPECT_EQ(std::string(e.what()).rfind("ファイルが見つかりません：", 0), 0u) << e.what();
  }
  EXPECT_THROW(MappedFile(dir_.string()), FileOpenError);  // a folder
}

}  // namespace
}  // namespace tess
