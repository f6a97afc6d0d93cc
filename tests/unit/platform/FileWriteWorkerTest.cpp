/*
 * Queues file writes on a FileWriteWorker and checks what its reports see and in which order. Each
 * test keeps the worker in an inner block: leaving it runs the destructor, which waits for the
 * queue, and only then are the results compared.
 */
#include "platform/FileWriteWorker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "support/TempFolder.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

class FileWriteWorkerTest : public testing::Test {
 protected:
  void SetUp() override { dir_ = MakeTempFolder("tess-writeworker"); }
  void TearDown() override { fs::remove_all(dir_); }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

  fs::path dir_;
};

// Each report comes once its own file is in place, in the order the writes were asked for, and
// the worker's end waits for the writes still queued.
TEST_F(FileWriteWorkerTest, WritesOneAtATimeInOrderAndItsEndWaitsForThem) {
  const std::string path = PathOf("kelbo_t3.bmp");
  std::vector<std::string> seenAtReport;  // only the worker's thread touches it until the join
  {
    FileWriteWorker worker;
    for (const std::string text : {"first", "second, longer", "third"})
      worker.Write(path, Bytes(text), [&, path](std::exception_ptr error) {
        EXPECT_EQ(error, nullptr);
        // All writes go to one path, so the content read here shows the timing: if the first
        // report came after the second write, "second, longer" would be recorded twice.
        seenAtReport.push_back(Contents(path));
      });
  }
  EXPECT_EQ(seenAtReport, (std::vector<std::string>{"first", "second, longer", "third"}));
  EXPECT_EQ(Contents(path), "third");
}

TEST_F(FileWriteWorkerTest, AFailedWriteReportsItsErrorAndTheNextStillRuns) {
  fs::create_directory(PathOf("kelbo_t1.bmp"));
  // Declared before the worker's block because the callbacks write to these variables through
  // references until the worker has ended.
  std::string failure;
  bool nextWritten = false;
  {
    FileWriteWorker worker;
    worker.Write(PathOf("kelbo_t1.bmp"), Bytes("new"), [&](std::exception_ptr error) {
      try {
        // Rethrowing is how the message is reached through an exception_ptr; a null one means
        // success and must not be rethrown.
        if (error) std::rethrow_exception(error);
      } catch (const FileOpenError& e) {
        failure = e.what();
      }
    });
    // Stays false both when the report carries an error and when it never comes.
    worker.Write(PathOf("kelbo_t2.bmp"), Bytes("next"), [&](std::exception_ptr error) { nextWritten = !error; });
  }
  EXPECT_EQ(failure, "ファイルを書き込めません（その名前はフォルダーです）：" + PathOf("kelbo_t1.bmp"));
  EXPECT_TRUE(fs::is_directory(PathOf("kelbo_t1.bmp")));
  EXPECT_TRUE(nextWritten);
  EXPECT_EQ(Contents(PathOf("kelbo_t2.bmp")), "next");
}

}  // namespace
}  // namespace tess
