#include "support/TempFolder.h"

#include <unistd.h>

#include <stdexcept>

namespace tess {

std::filesystem::path MakeTempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

std::string WhyNoReadOnlyFolder() { return ::geteuid() == 0 ? "root writes into read-only folders" : ""; }

}  // namespace tess
