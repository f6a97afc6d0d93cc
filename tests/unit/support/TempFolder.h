#pragma once
// Scratch folders for tests that write files, each its own: the tests run in parallel processes.
#include <filesystem>
#include <string>
#include <vector>

namespace tess {

// A new, empty folder under the system's temporary folder, its name starting with `prefix`.
std::filesystem::path MakeTempFolder(const std::string& prefix);

// Why this process cannot test a folder made read-only through its permission bits (it writes
// into one anyway, or the system keeps a folder's permissions elsewhere); empty when it can.
std::string WhyNoReadOnlyFolder();

// Names that open as something other than a regular file: `name` made in `folder` as a FIFO and
// a device (on Windows, the device names every folder holds).
std::vector<std::string> NonRegularFiles(const std::filesystem::path& folder, const std::string& name);

}  // namespace tess
