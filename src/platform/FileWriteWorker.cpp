/*
 * Queues file writes under a mutex for one thread, which runs them in order and hands failures to
 * the callback.
 */
#include "platform/FileWriteWorker.h"

#include "platform/FileStream.h"

namespace tess {

FileWriteWorker::FileWriteWorker() : thread_([this] { Run(); }) {}

FileWriteWorker::~FileWriteWorker() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, or Run could miss the wake-up between testing and sleeping.
    ending_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void FileWriteWorker::Write(std::string path, std::vector<uint8_t> bytes, Done done) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(path), std::move(bytes), std::move(done)});
  }
  wake_.notify_one();
}

// Ends only when asked to and no write is left.
void FileWriteWorker::Run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    std::exception_ptr error;
    try {
      WriteFileReplacing(job.Path, job.Bytes);
    } catch (...) {
      error = std::current_exception();
    }
    // Called without the lock, so the callback may queue another write; an exception leaving it
    // would end the process.
    job.Finished(error);
  }
}

}  // namespace tess
