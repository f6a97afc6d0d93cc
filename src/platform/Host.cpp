#include "platform/Host.h"

#include "platform/FileStream.h"

namespace tess {

void Host::WriteFileOver(const std::string& path, std::vector<uint8_t> bytes,
                       const std::function<void(std::exception_ptr)>& done) {
  std::exception_ptr error;
  try {
    WriteFileReplacing(path, bytes);
  } catch (...) {
    error = std::current_exception();
  }
  done(error);
}

}  // namespace tess
