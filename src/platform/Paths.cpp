#include "platform/Paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/Cp932.h"

namespace tess {

namespace {

namespace fs = std::filesystem;

// A path and its text through the UTF-8 forms: on Windows a path is UTF-16 and a plain string
// would be read in the ANSI code page; elsewhere both are the bytes as they are.
fs::path PathOf(std::string_view utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string TextOf(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

std::string HostPath(std::string_view gamePath) {
  std::string path(gamePath);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// A name that is not UTF-8 is most likely an old Japanese one, in CP932; either way the text that
// comes out is UTF-8, which every message box takes.
std::string FullPath(const std::string& hostPath) {
  const std::string readable = Utf8OrCp932ToUtf8(hostPath);
  std::error_code error;
  fs::path full = fs::absolute(PathOf(readable), error);
  if (error) return readable;
  full = full.lexically_normal();
  if (!full.has_filename() && full.has_relative_path()) full = full.parent_path();
  return Utf8OrCp932ToUtf8(TextOf(full));
}

}  // namespace tess
