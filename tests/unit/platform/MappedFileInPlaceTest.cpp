// A file rewritten in place while mapped: what the mapping shows (the system's cache of the file).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/MappedFileTest.h"

namespace tess {
namespace {

// Rewritten in place within one tick of the file times, the file may look unchanged; the
// mapping then shows the new bytes itself.
TEST_F(MappedFileTest, AFileRewrittenInPlaceShowsItsNewBytes) {
  WriteFile(path_, "old picture");
  const MappedFile file(path_);
  WriteFile(path_, "new picture");
  EXPECT_EQ(TextOf(file), "new picture");
}

// A writer rewriting the file in place cuts it first: the pages past the new end read as zeros
// instead of ending the process, the mapping says it was cut short, and a mapping made after the
// writer has finished holds the new bytes.
TEST_F(MappedFileTest, AFileCutShorterWhileMappedReadsAsZerosAndIsNoLongerCurrent) {
  const std::string old(3 * static_cast<size_t>(::sysconf(_SC_PAGESIZE)) + 17, 'o');
  WriteFile(path_, old);
  const MappedFile file(path_);
  EXPECT_FALSE(file.CutShort());
  std::filesystem::resize_file(path_, 5);
  const std::string read = TextOf(file);
  EXPECT_EQ(read.substr(0, 5), "ooooo");
  EXPECT_EQ(read.find_first_not_of('\0', static_cast<size_t>(::sysconf(_SC_PAGESIZE))), std::string::npos);
  EXPECT_TRUE(file.CutShort());
  EXPECT_FALSE(file.StillCurrent());
  WriteFile(path_, "new picture");
  EXPECT_EQ(TextOf(MappedFile(path_)), "new picture");
}

}  // namespace
}  // namespace tess
