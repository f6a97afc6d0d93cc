#pragma once
// Where everything lives in the archive "data\kelbo_t.red". The archive has no directory of its
// own: these tables are compiled into the game and into the packer that builds the archive.
#include <array>
#include <cstdint>
#include <string_view>

namespace tess {

inline constexpr std::string_view ArchiveFile = "data\\kelbo_t.red";

inline constexpr int ImageCount = 37;  // ImageId 0..36
inline constexpr int CgCount = 5;      // CG numbers and CgTable positions 1..5

inline constexpr std::array<int32_t, ImageCount> ImageOffsets = {
    0,        63054,    1503108,  1560762,  1571304,  1595550,  3035604,  3242082,  4682136,  4753742,
    6193796,  6263370,  7703424,  9143478,  10583532, 10715586, 10847640, 10979694, 11111748, 11243802,
    11375856, 11420934, 11466012, 11511090, 11556168, 11601246, 11646324, 12036138, 12425952, 12827286,
    12958924, 13090562, 13226040, 13235418, 13244796, 13251730, 13258664};

// Indexed by CG number 1..5; entry 0 is not a picture.
inline constexpr std::array<int32_t, CgCount + 1> CgOffsets = {0, 14180318, 15620372, 17060426, 18500480, 19940534};

// The script runs from here to the end of the file.
inline constexpr int32_t ScriptOffset = 21380588;

struct CgEntry {
  int32_t Number;     // CG number of the picture shown (index into CgOffsets)
  int32_t Alternate;  // CG number left on screen when the show ends; 0 = the entry's own picture
  int32_t StepX;      // pixels per scroll tick; negative starts at the right edge
  int32_t StepY;      // pixels per scroll tick; negative starts at the bottom
  std::string_view ScriptName;  // how the script's CG step names it (compared exactly)
};

// Indexed by CG position 1..5; entry 0 is not a CG.
inline constexpr std::array<CgEntry, CgCount + 1> CgTable = {{
    {0, 0, 0, 0, ""},
    {1, 0, 0, 0, "mei02t.bmp"},
    {2, 0, 0, 0, "od02t.bmp"},
    {3, 0, 0, 0, "beb03t.bmp"},
    {4, 0, 0, 0, "s02t.bmp"},
    {5, 0, 0, 0, "sm01t.bmp"},
}};

// Position 1..5 of the first entry of `table` whose Number equals value; 0 if none.
constexpr int FindCgByNumber(const std::array<CgEntry, CgCount + 1>& table, int value) {
  for (int p = 1; p <= CgCount; ++p)
    if (table[p].Number == value) return p;
  return 0;
}

// Bytes available to picture `id` (to the next offset; for the last, to CG 1).
constexpr int32_t ImageSlotSize(int id) {
  return (id + 1 < ImageCount ? ImageOffsets[id + 1] : CgOffsets[1]) - ImageOffsets[id];
}
// Bytes available to CG number n (to the next CG; for the last, to the script).
constexpr int32_t CgSlotSize(int n) { return (n < CgCount ? CgOffsets[n + 1] : ScriptOffset) - CgOffsets[n]; }

static_assert(ImageSlotSize(36) == 921654);
static_assert(CgSlotSize(5) == 1440054);

}  // namespace tess
