#pragma once
#include <string>
#include <string_view>

namespace tess {

// The game names its files relative to the working directory with a backslash as separator
// ("data\kelbo_t.red"), as its script and tables write them. This is the one place they become
// host paths.
std::string HostPath(std::string_view gamePath);

// A host path made absolute against the working directory, for messages that must say where:
// normalised, with the system's own separators and none at the end ("." is the working directory
// itself), and valid UTF-8 (a name that is not UTF-8 is read as CP932; a byte that is neither shows
// as U+FFFD).
std::string FullPath(const std::string& hostPath);

}  // namespace tess
