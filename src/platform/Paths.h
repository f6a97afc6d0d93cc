#pragma once
#include <string>
#include <string_view>

namespace tess {

// The game names its files the way it always has, relative to the working directory with a
// backslash as separator ("data\kelbo_t.red"). This is the one place they become host paths.
std::string HostPath(std::string_view gamePath);

}  // namespace tess
