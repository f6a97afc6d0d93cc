#pragma once
// Code page 932 as glibc's iconv has it, in tables made at build time by tesserine-cp932-table
// (tools/cp932), so that no platform's own converter is needed at run time.
#include <cstddef>
#include <cstdint>

namespace tess::cp932 {

// Marks a byte or byte pair that is no character (U+FFFF is none in code page 932).
inline constexpr uint16_t None = 0xFFFF;

// The character a byte is on its own; None for a lead byte and for a byte that is no character.
extern const uint16_t SingleByte[256];
// The row of PairRows that a lead byte starts; 0, a row of None, for every other byte.
extern const uint8_t LeadRow[256];
// By row and trail byte: the character of the pair, or None.
extern const uint16_t PairRows[][256];

// The code of one character: below 0x100 one byte, None for a character written as nothing (as
// iconv writes the language tags), else the lead byte and the trail byte.
struct Encoding {
  uint32_t Character;
  uint16_t Code;
};
// Every character that has a code, in the order of their values.
extern const Encoding Encodings[];
extern const size_t EncodingCount;

}  // namespace tess::cp932
