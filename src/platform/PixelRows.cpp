#include "platform/PixelRows.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TESS_HAVE_AVX2_KERNELS 1
#endif
#ifdef __wasm_simd128__
#include <wasm_simd128.h>
#endif

#include <array>
#include <cstring>

#include "platform/Colour.h"

namespace tess {

namespace {

constexpr uint8_t BlendChannel(uint32_t t, uint32_t s, uint32_t m) {
  return static_cast<uint8_t>((t * (255u - m) + s * m) / 255u);
}

void PlainBgr24ToBgrx(const uint8_t* in, uint32_t* out, int n) {
  for (int x = 0; x < n; ++x, in += 3) out[x] = OpaqueByte | in[2] << 16 | in[1] << 8 | in[0];
}

void PlainBgrxToBgr24(const uint32_t* in, uint8_t* out, int n) {
  for (int x = 0; x < n; ++x, out += 3) {
    const uint32_t p = in[x];
    out[0] = BlueOf(p);
    out[1] = GreenOf(p);
    out[2] = RedOf(p);
  }
}

void PlainFillRow(uint32_t* out, uint32_t value, int n) {
  for (int x = 0; x < n; ++x) out[x] = value;
}

void PlainBlendRow(uint32_t* target, const uint32_t* source, const uint8_t* weights, int n) {
  for (int x = 0; x < n; ++x) {
    const uint32_t m = weights[x];
    if (m == 0) continue;
    const uint32_t t = target[x], s = source[x];
    target[x] = (t & 0xFF000000u) | uint32_t{BlendChannel(RedOf(t), RedOf(s), m)} << 16 |
                uint32_t{BlendChannel(GreenOf(t), GreenOf(s), m)} << 8 | BlendChannel(BlueOf(t), BlueOf(s), m);
  }
}

constexpr uint32_t Shade(uint32_t v) { return v * 80u / 255u; }

void PlainShadeRow(const uint32_t* in, uint32_t* out, int n) {
  for (int x = 0; x < n; ++x) {
    const uint32_t p = in[x];
    out[x] = (p & 0xFF000000u) | Shade(RedOf(p)) << 16 | Shade(GreenOf(p)) << 8 | Shade(BlueOf(p));
  }
}

int PlainExpandShortRuns8(const uint8_t* codes, size_t size, uint8_t* out, int room, size_t* used) {
  size_t i = 0;
  int n = 0;
  for (; i + 2 <= size; i += 2) {
    const int count = codes[i];
    if (count == 0 || count > 2 || count > room - n) break;
    out[n] = out[n + count - 1] = codes[i + 1];
    n += count;
  }
  *used = i;
  return n;
}

#if defined(TESS_HAVE_AVX2_KERNELS) || defined(__wasm_simd128__)

// Eight RLE8 codes of one or two pixels each are sixteen bytes, count and index in turn; which of
// them are two long (bit k for the k-th) picks the shuffle that spreads their indices, the odd
// bytes, over the pixels they make. Past those pixels the shuffle gives zeros.
struct ShortRunSpreads {
  std::array<std::array<uint8_t, 16>, 256> Shuffle{};
  std::array<uint8_t, 256> Pixels{};
};

constexpr ShortRunSpreads MakeShortRunSpreads() {
  ShortRunSpreads spreads;
  for (int pattern = 0; pattern < 256; ++pattern) {
    int n = 0;
    for (int k = 0; k < 8; ++k)
      for (int twice = 0; twice <= (pattern >> k & 1); ++twice) spreads.Shuffle[pattern][n++] = static_cast<uint8_t>(2 * k + 1);
    spreads.Pixels[pattern] = static_cast<uint8_t>(n);
    for (; n < 16; ++n) spreads.Shuffle[pattern][n] = 0x80;
  }
  return spreads;
}

constexpr ShortRunSpreads Spreads = MakeShortRunSpreads();

#endif

#ifdef TESS_HAVE_AVX2_KERNELS

// Eight pixels a step: two loads of 16 bytes are spread to four bytes a pixel by one shuffle.
// A step reads four bytes past its eight pixels, so the last two pixels or more go to the plain
// loop and nothing is read past the row.
__attribute__((target("avx2"))) void Avx2Bgr24ToBgrx(const uint8_t* in, uint32_t* out, int n) {
  const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1,  //
                                          0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(OpaqueByte));
  int x = 0;
  for (; x + 10 <= n; x += 8) {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 3 * x));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 3 * x + 12));
    const __m256i both = _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_or_si256(_mm256_shuffle_epi8(both, spread), opaque));
  }
  PlainBgr24ToBgrx(in + 3 * x, out + x, n - x);
}

// Eight pixels a step: one shuffle packs each half's four pixels into its first 12 bytes, one
// permutation puts the two 12s together, and the 24 bytes are stored as 16 and 8, so that nothing
// is written past the row.
__attribute__((target("avx2"))) void Avx2BgrxToBgr24(const uint32_t* in, uint8_t* out, int n) {
  const __m256i pack = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1,  //
                                        0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
  const __m256i join = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7);
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x));
    const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(p, pack), join);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 3 * x), _mm256_castsi256_si128(bytes));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 3 * x + 16), _mm256_extracti128_si256(bytes, 1));
  }
  PlainBgrxToBgr24(in + x, out + 3 * x, n - x);
}

__attribute__((target("avx2"))) void Avx2FillRow(uint32_t* out, uint32_t value, int n) {
  const __m256i eight = _mm256_set1_epi32(static_cast<int>(value));
  int x = 0;
  for (; x + 8 <= n; x += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), eight);
  PlainFillRow(out + x, value, n - x);
}

// The blend on 16-bit lanes. t * (255 - m) + s * m is at most 255 * 255 and fits 16 bits, and
// x div 255 is (x * 0x8081) >> 23 for every 16-bit x.
__attribute__((target("avx2"))) __m256i Avx2Blend(__m256i t, __m256i s, __m256i m) {
  const __m256i sum =
      _mm256_add_epi16(_mm256_mullo_epi16(t, _mm256_sub_epi16(_mm256_set1_epi16(255), m)), _mm256_mullo_epi16(s, m));
  return _mm256_srli_epi16(_mm256_mulhi_epu16(sum, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Eight pixels a step. A weight of 0 for the fourth byte (and for every byte of an unmasked pixel)
// gives t * 255 div 255 = t, so no pixel needs a test. Masks are mostly 0 round a figure and 255
// inside it: eight weights of 0 leave the target as it is, and eight of 255 take the source's
// colours exactly, so those steps skip the arithmetic.
__attribute__((target("avx2"))) void Avx2BlendRow(uint32_t* target, const uint32_t* source, const uint8_t* weights,
                                                 int n) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i toColourBytes = _mm256_setr_epi8(0, 0, 0, -1, 4, 4, 4, -1, 8, 8, 8, -1, 12, 12, 12, -1,  //
                                                 0, 0, 0, -1, 4, 4, 4, -1, 8, 8, 8, -1, 12, 12, 12, -1);
  const __m256i fourthByte = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    uint64_t eight;
    std::memcpy(&eight, weights + x, sizeof eight);
    if (eight == 0) continue;
    const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(target + x));
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x));
    if (eight == ~uint64_t{0}) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + x), _mm256_blendv_epi8(s, t, fourthByte));
      continue;
    }
    const __m128i w = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(weights + x));
    const __m256i m = _mm256_shuffle_epi8(_mm256_cvtepu8_epi32(w), toColourBytes);
    const __m256i low = Avx2Blend(_mm256_unpacklo_epi8(t, zero), _mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(m, zero));
    const __m256i high = Avx2Blend(_mm256_unpackhi_epi8(t, zero), _mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(m, zero));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + x), _mm256_packus_epi16(low, high));
  }
  PlainBlendRow(target + x, source + x, weights + x, n - x);
}

// v * 80 is at most 20400, so the same exact division as the blend serves. The fourth byte is
// multiplied by 255, which gives it back unchanged.
__attribute__((target("avx2"))) __m256i Avx2Shade(__m256i v) {
  const __m256i factors = _mm256_setr_epi16(80, 80, 80, 255, 80, 80, 80, 255, 80, 80, 80, 255, 80, 80, 80, 255);
  return _mm256_srli_epi16(_mm256_mulhi_epu16(_mm256_mullo_epi16(v, factors), _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

__attribute__((target("avx2"))) void Avx2ShadeRow(const uint32_t* in, uint32_t* out, int n) {
  const __m256i zero = _mm256_setzero_si256();
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x));
    const __m256i low = Avx2Shade(_mm256_unpacklo_epi8(p, zero)), high = Avx2Shade(_mm256_unpackhi_epi8(p, zero));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_packus_epi16(low, high));
  }
  PlainShadeRow(in + x, out + x, n - x);
}

// Thirty-two codes a step while they are all runs of one pixel (most of a dithered picture): their
// indices are the odd bytes, packed. Otherwise eight through the spreading shuffle, if they are all
// one or two long. A step stores as many bytes as it may make, so it runs only while that much
// room is left; the plain loop takes the rest, and stops where the plain kernel would.
__attribute__((target("avx2"))) int Avx2ExpandShortRuns8(const uint8_t* codes, size_t size, uint8_t* out, int room,
                                                        size_t* used) {
  const __m256i countBytes = _mm256_set1_epi16(0x00FF), one = _mm256_set1_epi16(1);
  const __m128i two = _mm_set1_epi16(2);
  size_t i = 0;
  int n = 0;
  for (;;) {
    if (i + 64 <= size && room - n >= 32) {
      const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(codes + i));
      const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(codes + i + 32));
      const __m256i ones = _mm256_and_si256(_mm256_cmpeq_epi16(_mm256_and_si256(low, countBytes), one),
                                            _mm256_cmpeq_epi16(_mm256_and_si256(high, countBytes), one));
      if (_mm256_movemask_epi8(ones) == -1) {
        const __m256i packed = _mm256_packus_epi16(_mm256_srli_epi16(low, 8), _mm256_srli_epi16(high, 8));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + n), _mm256_permute4x64_epi64(packed, 0b11011000));
        i += 64;
        n += 32;
        continue;
      }
    }
    if (i + 16 > size || room - n < 16) break;
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(codes + i));
    const __m128i counts = _mm_and_si128(v, _mm256_castsi256_si128(countBytes));
    const __m128i twos = _mm_cmpeq_epi16(counts, two);
    if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(counts, _mm256_castsi256_si128(one)), twos)) != 0xFFFF) break;
    const int pattern = _mm_movemask_epi8(_mm_packs_epi16(twos, twos)) & 0xFF;
    const __m128i spread = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Spreads.Shuffle[pattern].data()));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + n), _mm_shuffle_epi8(v, spread));
    i += 16;
    n += Spreads.Pixels[pattern];
  }
  size_t rest = 0;
  n += PlainExpandShortRuns8(codes + i, size - i, out + n, room - n, &rest);
  *used = i + rest;
  return n;
}

const PixelRowKernels Avx2Kernels{Avx2Bgr24ToBgrx, Avx2BgrxToBgr24, Avx2FillRow, Avx2BlendRow, Avx2ShadeRow,
                                  Avx2ExpandShortRuns8};

#endif

#ifdef __wasm_simd128__

// The web edition's kernels, four pixels a step in WebAssembly's 128-bit vectors (-msimd128).

// A step reads 16 bytes for its four pixels' 12, so the last two pixels or more go to the plain
// loop and nothing is read past the row.
void Simd128Bgr24ToBgrx(const uint8_t* in, uint32_t* out, int n) {
  const v128_t opaque = wasm_i32x4_splat(static_cast<int32_t>(OpaqueByte));
  int x = 0;
  for (; x + 6 <= n; x += 4) {
    const v128_t bytes = wasm_v128_load(in + 3 * x);
    const v128_t spread = wasm_i8x16_swizzle(bytes, wasm_i8x16_const(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1));
    wasm_v128_store(out + x, wasm_v128_or(spread, opaque));
  }
  PlainBgr24ToBgrx(in + 3 * x, out + x, n - x);
}

// A step packs four pixels into its first 12 bytes and stores all 16: the last four are the next
// step's to write, so the last two pixels or more go to the plain loop and nothing is written past
// the row.
void Simd128BgrxToBgr24(const uint32_t* in, uint8_t* out, int n) {
  int x = 0;
  for (; x + 6 <= n; x += 4) {
    const v128_t p = wasm_v128_load(in + x);
    wasm_v128_store(out + 3 * x, wasm_i8x16_swizzle(p, wasm_i8x16_const(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1)));
  }
  PlainBgrxToBgr24(in + x, out + 3 * x, n - x);
}

void Simd128FillRow(uint32_t* out, uint32_t value, int n) {
  const v128_t four = wasm_i32x4_splat(static_cast<int32_t>(value));
  int x = 0;
  for (; x + 4 <= n; x += 4) wasm_v128_store(out + x, four);
  PlainFillRow(out + x, value, n - x);
}

// x div 255 for every x up to 255 * 255, on 16-bit lanes: (x + 1 + (x >> 8)) >> 8.
v128_t Simd128Div255(v128_t x) {
  return wasm_u16x8_shr(wasm_i16x8_add(wasm_i16x8_add(x, wasm_i16x8_splat(1)), wasm_u16x8_shr(x, 8)), 8);
}

v128_t Simd128Blend(v128_t t, v128_t s, v128_t m) {
  return Simd128Div255(wasm_i16x8_add(wasm_i16x8_mul(t, wasm_i16x8_sub(wasm_i16x8_splat(255), m)), wasm_i16x8_mul(s, m)));
}

// As the AVX2 blend: a weight of 0 for the fourth byte keeps it, and four weights of 0 or of 255
// skip the arithmetic.
void Simd128BlendRow(uint32_t* target, const uint32_t* source, const uint8_t* weights, int n) {
  const v128_t fourthByte = wasm_i32x4_splat(static_cast<int32_t>(0xFF000000u));
  int x = 0;
  for (; x + 4 <= n; x += 4) {
    uint32_t four;
    std::memcpy(&four, weights + x, sizeof four);
    if (four == 0) continue;
    const v128_t t = wasm_v128_load(target + x);
    const v128_t s = wasm_v128_load(source + x);
    if (four == ~uint32_t{0}) {
      wasm_v128_store(target + x, wasm_v128_bitselect(t, s, fourthByte));
      continue;
    }
    const v128_t m = wasm_i8x16_swizzle(wasm_v128_load32_zero(weights + x),
                                        wasm_i8x16_const(0, 0, 0, -1, 1, 1, 1, -1, 2, 2, 2, -1, 3, 3, 3, -1));
    const v128_t low = Simd128Blend(wasm_u16x8_extend_low_u8x16(t), wasm_u16x8_extend_low_u8x16(s), wasm_u16x8_extend_low_u8x16(m));
    const v128_t high = Simd128Blend(wasm_u16x8_extend_high_u8x16(t), wasm_u16x8_extend_high_u8x16(s), wasm_u16x8_extend_high_u8x16(m));
    wasm_v128_store(target + x, wasm_u8x16_narrow_i16x8(low, high));
  }
  PlainBlendRow(target + x, source + x, weights + x, n - x);
}

// The fourth byte is multiplied by 255, which the division gives back unchanged.
v128_t Simd128Shade(v128_t v) {
  return Simd128Div255(wasm_i16x8_mul(v, wasm_i16x8_const(80, 80, 80, 255, 80, 80, 80, 255)));
}

void Simd128ShadeRow(const uint32_t* in, uint32_t* out, int n) {
  int x = 0;
  for (; x + 4 <= n; x += 4) {
    const v128_t p = wasm_v128_load(in + x);
    wasm_v128_store(out + x, wasm_u8x16_narrow_i16x8(Simd128Shade(wasm_u16x8_extend_low_u8x16(p)),
                                                     Simd128Shade(wasm_u16x8_extend_high_u8x16(p))));
  }
  PlainShadeRow(in + x, out + x, n - x);
}

// Eight codes a step through the spreading shuffle, while they are all one or two long and 16
// pixels of room are left; the plain loop takes the rest.
int Simd128ExpandShortRuns8(const uint8_t* codes, size_t size, uint8_t* out, int room, size_t* used) {
  size_t i = 0;
  int n = 0;
  while (i + 16 <= size && room - n >= 16) {
    const v128_t v = wasm_v128_load(codes + i);
    const v128_t counts = wasm_v128_and(v, wasm_i16x8_splat(0xFF));
    const v128_t twos = wasm_i16x8_eq(counts, wasm_i16x8_splat(2));
    if (!wasm_i16x8_all_true(wasm_v128_or(wasm_i16x8_eq(counts, wasm_i16x8_splat(1)), twos))) break;
    const uint32_t pattern = wasm_i16x8_bitmask(twos);
    wasm_v128_store(out + n, wasm_i8x16_swizzle(v, wasm_v128_load(Spreads.Shuffle[pattern].data())));
    i += 16;
    n += Spreads.Pixels[pattern];
  }
  size_t rest = 0;
  n += PlainExpandShortRuns8(codes + i, size - i, out + n, room - n, &rest);
  *used = i + rest;
  return n;
}

const PixelRowKernels Simd128Kernels{Simd128Bgr24ToBgrx, Simd128BgrxToBgr24, Simd128FillRow, Simd128BlendRow,
                                     Simd128ShadeRow, Simd128ExpandShortRuns8};

#endif

const PixelRowKernels PlainKernels{PlainBgr24ToBgrx, PlainBgrxToBgr24, PlainFillRow, PlainBlendRow, PlainShadeRow,
                                   PlainExpandShortRuns8};

}  // namespace

const PixelRowKernels& PlainPixelRows() { return PlainKernels; }

const PixelRowKernels* VectorPixelRows() {
#if defined(TESS_HAVE_AVX2_KERNELS)
  static const bool runs = __builtin_cpu_supports("avx2");
  return runs ? &Avx2Kernels : nullptr;
#elif defined(__wasm_simd128__)
  return &Simd128Kernels;
#else
  return nullptr;
#endif
}

const PixelRowKernels& PixelRows() {
  static const PixelRowKernels& chosen = VectorPixelRows() ? *VectorPixelRows() : PlainPixelRows();
  return chosen;
}

}  // namespace tess
