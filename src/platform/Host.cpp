/*
 * Supplies the defaults a front end inherits when it overrides neither folder naming nor file
 * writing.
 */
#include "platform/Host.h"

#include "platform/FileStream.h"
#include "platform/Paths.h"

namespace tess {

std::string Host::SaveFolderName(const std::string& folder) { return FullPath(folder); }

void Host::WriteFileOver(const std::string& path, std::vector<uint8_t> bytes,
                       const std::function<void(std::exception_ptr)>& done) {
  std::exception_ptr error;
  try {
    WriteFileReplacing(path, bytes);
  } catch (...) {
    error = std::current_exception();
  }
  // Called outside the try, so an error `done` raises reaches the caller and is not caught as the
  // write's.
  done(error);
}

}  // namespace tess
