#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace tess {

// The integer syntax of the script: optional leading blanks, an optional sign, then decimal
// digits or a hexadecimal prefix ("$", "0x", "0X", "x", "X") and hex digits, and nothing after.
// Decimal must fit in int32; hexadecimal may use all 32 bits (above 7FFFFFFF it reads negative).
std::optional<int32_t> ParseInt(std::string_view text);

}  // namespace tess
