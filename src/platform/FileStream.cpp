#include "platform/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/FileCommon.h"

namespace tess {
namespace {

// Writes the bytes to a file just created, makes sure they reached the disk and closes it;
// returns 0 or the errno of the first step that failed.
int WriteAndClose(std::FILE* file, const std::vector<uint8_t>& bytes) {
  int error = 0;
  errno = 0;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) error = LastError();
  if (error == 0 && std::fflush(file) != 0) error = LastError();
  if (error == 0 && ::fsync(::fileno(file)) != 0) error = LastError();
  if (std::fclose(file) != 0 && error == 0) error = LastError();
  return error;
}

}  // namespace

// Only a regular file is read: a FIFO would wait for a writer that never comes, a device such as
// /dev/zero never ends. Opened without blocking, a FIFO is seen for what it is before any wait;
// on a regular file the flag changes nothing.
FileStream::FileStream(const std::string& path) : path_(path) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) ThrowOpenError(path, errno);
  struct stat status {};
  int error = 0;
  if (::fstat(fd_, &status) != 0)
    error = errno;
  else if (S_ISDIR(status.st_mode))
    error = EISDIR;  // a directory opens on Linux, but only as something no read succeeds on
  else if (!S_ISREG(status.st_mode))
    error = ENXIO;
  if (error != 0) {
    ::close(fd_);
    ThrowOpenError(path, error);
  }
  size_ = status.st_size;
}

FileStream::~FileStream() { ::close(fd_); }

size_t FileStream::Read(void* buffer, size_t n) {
  size_t count = 0;
  while (count < n) {
    const ssize_t got = ::pread(fd_, static_cast<uint8_t*>(buffer) + count, n - count, position_ + count);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      ThrowReadError(path_, LastError());
    }
    count += static_cast<size_t>(got);
  }
  position_ += static_cast<int64_t>(count);
  return count;
}

void WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string temporary = TemporaryNameBeside(path);
  std::FILE* file = std::fopen(temporary.c_str(), "wbx");  // x: never take over an existing file
  if (!file) ThrowWriteError(path, LastError());
  int error = WriteAndClose(file, bytes);
  if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    std::remove(temporary.c_str());
    ThrowWriteError(path, error);
  }
}

bool CanCreateFilesIn(const std::string& folder) {
  // The effective ids decide what a write may do, so they decide here too.
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

void CreateFolders(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) ThrowFileError("フォルダーを作れません", folder, error.value());
}

}  // namespace tess
