#pragma once
#include <cstdint>

namespace tess {

// Colours are 24-bit RGB as 0xRRGGBB. A pixel in memory is four bytes blue, green, red and a
// fourth byte, so on this little-endian machine a pixel read as uint32_t is 0xXXRRGGBB: the
// colour sits in its low 24 bits. Surfaces the game creates keep the fourth byte at 0xFF (what
// Qt's RGB32 format expects); the per-pixel operations never write it.
using Rgb = uint32_t;

constexpr Rgb White = 0xFFFFFF;
constexpr Rgb Black = 0x000000;
constexpr Rgb MiddleGrey = 0x808080;
constexpr uint32_t OpaqueByte = 0xFF000000u;

constexpr uint32_t PixelOf(Rgb c) { return OpaqueByte | (c & 0xFFFFFFu); }
constexpr Rgb RgbOf(uint32_t pixel) { return pixel & 0xFFFFFFu; }
constexpr uint8_t BlueOf(uint32_t p) { return p & 0xFF; }
constexpr uint8_t GreenOf(uint32_t p) { return (p >> 8) & 0xFF; }
constexpr uint8_t RedOf(uint32_t p) { return (p >> 16) & 0xFF; }

}  // namespace tess
