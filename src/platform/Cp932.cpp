// Code page 932 through the tables glibc's iconv gave at build time (platform/Cp932Table.h):
// Microsoft's Shift-JIS with the NEC special rows (0x8740 '①') and the IBM extensions (0xFA40
// 'ⅰ'), which plain Shift-JIS lacks. The same tables serve every platform, so a C library without
// this code page reads the script exactly as Linux does, and the script is decoded in one pass.
#include "platform/Cp932.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/Cp932Table.h"
#include "platform/Errors.h"

namespace tess {
namespace {

// Writes c (below U+10000) as UTF-8 at `out`; returns the end of what it wrote.
char* WriteUtf8(char* out, uint32_t c) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | c >> 6);
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xE0 | c >> 12);
    *out++ = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Length of the well-formed UTF-8 sequence that `s` starts with; 0 when it starts with none.
// Overlong forms, surrogates and values above U+10FFFF are not well-formed.
size_t SequenceLength(std::string_view s) {
  if (s.empty()) return 0;
  const auto byte = [s](size_t i) { return i < s.size() ? static_cast<uint8_t>(s[i]) : 0; };
  const uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint8_t low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  return length;
}

// Offset of the first byte that does not belong to a well-formed sequence; the size when all do.
size_t ValidUtf8Prefix(std::string_view s) {
  size_t offset = 0;
  while (offset < s.size()) {
    const size_t length = SequenceLength(s.substr(offset));
    if (length == 0) break;
    offset += length;
  }
  return offset;
}

// The character that the well-formed sequence at the start of `s`, `length` bytes long, encodes.
uint32_t CodePointOf(std::string_view s, size_t length) {
  uint32_t codePoint = static_cast<uint8_t>(s[0]) & (length == 1 ? 0x7F : 0x3F >> (length - 1));
  for (size_t i = 1; i < length; ++i) codePoint = codePoint << 6 | (static_cast<uint8_t>(s[i]) & 0x3F);
  return codePoint;
}

// "'€' (U+20AC)" for the well-formed character that `s` starts with.
std::string DescribeCharacter(std::string_view s) {
  const size_t length = SequenceLength(s);
  char number[16];
  std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(CodePointOf(s, length)));
  return "'" + std::string(s.substr(0, length)) + "' (" + number + ")";
}

}  // namespace

std::string Cp932ToUtf8(std::string_view bytes) {
  // No byte grows to more than three: a pair becomes at most three, a bad byte U+FFFD's three.
  std::string utf8(bytes.size() * 3, '\0');
  char* out = utf8.data();
  const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
  const auto* const end = in + bytes.size();
  while (in < end) {
    if (const uint16_t c = cp932::SingleByte[*in]; c != cp932::None) {
      out = WriteUtf8(out, c);
      ++in;
    } else if (const uint16_t pair = in + 1 < end ? cp932::PairRows[cp932::LeadRow[in[0]]][in[1]] : cp932::None;
               pair != cp932::None) {
      out = WriteUtf8(out, pair);
      in += 2;
    } else {
      // Give up one byte only: the next one may start a character, or be the line break after it.
      out = WriteUtf8(out, 0xFFFD);
      ++in;
    }
  }
  utf8.resize(static_cast<size_t>(out - utf8.data()));
  return utf8;
}

std::string Utf8ToCp932(std::string_view utf8) {
  const size_t valid = ValidUtf8Prefix(utf8);
  if (valid != utf8.size()) {
    char offset[64];
    std::snprintf(offset, sizeof offset, "byte 0x%02X at offset %zu", static_cast<uint8_t>(utf8[valid]), valid);
    throw ConvertError(std::string("The text is not valid UTF-8 (") + offset + ")");
  }
  const cp932::Encoding* const begin = cp932::Encodings;
  const cp932::Encoding* const end = cp932::Encodings + cp932::EncodingCount;
  std::string bytes;
  bytes.reserve(utf8.size());
  for (std::string_view rest = utf8; !rest.empty();) {
    const size_t length = SequenceLength(rest);
    const uint32_t c = CodePointOf(rest, length);
    const auto found = std::lower_bound(begin, end, c, [](const cp932::Encoding& e, uint32_t v) { return e.Character < v; });
    if (found == end || found->Character != c)
      throw ConvertError("The character " + DescribeCharacter(rest) + " has no code in code page 932");
    if (found->Code != cp932::None) {
      if (found->Code > 0xFF) bytes += static_cast<char>(found->Code >> 8);
      bytes += static_cast<char>(found->Code & 0xFF);
    }
    rest.remove_prefix(length);
  }
  return bytes;
}

bool IsValidUtf8(std::string_view bytes) { return ValidUtf8Prefix(bytes) == bytes.size(); }

std::string Utf8OrCp932ToUtf8(std::string_view bytes) { return IsValidUtf8(bytes) ? std::string(bytes) : Cp932ToUtf8(bytes); }

}  // namespace tess
