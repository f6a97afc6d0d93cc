#include "platform/IntText.h"

namespace tess {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// The digits after a hexadecimal prefix, or nothing when the text has no such prefix.
std::optional<std::string_view> HexDigits(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) return text.substr(2);
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return text.substr(1);
  return std::nullopt;
}

// The value of one or more digits of `base`, or nothing when a character is not such a digit or
// the value exceeds `limit` (at most 2^32, so the running value never overflows).
std::optional<uint64_t> DigitsValue(std::string_view digits, int base, uint64_t limit) {
  if (digits.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : digits) {
    const int digit = DigitValue(c);
    if (digit >= base) return std::nullopt;
    value = value * base + digit;
    if (value > limit) return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<int32_t> ParseInt(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  text.remove_prefix(start);
  bool negative = false;
  if (text.starts_with('+') || text.starts_with('-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (const auto hex = HexDigits(text)) {
    const auto value = DigitsValue(*hex, 16, 0xFFFFFFFFu);
    if (!value) return std::nullopt;
    // Hexadecimal is a 32-bit pattern: the sign negates it modulo 2^32, so "-$80000000" wraps.
    const uint32_t bits = static_cast<uint32_t>(*value);
    return static_cast<int32_t>(negative ? 0u - bits : bits);
  }
  const auto value = DigitsValue(text, 10, negative ? 2147483648u : 2147483647u);
  if (!value) return std::nullopt;
  const int64_t signedValue = negative ? -static_cast<int64_t>(*value) : static_cast<int64_t>(*value);
  return static_cast<int32_t>(signedValue);
}

}  // namespace tess
