#include "platform/MappedFile.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include "platform/FileStream.h"

namespace tess {

MappedFile::Identity MappedFile::IdentityOf(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

MappedFile::MappedFile(const std::string& path) : path_(path) {
  FileStream file(path);
  // The identity of what was opened, not of what the path names by now: a file replaced in
  // between is then seen as changed at the next read.
  struct stat status {};
  if (::fstat(file.Descriptor(), &status) == 0) identity_ = IdentityOf(status);
  size_ = static_cast<size_t>(file.Size());
  if (size_ == 0) return;
  void* address = ::mmap(nullptr, size_, PROT_READ, MAP_SHARED, file.Descriptor(), 0);
  if (address != MAP_FAILED) {
    guard_.emplace(address, size_);
    if (guard_->Guarding()) {
      // The system starts reading the whole file into its cache now, without waiting for it, so
      // that a draw does not stall on the first touch of a page.
      ::madvise(address, size_, MADV_WILLNEED);
      address_ = static_cast<const uint8_t*>(address);
      return;
    }
    guard_.reset();
    ::munmap(address, size_);
  }
  copy_ = file.ReadToEnd();
  address_ = copy_.data();
  size_ = copy_.size();
}

MappedFile::~MappedFile() {
  guard_.reset();
  if (size_ > 0 && address_ != copy_.data()) ::munmap(const_cast<uint8_t*>(address_), size_);
}

bool MappedFile::StillCurrent() const {
  struct stat status {};
  return !CutShort() && ::stat(path_.c_str(), &status) == 0 && IdentityOf(status).SameAs(identity_);
}

}  // namespace tess
