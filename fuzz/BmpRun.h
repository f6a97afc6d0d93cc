#pragma once
// One run of the BMP fuzzer: the input decoded as a picture in the place of a screen picture. The
// fuzz target calls it; the unit tests replay the kept seeds through it.
#include <cstdint>
#include <span>

namespace tess::fuzz {

// A BitmapError is the proper answer to a bad file; anything else (a crash, a sanitizer report,
// another exception, a picture whose parts disagree) is a fault, and aborts.
void DecodeBmpInput(std::span<const uint8_t> input);

}  // namespace tess::fuzz
