#pragma once
#include <string>
#include <string_view>

namespace tess {

// Shift-JIS (code page 932, with the NEC and IBM extensions) to UTF-8. Bytes that do not form a
// character become U+FFFD, one per bad byte, so a stray lead byte never swallows what follows.
std::string Cp932ToUtf8(std::string_view bytes);
// UTF-8 to code page 932; throws ConvertError naming the first character it cannot encode.
std::string Utf8ToCp932(std::string_view utf8);
// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);
// Text that may be either (a rules file, an old file name), as UTF-8: well-formed UTF-8 as it is,
// anything else read as code page 932.
std::string Utf8OrCp932ToUtf8(std::string_view bytes);

}  // namespace tess
