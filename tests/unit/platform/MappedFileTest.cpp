#include "platform/MappedFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Errors.h"

namespace tess {
namespace {

class MappedFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "tess-mapped-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = (dir_ / "archive.red").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string TextOf(const MappedFile& file) {
    return {reinterpret_cast<const char*>(file.Bytes().data()), file.Bytes().size()};
  }

  std::filesystem::path dir_;
  std::string path_;
};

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

TEST_F(MappedFileTest, AnEmptyFileHasNoBytes) {
  WriteFile(path_, "");
  EXPECT_TRUE(MappedFile(path_).Bytes().empty());
}

TEST_F(MappedFileTest, AFileThatCannotBeOpenedGivesTheOpenError) {
  try {
    MappedFile file(path_);
    FAIL() << "no error";
  } catch (const FileOpenError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("ファイルが見つかりません：", 0), 0u) << e.what();
  }
  EXPECT_THROW(MappedFile(dir_.string()), FileOpenError);  // a folder
}

}  // namespace
}  // namespace tess
