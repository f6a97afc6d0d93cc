#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tess {

// A file opened read-only with a settable position. Opening a file that cannot be read throws
// FileOpenError naming the file. The file is closed when the stream is destroyed. There is no
// buffer of its own: each Read is one read at the position, so a picture read row by row costs
// no copy beyond the rows it asks for.
class FileStream {
 public:
  explicit FileStream(const std::string& path);  // path in host syntax
  ~FileStream();
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  int64_t Size() const { return size_; }
  int Descriptor() const { return fd_; }
  int64_t Position() const { return position_; }
  void Seek(int64_t position);  // beyond the end is allowed; reads there return nothing
  // Reads up to n bytes at the position and advances it; returns how many were read. A read the
  // system refuses throws FileOpenError.
  size_t Read(void* buffer, size_t n);
  // Everything from the position to the end of the file.
  std::vector<uint8_t> ReadToEnd();

 private:
  int fd_ = -1;
  int64_t size_ = 0, position_ = 0;
  std::string path_;
};

// Why a file operation failed with errno `error`, in the player's language; an error without a
// text of its own by the system's number, which a player can look up.
std::string FileErrorReason(int error);

// Writes bytes to `path` without ever leaving a half-written file there: the bytes go to a
// temporary file beside it, which is then renamed over the target. On failure the old file is
// untouched and FileOpenError is thrown.
void WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes);

// True when files can be made in `folder` (host syntax) by this process.
bool CanCreateFilesIn(const std::string& folder);

// Makes `folder` and any missing folders above it; one that exists already is fine. Throws
// FileOpenError when that cannot be done.
void CreateFolders(const std::string& folder);

}  // namespace tess
