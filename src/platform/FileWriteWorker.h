#pragma once
// A thread of its own that writes files over older ones (WriteFileReplacing: written whole beside
// the old file, synced, renamed over it), so that the thread that asked never waits for the disk.
// Writes are made one at a time in the order they were asked for: a second write of a file waits
// for the first. The object's end waits for every write already asked for.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tess {

class FileWriteWorker {
 public:
  // Called on the worker's thread once a write has ended: nullptr when the new file is in place,
  // else the write's error (the old file is then as it was).
  using Done = std::function<void(std::exception_ptr)>;

  FileWriteWorker();
  ~FileWriteWorker();
  FileWriteWorker(const FileWriteWorker&) = delete;
  FileWriteWorker& operator=(const FileWriteWorker&) = delete;

  void Write(std::string path, std::vector<uint8_t> bytes, Done done);

 private:
  struct Job {
    std::string Path;
    std::vector<uint8_t> Bytes;
    Done Finished;
  };
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool ending_ = false;
  std::thread thread_;  // last: started once the rest is ready
};

}  // namespace tess
