// The BMP fuzz target: arbitrary bytes for the decoder (BmpRun.cpp).
#include <cstddef>
#include <cstdint>

#include "BmpRun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tess::fuzz::DecodeBmpInput({data, size});
  return 0;
}
