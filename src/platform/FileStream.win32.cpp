// The file calls on Windows. msvcrt opens in text mode unless told (which would turn CR LF into
// LF), ignores the x of fopen("wbx") and will not rename() over an existing file; its access()
// sees only the read-only attribute, not the folder's permissions. So: binary mode always, an
// exclusive create for the temporary file, MoveFileExW to replace, and a probe file to learn
// whether a folder takes files. Paths are UTF-8 inside the game and go to the wide calls.
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/FileCommon.h"
#include "platform/FileStream.h"
#include "platform/Utf16.h"

namespace tess {
namespace {

// The errno that tells a player the same as a failed Windows call's error.
int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_DIRECTORY: return ENOTDIR;
    default: return EIO;
  }
}

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(ToUtf16(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// What Windows reports for a folder where a file was asked for, or for a name under a file, is
// access denied and not found; the player is told what the names really are, as elsewhere.
int Refined(const std::string& path, int error) {
  if (error == EACCES && IsFolder(path)) return EISDIR;
  if (error != ENOENT) return error;
  for (std::filesystem::path above = std::filesystem::path(ToUtf16(path)).parent_path();
       !above.empty() && above != above.root_path(); above = above.parent_path()) {
    const DWORD attributes = GetFileAttributesW(above.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? ENOENT : ENOTDIR;
  }
  return ENOENT;
}

// A file made here and now, never one that was there before.
int CreateNew(const std::string& path) {
  return _wopen(ToUtf16(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

// Writes the bytes, makes sure they reached the disk and closes the file; returns 0 or the errno
// of the first step that failed.
int WriteAndClose(int fd, const std::vector<uint8_t>& bytes) {
  int error = 0;
  for (size_t written = 0; written < bytes.size() && error == 0;) {
    errno = 0;
    const size_t chunk = std::min<size_t>(bytes.size() - written, 1 << 30);
    const int put = _write(fd, bytes.data() + written, static_cast<unsigned>(chunk));
    if (put <= 0)
      error = LastError();
    else
      written += static_cast<size_t>(put);
  }
  if (error == 0 && _commit(fd) != 0) error = LastError();
  if (_close(fd) != 0 && error == 0) error = LastError();
  return error;
}

}  // namespace

FileStream::FileStream(const std::string& path) : path_(path) {
  fd_ = _wopen(ToUtf16(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd_ < 0) ThrowOpenError(path, Refined(path, errno));
  // Only a regular file is read: a device such as NUL or CON would never end or wait for input.
  struct _stat64 status {};
  int error = 0;
  if (_fstat64(fd_, &status) != 0)
    error = errno;
  else if ((status.st_mode & _S_IFMT) != _S_IFREG)
    error = ENXIO;
  if (error != 0) {
    _close(fd_);
    ThrowOpenError(path, error);
  }
  size_ = status.st_size;
}

FileStream::~FileStream() { _close(fd_); }

size_t FileStream::Read(void* buffer, size_t n) {
  if (_lseeki64(fd_, position_, SEEK_SET) < 0) ThrowReadError(path_, LastError());
  size_t count = 0;
  while (count < n) {
    const size_t chunk = std::min<size_t>(n - count, 1 << 30);
    const int got = _read(fd_, static_cast<uint8_t*>(buffer) + count, static_cast<unsigned>(chunk));
    if (got == 0) break;
    if (got < 0) ThrowReadError(path_, LastError());
    count += static_cast<size_t>(got);
  }
  position_ += static_cast<int64_t>(count);
  return count;
}

void WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string temporary = TemporaryNameBeside(path);
  const int fd = CreateNew(temporary);
  if (fd < 0) ThrowWriteError(path, Refined(path, LastError()));
  int error = WriteAndClose(fd, bytes);
  if (error == 0 && !MoveFileExW(ToUtf16(temporary).c_str(), ToUtf16(path).c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    error = ErrnoOf(GetLastError());
  if (error != 0) {
    _wunlink(ToUtf16(temporary).c_str());
    ThrowWriteError(path, Refined(path, error));
  }
}

bool CanCreateFilesIn(const std::string& folder) {
  const std::string probe = TemporaryNameBeside(folder + "/tesserine-probe");
  const int fd = CreateNew(probe);
  if (fd < 0) return false;
  _close(fd);
  _wunlink(ToUtf16(probe).c_str());
  return true;
}

void CreateFolders(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(ToUtf16(folder)), error);
  // The library reports either an errno value or a Windows error, depending on the call that failed.
  if (error)
    ThrowFileError("フォルダーを作れません", folder,
                   error.category() == std::generic_category() ? error.value() : ErrnoOf(static_cast<DWORD>(error.value())));
}

}  // namespace tess
