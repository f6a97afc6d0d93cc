#pragma once
// The pixel loops that most of a frame's time goes through, each in a plain form and, where
// the processor has AVX2 (or the web edition's WebAssembly has SIMD128), a vector form that gives
// the same bytes. The plain form is the reference: the vector one is chosen at start-up only when
// the processor can run it.
#include <cstddef>
#include <cstdint>

namespace tess {

struct PixelRowKernels {
  // n stored 24-bit pixels (blue, green, red) to BGRX with the fourth byte 0xFF.
  void (*Bgr24ToBgrx)(const uint8_t* in, uint32_t* out, int n);
  // n BGRX pixels to 3n stored bytes (blue, green, red); the fourth byte is dropped.
  void (*BgrxToBgr24)(const uint32_t* in, uint8_t* out, int n);
  // n pixels set to `value`.
  void (*FillRow)(uint32_t* out, uint32_t value, int n);
  // Each of n target pixels blended with its source pixel, weighed by its mask byte m:
  // (t * (255 - m) + s * m) div 255 for blue, green and red; the fourth byte is kept.
  void (*BlendRow)(uint32_t* target, const uint32_t* source, const uint8_t* weights, int n);
  // n pixels darkened into out (which may be in): (v * 80) div 255 for blue, green and red; the
  // fourth byte is kept.
  void (*ShadeRow)(const uint32_t* in, uint32_t* out, int n);
  // RLE8 codes that are runs of one or two pixels (a count of 1 or 2, then the index), as many as
  // follow one another from `codes` (`size` bytes may be read) and fit in `room` pixels, written to
  // out: the codes of a dithered picture. Returns the pixels written; *used is the code bytes
  // taken. The vector forms may also change the bytes after those written, up to `room`.
  int (*ExpandShortRuns8)(const uint8_t* codes, size_t size, uint8_t* out, int room, size_t* used);
};

const PixelRowKernels& PlainPixelRows();
// The vector kernels, or nothing when this processor (or this build) cannot run them.
const PixelRowKernels* VectorPixelRows();
// What the game uses: the vector kernels where they run, else the plain ones.
const PixelRowKernels& PixelRows();

}  // namespace tess
