/*
 * Runs the file reading, whole-file replacement, folder creation and error texts of the platform
 * layer against real files on disk. The fixture makes a temporary folder before each test and
 * deletes it afterwards, so a test may leave anything inside. Files are laid down and read back
 * with plain standard streams, which keeps the expected contents independent of the code under
 * test. Failures are judged by the exact message of the caught FileOpenError, and after a write
 * the folder's listing is compared too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "support/TempFolder.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh directory of its own: the tests run in parallel processes.
class FileStreamTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempFolder("tess-filestream");
  }
  void TearDown() override {
    // A test may have taken write permission from the folder, and without it remove_all could not
    // delete the entries inside.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }

  // In the system's own separators, as the messages give full paths.
  std::string PathOf(const std::string& name) const { return (dir_ / fs::path(name).make_preferred()).string(); }

  std::string MakeFile(const std::string& name, const std::string& content) const {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the path is handed out. Binary mode keeps Windows from changing line breaks.
    std::ofstream(PathOf(name), std::ios::binary) << content;
    return PathOf(name);
  }

  // A file that cannot be opened also gives "", so an empty result alone does not prove that the
  // file exists.
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

  // Names in the directory: a failed or finished write must leave no temporary file behind.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The message of the FileOpenError that `action` throws.
  template <typename Action>
  static std::string OpenErrorOf(Action action) {
    try {
      action();
    } catch (const FileOpenError& e) {
      return e.what();
    }
    // ADD_FAILURE records the failure and carries on, where FAIL could not be used in a function
    // that returns a value. An exception of another type passes through to the test.
    ADD_FAILURE() << "no FileOpenError";
    return {};
  }

  fs::path dir_;
};

// The game names its files relative to the working directory; the player is told the full path.
TEST_F(FileStreamTest, AMissingFileIsNamedByItsFullPath) {
  const fs::path previous = fs::current_path();
  // The working directory belongs to the whole process, so it is put back before the comparison.
  // The message must also have "data/.." folded away, although no data folder was made.
  fs::current_path(dir_);
  const std::string message = OpenErrorOf([] { FileStream stream("data/../data/kelbo_t.red"); });
  fs::current_path(previous);
  EXPECT_EQ(message, "ファイルが見つかりません：" + PathOf("data/kelbo_t.red"));
}

TEST_F(FileStreamTest, OpeningADirectoryFails) {
  EXPECT_EQ(OpenErrorOf([&] { FileStream stream(dir_.string()); }),
            "ファイルを開けません（その名前はフォルダーです）：" + dir_.string());
}

// A FIFO would hold the game until a writer came, a device would never end: neither is opened,
// and the refusal comes at once.
TEST_F(FileStreamTest, OnlyARegularFileIsOpened) {
  for (const std::string& path : NonRegularFiles(dir_, "readme.txt")) {
    SCOPED_TRACE(path);
    EXPECT_EQ(OpenErrorOf([&] { FileStream stream(path); }), "ファイルを開けません（通常のファイルではありません）：" + path);
  }
}

TEST_F(FileStreamTest, ReadsFromTheSetPosition) {
  FileStream stream(MakeFile("data", "0123456789"));
  EXPECT_EQ(stream.Size(), 10);
  char buffer[16] = {};
  stream.Seek(3);
  ASSERT_EQ(stream.Read(buffer, 4), 4u);
  EXPECT_EQ(std::string(buffer, 4), "3456");
  // Three skipped and four read make 7, so 3 of the 10 bytes remain for the next request, which
  // asks for 16.
  EXPECT_EQ(stream.Position(), 7);
  EXPECT_EQ(stream.Read(buffer, sizeof buffer), 3u);  // only what is left
  EXPECT_EQ(std::string(buffer, 3), "789");
  EXPECT_EQ(stream.Position(), 10);
  // Having reached the end must not stick: after a seek back, reading works again.
  stream.Seek(0);
  EXPECT_EQ(stream.Read(buffer, 1), 1u);
  EXPECT_EQ(buffer[0], '0');
}

TEST_F(FileStreamTest, ReadToEndTakesTheRestFromThePosition) {
  FileStream stream(MakeFile("data", "0123456789"));
  stream.Seek(6);
  EXPECT_EQ(stream.ReadToEnd(), Bytes("6789"));
  EXPECT_EQ(stream.Position(), 10);
  EXPECT_TRUE(stream.ReadToEnd().empty());
  stream.Seek(25);  // beyond the end: nothing to read, no error
  EXPECT_TRUE(stream.ReadToEnd().empty());
  char byte;
  EXPECT_EQ(stream.Read(&byte, 1), 0u);
}

TEST_F(FileStreamTest, WriteCreatesOrReplacesTheWholeFile) {
  const std::string path = PathOf("kelbo_t3.bmp");
  WriteFileReplacing(path, Bytes("first, longer content"));
  EXPECT_EQ(Contents(path), "first, longer content");
  // The second text is shorter than the first, so any tail of the old content left in the file
  // would show here.
  WriteFileReplacing(path, Bytes("second"));
  EXPECT_EQ(Contents(path), "second");
  WriteFileReplacing(path, {});
  EXPECT_EQ(Contents(path), "");
  // The listing proves that writing no bytes still leaves a file, and that three writes left no
  // other name behind.
  EXPECT_EQ(Entries(), std::vector<std::string>{"kelbo_t3.bmp"});
}

// Two obstacles are tried: the target name is itself a folder, and a name on the way to the target
// is a plain file. Both must be refused with their own reason, and the final listing shows neither
// damage nor leftovers.
TEST_F(FileStreamTest, AFailedWriteLeavesEverythingAsItWas) {
  fs::create_directory(PathOf("kelbo_t1.bmp"));
  const std::string blocker = MakeFile("plain", "keep me");
  const std::string intoDirectory = PathOf("kelbo_t1.bmp");
  const std::string underAFile = (fs::path(blocker) / "kelbo_t2.bmp").string();

  EXPECT_EQ(OpenErrorOf([&] { WriteFileReplacing(intoDirectory, Bytes("new")); }),
            "ファイルを書き込めません（その名前はフォルダーです）：" + intoDirectory);
  EXPECT_EQ(OpenErrorOf([&] { WriteFileReplacing(underAFile, Bytes("new")); }),
            "ファイルを書き込めません（途中の名前がフォルダーではありません）：" + underAFile);

  EXPECT_TRUE(fs::is_directory(intoDirectory));
  EXPECT_EQ(Contents(blocker), "keep me");
  EXPECT_EQ((Entries()), (std::vector<std::string>{"kelbo_t1.bmp", "plain"}));
}

TEST_F(FileStreamTest, AReadOnlyDirectoryKeepsTheOldFile) {
  if (const std::string why = WhyNoReadOnlyFolder(); !why.empty()) GTEST_SKIP() << why;
  const std::string path = MakeFile("kelbo_t4.bmp", "old picture");
  // Without write permission, names in the folder can be neither added nor replaced, while the old
  // file itself stays readable for the check below. TearDown gives the permission back.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  const std::string message = OpenErrorOf([&] { WriteFileReplacing(path, Bytes("new picture")); });
  EXPECT_EQ(message, "ファイルを書き込めません（アクセスが許可されていません）：" + path);
  EXPECT_EQ(Contents(path), "old picture");
  EXPECT_FALSE(CanCreateFilesIn(dir_.string()));
}

TEST_F(FileStreamTest, FoldersForSavedFiles) {
  EXPECT_TRUE(CanCreateFilesIn(dir_.string()));
  EXPECT_FALSE(CanCreateFilesIn(PathOf("absent")));
  const std::string nested = PathOf("Pictures/Tesserine");
  // Pictures does not exist yet either, so one call has to make both levels.
  CreateFolders(nested);
  CreateFolders(nested);  // already there: fine
  EXPECT_TRUE(fs::is_directory(nested));
  const std::string underAFile = (fs::path(MakeFile("plain", "keep me")) / "Tesserine").string();
  EXPECT_EQ(OpenErrorOf([&] { CreateFolders(underAFile); }),
            "フォルダーを作れません（途中の名前がフォルダーではありません）：" + underAFile);
}

// The reasons stand in Japanese messages: none is the system's English.
TEST_F(FileStreamTest, EveryReasonIsInJapanese) {
  for (int error : {ENOENT, EACCES, EEXIST, ELOOP, EMFILE, EFBIG, ETXTBSY, ENXIO, EOVERFLOW, 4095}) {
    const std::string reason = FileErrorReason(error);
    // The bytes of Japanese UTF-8 text are 0x80 and above, negative where char is signed, and
    // isalpha is undefined for such values without the cast. In the default C locale only A to Z
    // and a to z count as letters.
    EXPECT_EQ(std::count_if(reason.begin(), reason.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }), 0)
        << error << ": " << reason;
  }
}

}  // namespace
}  // namespace tess
