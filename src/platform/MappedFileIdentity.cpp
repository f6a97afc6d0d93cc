// What tells a mapped file from its successor at the same path, the same on every system.
#include <sys/stat.h>

#include "platform/MappedFile.h"

namespace tess {

namespace {

bool operator==(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

bool MappedFile::Identity::SameAs(const Identity& other) const {
  return Device == other.Device && Inode == other.Inode && Size == other.Size && Modified == other.Modified &&
         Changed == other.Changed;
}

MappedFile::Identity MappedFile::IdentityOf(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

bool MappedFile::StillCurrent() const {
  struct stat status {};
  return !CutShort() && ::stat(path_.c_str(), &status) == 0 && IdentityOf(status).SameAs(identity_);
}

}  // namespace tess
