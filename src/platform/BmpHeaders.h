#pragma once
// The two headers a BMP file starts with, as the decoder reads them and the writer writes them:
// the 14-byte file header, then the info header (12 bytes for a core header, 40 for INFO, more
// for the later versions that extend INFO).
#include <array>
#include <cstdint>
#include <span>

namespace tess {

inline constexpr uint32_t BmpFileHeaderSize = 14;
inline constexpr uint32_t BmpInfoHeaderSize = 40;

struct BmpFileHeader {
  uint32_t FileSize = 0;     // bfSize, as the writer put it; the decoder does not rely on it
  uint32_t PixelOffset = 0;  // bfOffBits: where the pixels start
};

// The fields of the info header that the decoder checks before it trusts them.
struct BmpInfoHeader {
  uint32_t Size = 0;
  int64_t Width = 0, Height = 0;  // a negative height: rows run top-down
  int BitDepth = 0;
  uint32_t Compression = 0;
  uint32_t ImageSize = 0;
  uint32_t ColoursUsed = 0;
  std::array<uint32_t, 3> Masks{};  // red, green, blue, when a V2 or later header holds them
};

struct BmpHeaders {
  BmpFileHeader File;
  BmpInfoHeader Info;
};

// The headers of the BMP file that starts at data[0]. Only what reading them needs is checked
// (the "BM" signature, a known info header size, enough bytes), with a BitmapError otherwise;
// whether the picture itself is sound is DecodeBmp's to say.
BmpHeaders ReadBmpHeaders(std::span<const uint8_t> data);

}  // namespace tess
