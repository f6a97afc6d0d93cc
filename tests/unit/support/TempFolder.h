#pragma once
// Scratch folders for tests that write files, each its own: the tests run in parallel processes.
#include <filesystem>
#include <string>

namespace tess {

// A new, empty folder under the system's temporary folder, its name starting with `prefix`.
std::filesystem::path MakeTempFolder(const std::string& prefix);

// Why this process cannot test a folder made read-only through its permission bits (it writes
// into one anyway, or the system keeps a folder's permissions elsewhere); empty when it can.
std::string WhyNoReadOnlyFolder();

}  // namespace tess
