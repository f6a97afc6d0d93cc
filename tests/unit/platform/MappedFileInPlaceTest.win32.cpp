// A file rewritten in place on Windows: its bytes were read into memory and the file closed, so
// the copy stays as it was read, and the file is no longer current once its size or its 100 ns
// write time has moved (a rewrite within one tick of the system clock, about 16 ms, goes unseen
// until the next change: a risk to measure on real Windows).
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/MappedFileTest.h"

namespace tess {
namespace {

// Moves the file's write time on by one 100 ns tick, as a rewrite one tick later would.
void TouchOneTickLater(const std::string& path) {
  const HANDLE file = CreateFileW(std::filesystem::path(path).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  FILETIME written;
  GetFileTime(file, nullptr, nullptr, &written);
  ULARGE_INTEGER ticks{{written.dwLowDateTime, written.dwHighDateTime}};
  ++ticks.QuadPart;
  written = {ticks.LowPart, ticks.HighPart};
  EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &written));
  CloseHandle(file);
}

TEST_F(MappedFileTest, AFileRewrittenInPlaceKeepsTheBytesReadAndIsNoLongerCurrent) {
  WriteFile(path_, "old picture");
  const MappedFile file(path_);
  WriteFile(path_, "new picture");
  TouchOneTickLater(path_);
  EXPECT_EQ(TextOf(file), "old picture");
  EXPECT_FALSE(file.StillCurrent());
  EXPECT_EQ(TextOf(MappedFile(path_)), "new picture");
}

TEST_F(MappedFileTest, AFileCutShorterKeepsTheBytesReadAndIsNoLongerCurrent) {
  WriteFile(path_, std::string(10000, 'o'));
  const MappedFile file(path_);
  std::filesystem::resize_file(path_, 5);
  EXPECT_EQ(TextOf(file), std::string(10000, 'o'));
  EXPECT_FALSE(file.CutShort());
  EXPECT_FALSE(file.StillCurrent());
}

}  // namespace
}  // namespace tess
