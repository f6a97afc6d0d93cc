// The web edition's MappedFile. The browser's file system keeps a file's bytes in the page's
// memory, out of the module's reach, so nothing can be mapped: its mmap would take a block the
// file's size from the heap, clear it and copy the file in. Here the bytes are read straight into
// a block that nothing clears first, one pass over the file instead of two. Nothing that reads
// the copy can see the file cut shorter beneath it, so there is nothing to guard.
#include <sys/stat.h>

#include <cstdlib>
#include <new>

#include "platform/FileStream.h"
#include "platform/MappedFile.h"

namespace tess {

MappedFile::Identity MappedFile::IdentityOf(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

MappedFile::MappedFile(const std::string& path) : path_(path) {
  FileStream file(path);
  struct stat status {};
  if (::fstat(file.Descriptor(), &status) == 0) identity_ = IdentityOf(status);
  const auto size = static_cast<size_t>(file.Size());
  if (size == 0) return;
  auto* bytes = static_cast<uint8_t*>(std::malloc(size));
  if (!bytes) throw std::bad_alloc();
  try {
    size_ = file.Read(bytes, size);
  } catch (...) {
    std::free(bytes);
    throw;
  }
  address_ = bytes;
}

MappedFile::~MappedFile() { std::free(const_cast<uint8_t*>(address_)); }

bool MappedFile::StillCurrent() const {
  struct stat status {};
  return ::stat(path_.c_str(), &status) == 0 && IdentityOf(status).SameAs(identity_);
}

}  // namespace tess
