/*
 * Gives Windows tests a new folder of their own, and the answers they need about read-only folders
 * and irregular files.
 */
#include <windows.h>

#include <random>
#include <stdexcept>

#include "support/TempFolder.h"

namespace tess {

std::filesystem::path MakeTempFolder(const std::string& prefix) {
  std::mt19937 random(std::random_device{}());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(random() % 1'000'000'000));
    if (CreateDirectoryW(folder.c_str(), nullptr)) return folder;
    // Only a name already taken is worth another draw. Other errors, such as a missing parent
    // folder, would just repeat, so the loop ends and the throw follows.
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  throw std::runtime_error("cannot make a temporary folder");
}

std::string WhyNoReadOnlyFolder() {
  return "Windows keeps a folder's write permission in its access control list, which the permission bits do not "
         "change (a read-only folder needs a run on real Windows with an ACL that denies writing)";
}

// NUL names the null device in every folder.
std::vector<std::string> NonRegularFiles(const std::filesystem::path& folder, const std::string&) {
  return {(folder / "NUL").string()};
}

}  // namespace tess
