#pragma once
#include <cstdint>
#include <ostream>
#include <span>

namespace tess {

// Lists every picture slot and CG slot of an archive (offset, slot size, the BMP's own file
// size, dimensions, depth, compression) and the script's size in bytes and lines, as the game
// reads them. Returns how many slots do not hold a decodable BMP that fits.
int InspectArchive(std::span<const uint8_t> archive, std::ostream& out);

}  // namespace tess
