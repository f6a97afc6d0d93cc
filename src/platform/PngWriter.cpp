#include "platform/PngWriter.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/Bitmap.h"

namespace tess {
namespace {

// The CRC-32 that PNG chunks end with (polynomial 0xEDB88320, reflected).
constexpr std::array<uint32_t, 256> CrcTable = [] {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

uint32_t Crc32(const uint8_t* data, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) c = CrcTable[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// The checksum that ends a zlib stream. 5,552 bytes is the most that can be summed before the
// larger sum must be reduced, so that it never overflows 32 bits.
uint32_t Adler32(const uint8_t* data, size_t n) {
  constexpr uint32_t Modulus = 65521;
  uint32_t a = 1, b = 0;
  while (n > 0) {
    const size_t chunk = std::min<size_t>(n, 5552);
    for (size_t i = 0; i < chunk; ++i) {
      a += data[i];
      b += a;
    }
    a %= Modulus;
    b %= Modulus;
    data += chunk;
    n -= chunk;
  }
  return b << 16 | a;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored deflate blocks, each at most 65,535 bytes.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
  constexpr size_t BlockLimit = 65535;
  std::vector<uint8_t> out = {0x78, 0x01};  // deflate, 32 KB window, no dictionary, check bits
  size_t at = 0;
  do {
    const size_t n = std::min(BlockLimit, raw.size() - at);
    const bool last = at + n == raw.size();
    out.push_back(last ? 1 : 0);
    for (const uint32_t v : {static_cast<uint32_t>(n), static_cast<uint32_t>(~n & 0xFFFF)}) {
      out.push_back(static_cast<uint8_t>(v & 0xFF));
      out.push_back(static_cast<uint8_t>(v >> 8 & 0xFF));
    }
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  } while (at < raw.size());
  PutU32(out, Adler32(raw.data(), raw.size()));
  return out;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Bitmap& picture) {
  const int width = picture.Width(), height = picture.Height();
  // Each row: filter type 0 (none), then red, green and blue of each pixel.
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(height) * (1 + static_cast<size_t>(width) * 3));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    const uint32_t* row = picture.Row(y);
    for (int x = 0; x < width; ++x) {
      raw.push_back(RedOf(row[x]));
      raw.push_back(GreenOf(row[x]));
      raw.push_back(BlueOf(row[x]));
    }
  }
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(width));
  PutU32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, truecolour, deflate, no interlace
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace tess
