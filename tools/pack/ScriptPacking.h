#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tess {

// The script as the archive holds it: the UTF-8 text's lines (split at LF, CR LF or CR) in code
// page 932, each ended by CR LF. Throws PackError naming the line of a character that code page
// 932 cannot hold, or of a NUL byte, where the game would stop reading the script. A line the
// game will read back differently (code page 932 stores some characters, such as the wave dash,
// under another character's code) is noted in `warnings`.
std::string PackScript(std::string_view utf8, std::vector<std::string>& warnings);

}  // namespace tess
