// The game's BMP decoder beside Qt's on the same bytes in memory, and beside the floor: a plain
// copy of as many bytes as the decode writes (four a pixel for the colours, the index rows for
// the stored rows), into memory that is already there. The kinds are those a full-screen picture
// can be stored as: 24 bits, 8 bits with a palette, RLE8, and RLE8 of a dithered picture, whose
// runs are short (most codes are literals of a few pixels or runs of one or two). The 24-bit
// picture is the title background from the archive (run in the game folder); the others are made
// from it with a 3-3-2 palette.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <cstring>
#include <vector>

#include "gfx/ArchiveTables.h"
#include "pack/BmpWriters.h"
#include "platform/Bmp.h"
#include "platform/FileStream.h"
#include "support/Rle8.h"

namespace tess {
namespace {

enum class Stored { Rgb24, Indexed8, Rle8, DitheredRle8 };

std::vector<uint8_t> TitlePictureBytes() {
  FileStream archive("data/kelbo_t.red");
  archive.Seek(ImageOffsets[5]);
  std::vector<uint8_t> bytes(ImageSlotSize(5));
  archive.Read(bytes.data(), bytes.size());
  return bytes;
}

// Each pixel to its nearest 3-3-2 colour; `dithered` spreads the error with a 4 x 4 ordered
// pattern first, as a picture reduced to 256 colours usually is.
IndexedPicture ThreeThreeTwo(const Bitmap& image, bool dithered) {
  static constexpr int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  IndexedPicture picture{image.Width(), image.Height(), {}, {}};
  for (int i = 0; i < 256; ++i)
    picture.Palette.push_back(static_cast<Rgb>((i >> 5) * 255 / 7 << 16 | ((i >> 2) & 7) * 255 / 7 << 8 | (i & 3) * 85));
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      const uint32_t p = image.Row(y)[x];
      const int offset = dithered ? Bayer[y % 4][x % 4] * 2 - 15 : 0;  // -15 .. 15
      const auto level = [offset](uint32_t c, int shift) {
        return static_cast<uint32_t>(std::clamp(static_cast<int>(c) + offset * 2, 0, 255)) >> shift;
      };
      picture.Indices.push_back(static_cast<uint8_t>(level(RedOf(p), 5) << 5 | level(GreenOf(p), 5) << 2 | level(BlueOf(p), 6)));
    }
  return picture;
}

std::vector<uint8_t> PictureBytes(Stored kind) {
  std::vector<uint8_t> rgb24 = TitlePictureBytes();
  if (kind == Stored::Rgb24) return rgb24;
  const IndexedPicture indexed = ThreeThreeTwo(DecodeBmp(rgb24).Image, kind == Stored::DitheredRle8);
  if (kind == Stored::Indexed8) return EncodeBmp8(indexed);
  return test::EncodeRle8(indexed.Width, indexed.Height, indexed.Palette, indexed.Indices);
}

// `parts` says what the decode makes: the four-byte pixels the game draws, or the stored rows (an
// 8-bit picture's indices, as masks are read), which is what Qt keeps of an 8-bit picture.
void DecodeWithTheGamesCodec(benchmark::State& state, Stored kind, PictureParts parts) {
  const auto bytes = PictureBytes(kind);
  for (auto _ : state) benchmark::DoNotOptimize(DecodeBmp(bytes, parts));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// Qt keeps an 8-bit picture as its indices; the game draws four bytes a pixel, so `toRgb32` also
// converts Qt's picture to what the game could draw.
void DecodeWithQt(benchmark::State& state, Stored kind, bool toRgb32) {
  const auto bytes = PictureBytes(kind);
  for (auto _ : state) {
    QImage image;
    image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
    if (toRgb32) image = image.convertToFormat(QImage::Format_RGB32);
    benchmark::DoNotOptimize(image);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// The floor: as many bytes as the game's decode of `kind` into `parts` writes, copied once.
void CopyOfTheDecodedSize(benchmark::State& state, Stored kind, PictureParts parts) {
  const Picture decoded = DecodeBmp(PictureBytes(kind), parts);
  const size_t size = parts == PictureParts::Colours ? static_cast<size_t>(decoded.Image.Width()) * decoded.Image.Height() * 4
                                                     : decoded.StoredRows.size();
  const std::vector<uint8_t> from(size, 0x5A);
  std::vector<uint8_t> to(size);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), size);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

// Each decode, then the floor for what it writes.
BENCHMARK_CAPTURE(DecodeWithTheGamesCodec, Rgb24, Stored::Rgb24, PictureParts::Colours)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DecodeWithQt, Rgb24, Stored::Rgb24, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CopyOfTheDecodedSize, Rgb24, Stored::Rgb24, PictureParts::Colours)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DecodeWithTheGamesCodec, Indexed8, Stored::Indexed8, PictureParts::StoredRows)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DecodeWithQt, Indexed8, Stored::Indexed8, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CopyOfTheDecodedSize, Indexed8, Stored::Indexed8, PictureParts::StoredRows)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DecodeWithTheGamesCodec, Indexed8ToRgb32, Stored::Indexed8, PictureParts::Colours)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DecodeWithQt, Indexed8ToRgb32, Stored::Indexed8, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CopyOfTheDecodedSize, Indexed8ToRgb32, Stored::Indexed8, PictureParts::Colours)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DecodeWithTheGamesCodec, Rle8, Stored::Rle8, PictureParts::StoredRows)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DecodeWithQt, Rle8, Stored::Rle8, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CopyOfTheDecodedSize, Rle8, Stored::Rle8, PictureParts::StoredRows)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DecodeWithTheGamesCodec, Rle8ToRgb32, Stored::Rle8, PictureParts::Colours)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DecodeWithQt, Rle8ToRgb32, Stored::Rle8, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CopyOfTheDecodedSize, Rle8ToRgb32, Stored::Rle8, PictureParts::Colours)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DecodeWithTheGamesCodec, DitheredRle8, Stored::DitheredRle8, PictureParts::StoredRows)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DecodeWithQt, DitheredRle8, Stored::DitheredRle8, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CopyOfTheDecodedSize, DitheredRle8, Stored::DitheredRle8, PictureParts::StoredRows)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DecodeWithTheGamesCodec, DitheredRle8ToRgb32, Stored::DitheredRle8, PictureParts::Colours)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CopyOfTheDecodedSize, DitheredRle8ToRgb32, Stored::DitheredRle8, PictureParts::Colours)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tess
