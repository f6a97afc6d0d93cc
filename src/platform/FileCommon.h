#pragma once
// What each system's form of the file calls (FileStream.cpp, FileStream.win32.cpp) shares: the
// errors they raise (what failed, why in the player's language from an errno value, and the
// file's full path) and the names of their temporary files.
#include <string>

namespace tess {

[[noreturn]] void ThrowFileError(const char* failed, const std::string& path, int error);
[[noreturn]] void ThrowOpenError(const std::string& path, int error);
[[noreturn]] void ThrowReadError(const std::string& path, int error);
[[noreturn]] void ThrowWriteError(const std::string& path, int error);

// errno after a failed call; a short write that set none still needs a reason to show.
int LastError();

// A name beside `path` that no other writer in this or another process uses at the same time.
std::string TemporaryNameBeside(const std::string& path);

}  // namespace tess
