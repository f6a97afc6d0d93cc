// How the quantiser works
//
// Median cut over the picture's colour histogram. Every distinct colour is one entry with its
// pixel count. The entries start in one box; the box with the largest squared error (pixel
// count times spread, summed over red, green and blue) is split along its widest channel at the
// pixel-weighted median, until there are as many boxes as colours allowed or no box can be split.
// Each box's palette colour is the pixel-weighted mean of its entries, and every distinct colour
// is then mapped to its nearest palette colour (which may be another box's). Everything is
// ordered by colour value first, so the same picture always gives the same palette.
#include "Quantiser.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

namespace tess {

namespace {

struct Entry {
  Rgb Colour;
  uint32_t Count;
};

int ChannelOf(Rgb c, int channel) { return (c >> (16 - 8 * channel)) & 0xFF; }

// A run of entries [begin, end) with its spread, measured once when the box is made.
struct Box {
  size_t Begin, End;
  double Error = 0;
  int WidestChannel = 0;
};

Box MeasureBox(const std::vector<Entry>& entries, size_t begin, size_t end) {
  Box box{begin, end};
  double total = 0;
  std::array<double, 3> sum{}, sumSquares{};
  std::array<int, 3> low{255, 255, 255}, high{0, 0, 0};
  for (size_t i = begin; i < end; ++i) {
    total += entries[i].Count;
    for (int c = 0; c < 3; ++c) {
      const int v = ChannelOf(entries[i].Colour, c);
      sum[c] += double(v) * entries[i].Count;
      sumSquares[c] += double(v) * v * entries[i].Count;
      low[c] = std::min(low[c], v);
      high[c] = std::max(high[c], v);
    }
  }
  double widest = -1;
  for (int c = 0; c < 3; ++c) {
    const double error = sumSquares[c] - sum[c] * sum[c] / total;
    box.Error += error;
    if (high[c] - low[c] > widest) {
      widest = high[c] - low[c];
      box.WidestChannel = c;
    }
  }
  if (end - begin < 2) box.Error = 0;
  return box;
}

// Sorts the box's entries along its widest channel and returns where the weighted median cuts.
size_t SplitPoint(std::vector<Entry>& entries, const Box& box) {
  const int c = box.WidestChannel;
  std::sort(entries.begin() + box.Begin, entries.begin() + box.End, [c](const Entry& a, const Entry& b) {
    const int va = ChannelOf(a.Colour, c), vb = ChannelOf(b.Colour, c);
    return va != vb ? va < vb : a.Colour < b.Colour;
  });
  uint64_t total = 0;
  for (size_t i = box.Begin; i < box.End; ++i) total += entries[i].Count;
  uint64_t running = 0;
  size_t cut = box.Begin;
  while (cut < box.End - 1 && 2 * (running + entries[cut].Count) <= total) running += entries[cut++].Count;
  return std::max(cut, box.Begin + 1);
}

Rgb MeanColour(const std::vector<Entry>& entries, const Box& box) {
  std::array<double, 3> sum{};
  double total = 0;
  for (size_t i = box.Begin; i < box.End; ++i) {
    total += entries[i].Count;
    for (int c = 0; c < 3; ++c) sum[c] += double(ChannelOf(entries[i].Colour, c)) * entries[i].Count;
  }
  Rgb out = 0;
  for (int c = 0; c < 3; ++c) out |= Rgb(sum[c] / total + 0.5) << (16 - 8 * c);
  return out;
}

uint8_t NearestIndex(const std::vector<Rgb>& palette, Rgb colour) {
  int best = 0, bestDistance = 1 << 30;
  for (size_t i = 0; i < palette.size(); ++i) {
    int distance = 0;
    for (int c = 0; c < 3; ++c) {
      const int d = ChannelOf(palette[i], c) - ChannelOf(colour, c);
      distance += d * d;
    }
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  return static_cast<uint8_t>(best);
}

std::vector<Entry> Histogram(const Bitmap& image) {
  std::unordered_map<Rgb, uint32_t> counts;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) ++counts[RgbOf(image.Row(y)[x])];
  std::vector<Entry> entries;
  entries.reserve(counts.size());
  for (const auto& [colour, count] : counts) entries.push_back({colour, count});
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Colour < b.Colour; });
  return entries;
}

std::vector<Rgb> MedianCutPalette(std::vector<Entry> entries, int maxColours) {
  std::vector<Box> boxes{MeasureBox(entries, 0, entries.size())};
  while (static_cast<int>(boxes.size()) < maxColours) {
    const auto worst = std::max_element(boxes.begin(), boxes.end(),
                                        [](const Box& a, const Box& b) { return a.Error < b.Error; });
    if (worst->Error <= 0) break;
    const Box box = *worst;
    const size_t cut = SplitPoint(entries, box);
    *worst = MeasureBox(entries, box.Begin, cut);
    boxes.push_back(MeasureBox(entries, cut, box.End));
  }
  std::vector<Rgb> palette;
  for (const Box& box : boxes) palette.push_back(MeanColour(entries, box));
  return palette;
}

}  // namespace

IndexedPicture QuantiseMedianCut(const Bitmap& image, int maxColours) {
  if (maxColours < 2 || maxColours > 256) throw std::invalid_argument("a palette holds 2 to 256 colours");
  const std::vector<Entry> entries = Histogram(image);
  IndexedPicture out{image.Width(), image.Height(), {}, {}};
  if (static_cast<int>(entries.size()) <= maxColours) {
    for (const Entry& e : entries) out.Palette.push_back(e.Colour);
  } else {
    out.Palette = MedianCutPalette(entries, maxColours);
  }
  std::unordered_map<Rgb, uint8_t> indexOf;
  for (const Entry& e : entries) indexOf[e.Colour] = NearestIndex(out.Palette, e.Colour);
  out.Indices.reserve(static_cast<size_t>(image.Width()) * image.Height());
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) out.Indices.push_back(indexOf[RgbOf(image.Row(y)[x])]);
  return out;
}

}  // namespace tess
