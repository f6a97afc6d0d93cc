#pragma once
// The script as the game takes it from the archive: the bytes from the script's offset, up to a
// bound, with what the player should be told about them.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

// The shipped script is some 15 KB; a game folder's may be far longer, but not without bound: a
// 50 MB one took seconds and more than a gigabyte to load.
inline constexpr size_t ScriptLimit = size_t{1} << 20;

struct ScriptRegion {
  std::string_view Bytes;             // code page 932, cut after a line break when over the bound
  std::vector<std::string> Warnings;  // each a message for the player
};

ScriptRegion TakeScriptRegion(std::span<const uint8_t> archive);

}  // namespace tess
