/*
 * Makes scratch folders and special files for file-writing tests through POSIX calls, and throws
 * when one cannot be made.
 */
#include "support/TempFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace tess {

std::filesystem::path MakeTempFolder(const std::string& prefix) {
  // A local, writable string, because mkdtemp replaces the six X characters in place with the name
  // it chose.
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

std::string WhyNoReadOnlyFolder() { return ::geteuid() == 0 ? "root writes into read-only folders" : ""; }

std::vector<std::string> NonRegularFiles(const std::filesystem::path& folder, const std::string& name) {
  const std::string fifo = (folder / name).string();
  if (::mkfifo(fifo.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO");
  return {fifo, "/dev/zero"};
}

}  // namespace tess
