#include "platform/Paths.h"

#include <algorithm>

namespace tess {

std::string HostPath(std::string_view gamePath) {
  std::string path(gamePath);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace tess
