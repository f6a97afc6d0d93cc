#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <vector>

namespace tess {

// A whole file mapped read-only into memory, opened with FileStream's checks and errors. A read
// from it costs no system call and no copy: the bytes come straight from the system's cache of the
// file, as a read of the file would have fetched them. Where a file system cannot map files, its
// bytes are read into memory instead.
//
// StillCurrent says whether the path still names the file as it was mapped (the same file, size
// and times): a reader that asks before each read and maps the file again when it has changed
// sees a replaced or rewritten file at its next read, as one that opened the file every time.
// A file replaced whole (renamed over, as installers do) leaves the mapped one intact; only a
// program cutting the mapped file shorter during a read would take the bytes away beneath it.
class MappedFile {
 public:
  explicit MappedFile(const std::string& path);  // path in host syntax
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::span<const uint8_t> Bytes() const { return {address_, size_}; }
  bool StillCurrent() const;

 private:
  struct Identity {
    dev_t Device;
    ino_t Inode;
    off_t Size;
    timespec Modified, Changed;
    bool SameAs(const Identity& other) const;
  };
  static Identity IdentityOf(const struct stat& status);

  std::string path_;
  Identity identity_{};
  const uint8_t* address_ = nullptr;  // the mapping, or copy_'s bytes
  size_t size_ = 0;
  std::vector<uint8_t> copy_;  // the bytes, where the file could not be mapped
};

}  // namespace tess
