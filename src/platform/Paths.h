#pragma once
#include <string>
#include <string_view>

namespace tess {

// The game names its files relative to the working directory with a backslash as separator
// ("data\kelbo_t.red"), as its script and tables write them. This is the one place they become
// host paths.
std::string HostPath(std::string_view gamePath);

// A host path made absolute against the working directory, for messages that must say where.
std::string FullPath(const std::string& hostPath);

}  // namespace tess
