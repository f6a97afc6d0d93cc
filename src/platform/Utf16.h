#pragma once
// Windows only: the game's text and paths are UTF-8 throughout; Windows' wide ("W") calls take
// and give UTF-16.
#include <string>
#include <string_view>

namespace tess {

std::wstring ToUtf16(std::string_view utf8);
std::string ToUtf8(std::wstring_view utf16);

}  // namespace tess
