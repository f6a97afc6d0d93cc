#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace tess {

// Appends little-endian numbers and tags to a byte buffer (BMP and WAV headers).
class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::vector<uint8_t>& out) : out_(out) {}
  void U8(uint32_t v) { out_.push_back(static_cast<uint8_t>(v)); }
  void U16(uint32_t v) { U8(v), U8(v >> 8); }
  void U32(uint32_t v) { U16(v), U16(v >> 16); }
  void Tag(std::string_view tag) {
    for (char c : tag) U8(static_cast<uint8_t>(c));
  }

 private:
  std::vector<uint8_t>& out_;
};

}  // namespace tess
