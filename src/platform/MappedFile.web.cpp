// The web edition's MappedFile. The page unpacks the game's large files (the archive) straight
// into blocks of the module's own memory and gives each file's node in the browser's file system
// those bytes (page.js, placeInModule): such a file is mapped where it lies, at no cost. Any other
// file's bytes live in the page's memory, out of the module's reach, and are copied in.
//
// The page's file system is its own: nothing outside the page can replace or rewrite a file in
// it, and the game writes none of the files it reads, so a mapped file stays as it was. The
// identity checks still hold all the same: a file written through the file system no longer
// reads from its block, and StillCurrent sees the change. A block is never freed, so a mapping
// outlives such a change, as a mapping of a replaced file does. Nothing can cut a mapped file
// shorter beneath its reader, so there is nothing to guard.
#include <emscripten.h>
#include <sys/stat.h>

#include "platform/FileStream.h"
#include "platform/MappedFile.h"

namespace tess {

namespace {

// The block of the module's memory that holds the open file's bytes, or null.
EM_JS(const uint8_t*, ModuleBlockOf, (int descriptor), {
  const stream = FS.getStream(descriptor);
  return stream && stream.node && stream.node.moduleBlock !== undefined ? stream.node.moduleBlock : 0;
});

}  // namespace

MappedFile::Identity MappedFile::IdentityOf(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

MappedFile::MappedFile(const std::string& path) : path_(path) {
  FileStream file(path);
  struct stat status {};
  if (::fstat(file.Descriptor(), &status) == 0) identity_ = IdentityOf(status);
  size_ = static_cast<size_t>(file.Size());
  if (size_ == 0) return;
  if (const uint8_t* block = ModuleBlockOf(file.Descriptor())) {
    address_ = block;
    return;
  }
  copy_ = file.ReadToEnd();
  address_ = copy_.data();
  size_ = copy_.size();
}

MappedFile::~MappedFile() = default;

bool MappedFile::StillCurrent() const {
  struct stat status {};
  return ::stat(path_.c_str(), &status) == 0 && IdentityOf(status).SameAs(identity_);
}

}  // namespace tess
