/*
 * Rewrites path text without checking that the file exists.
 */
#include "platform/Paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tess {

std::string HostPath(std::string_view gamePath) {
  std::string path(gamePath);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string FullPath(const std::string& hostPath) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(hostPath, error);
  // On error the input comes back unchanged; otherwise "a/../b" ends in "b" by text alone,
  // symbolic links unresolved.
  return error ? hostPath : full.lexically_normal().string();
}

}  // namespace tess
