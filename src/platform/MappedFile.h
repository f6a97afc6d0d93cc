#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/CutShortGuard.h"

namespace tess {

// A whole file mapped read-only into memory, opened with FileStream's checks and errors. A read
// from it costs no system call and no copy: the bytes come straight from the system's cache of the
// file, as a read of the file would have fetched them. Where a file system cannot map files, its
// bytes are read into memory instead.
//
// StillCurrent says whether the path still names the file as it was mapped (the same file, size
// and times): a reader that asks before each read and maps the file again when it has changed
// sees a replaced or rewritten file at its next read, as one that opened the file every time.
// A file replaced whole (renamed over, as installers do) leaves the mapped one intact. A file cut
// shorter while mapped (rewritten in place) reads as zeros past its new end, and CutShort says so:
// what was made of those bytes is to be thrown away, and the file is no longer current.
class MappedFile {
 public:
  explicit MappedFile(const std::string& path);  // path in host syntax
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::span<const uint8_t> Bytes() const { return {address_, size_}; }
  bool StillCurrent() const;
  bool CutShort() const { return guard_ && guard_->CutShort(); }

 private:
  struct Identity {
    dev_t Device;
    ino_t Inode;
    off_t Size;
    timespec Modified, Changed;
    bool SameAs(const Identity& other) const {
      const auto same = [](const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
      };
      return Device == other.Device && Inode == other.Inode && Size == other.Size && same(Modified, other.Modified) &&
             same(Changed, other.Changed);
    }
  };
  static Identity IdentityOf(const struct stat& status);

  std::string path_;
  Identity identity_{};
  const uint8_t* address_ = nullptr;  // the mapping, or copy_'s bytes
  size_t size_ = 0;
  std::vector<uint8_t> copy_;  // the bytes, where the file could not be mapped
  std::optional<CutShortGuard> guard_;
};

}  // namespace tess
