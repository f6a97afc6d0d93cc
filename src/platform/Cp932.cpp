// Code page 932 goes through glibc's iconv under the name "CP932": Microsoft's Shift-JIS with the
// NEC special rows (0x8740 '①') and the IBM extensions (0xFA40 'ⅰ'), which plain "SJIS" lacks.
// The script is converted a line at a time at start-up, so each direction keeps one descriptor.
#include "platform/Cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "platform/Errors.h"

namespace tess {
namespace {

constexpr char kCp932[] = "CP932";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

class Converter {
 public:
  Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {
    if (descriptor_ == reinterpret_cast<iconv_t>(-1))
      throw ConvertError(std::string("This system cannot convert text from ") + from + " to " + to);
  }
  ~Converter() { iconv_close(descriptor_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Appends the conversion of `in` to `out`. Returns false when it stops at a sequence it cannot
  // convert, with `in` left starting at that sequence.
  bool Convert(std::string_view& in, std::string& out) {
    iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
    char* source = const_cast<char*>(in.data());  // iconv's signature; it never writes the input
    size_t sourceLeft = in.size();
    char buffer[4096];
    while (sourceLeft > 0) {
      char* target = buffer;
      size_t targetLeft = sizeof buffer;
      const size_t result = iconv(descriptor_, &source, &sourceLeft, &target, &targetLeft);
      out.append(buffer, target);
      if (result == static_cast<size_t>(-1) && errno != E2BIG) {
        in = std::string_view(source, sourceLeft);
        return false;
      }
    }
    in = {};
    return true;
  }

 private:
  iconv_t descriptor_;
};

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

// "'€' (U+20AC)" for the well-formed character that `s` starts with.
std::string DescribeCharacter(std::string_view s) {
  const size_t length = SequenceLength(s);
  uint32_t codePoint = static_cast<uint8_t>(s[0]) & (length == 1 ? 0x7F : 0x3F >> (length - 1));
  for (size_t i = 1; i < length; ++i) codePoint = codePoint << 6 | (static_cast<uint8_t>(s[i]) & 0x3F);
  char number[16];
  std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(codePoint));
  return "'" + std::string(s.substr(0, length)) + "' (" + number + ")";
}

}  // namespace

std::string Cp932ToUtf8(std::string_view bytes) {
  thread_local Converter decoder("UTF-8", kCp932);
  std::string utf8;
  utf8.reserve(bytes.size() + bytes.size() / 2);
  while (!decoder.Convert(bytes, utf8)) {
    // Give up one byte only: the next one may start a character, or be the line break after it.
    utf8 += kReplacementCharacter;
    bytes.remove_prefix(1);
  }
  return utf8;
}

std::string Utf8ToCp932(std::string_view utf8) {
  const size_t valid = ValidUtf8Prefix(utf8);
  if (valid != utf8.size()) {
    char offset[64];
    std::snprintf(offset, sizeof offset, "byte 0x%02X at offset %zu", static_cast<uint8_t>(utf8[valid]), valid);
    throw ConvertError(std::string("The text is not valid UTF-8 (") + offset + ")");
  }
  thread_local Converter encoder(kCp932, "UTF-8");
  std::string bytes;
  bytes.reserve(utf8.size());
  if (!encoder.Convert(utf8, bytes))
    throw ConvertError("The character " + DescribeCharacter(utf8) + " has no code in code page 932");
  return bytes;
}

bool IsValidUtf8(std::string_view bytes) { return ValidUtf8Prefix(bytes) == bytes.size(); }

}  // namespace tess
