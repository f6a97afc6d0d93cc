/*
 * Prints a table of the archive's slots, images first and then CGs, followed by a line about the
 * script, and returns the number of failures. Each slot is decoded on its own, and a BitmapError
 * becomes the status of its row, so one bad picture does not stop the listing.
 */
#include "ArchiveListing.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "gfx/ArchiveTables.h"
#include "platform/Bmp.h"
#include "platform/BmpHeaders.h"
#include "platform/Errors.h"
#include "platform/StringList.h"

namespace tess {

namespace {

const char* CompressionName(BmpCompression c) {
  switch (c) {
    case BmpCompression::Rgb: return "BI_RGB";
    case BmpCompression::Rle8: return "BI_RLE8";
    case BmpCompression::Rle4: return "BI_RLE4";
    case BmpCompression::BitFields: return "BI_BITFIELDS";
    case BmpCompression::AlphaBitFields: return "BI_ALPHABITFIELDS";
  }
  return "unknown";
}

// A result longer than 159 characters is cut to fit the buffer.
template <typename... Args>
std::string Printf(const char* format, Args... args) {
  char line[160];
  std::snprintf(line, sizeof line, format, args...);
  return line;
}

// One line for the slot; false when it does not hold a picture that fits.
bool InspectSlot(std::span<const uint8_t> archive, const char* kind, int number, int64_t offset, int64_t size,
                 std::ostream& out) {
  out << Printf("%-5s %2d  %8lld  %7lld  ", kind, number, static_cast<long long>(offset), static_cast<long long>(size));
  // The part of the slot the archive really has: for offset 1000 and size 500, an archive of 1200
  // bytes gives 200, and one of 900 gives 0 instead of -100. The start is capped as well, since
  // subspan must not begin past the end.
  const int64_t available = std::clamp<int64_t>(static_cast<int64_t>(archive.size()) - offset, 0, size);
  const std::span<const uint8_t> slot = archive.subspan(std::min<size_t>(offset, archive.size()), available);
  try {
    // Thrown to the handler below, which finishes the row already begun.
    if (available < size)
      throw BitmapError("the archive ends " + std::to_string(size - available) + " bytes before the slot does");
    const Picture picture = DecodeBmp(slot);
    const uint32_t fileSize = ReadBmpHeaders(slot).File.FileSize;
    // The size the header states is checked apart from decoding, which sees only the slot's bytes.
    if (fileSize > size)
      throw BitmapError("its header says " + std::to_string(fileSize) + " bytes, more than the slot");
    const std::string dimensions = std::to_string(picture.Width()) + "x" + std::to_string(picture.Height());
    out << Printf("%7u  %9s  %4d  %-12s  OK\n", fileSize, dimensions.c_str(), picture.BitDepth,
                  CompressionName(picture.Compression));
    return true;
  } catch (const BitmapError& e) {
    out << "FAILED: " << e.what() << "\n";
    return false;
  }
}

}  // namespace

int InspectArchive(std::span<const uint8_t> archive, std::ostream& out) {
  out << Printf("%-5s %2s  %8s  %7s  %7s  %9s  %4s  %-12s  %s\n", "#slot", "id", "offset", "size", "file", "picture",
                "bits", "compression", "status");
  int failures = 0;
  for (int id = 0; id < ImageCount; ++id)
    failures += !InspectSlot(archive, "image", id, ImageOffsets[id], ImageSlotSize(id), out);
  // CG numbers start at 1 and image ids at 0, hence the different loop bounds.
  for (int n = 1; n <= CgCount; ++n) failures += !InspectSlot(archive, "cg", n, CgOffsets[n], CgSlotSize(n), out);
  // This must come before the subtraction below, which is unsigned and would wrap for a shorter
  // archive. An archive that ends exactly at the offset passes with an empty script.
  if (archive.size() < static_cast<size_t>(ScriptOffset)) {
    out << "script FAILED: the archive ends before the script offset " << ScriptOffset << "\n";
    return failures + 1;
  }
  const std::string_view script(reinterpret_cast<const char*>(archive.data()) + ScriptOffset,
                                archive.size() - ScriptOffset);
  StringList lines;
  lines.LoadFromCp932(script);
  out << Printf("script  offset %d  bytes %zu  lines %d\n", ScriptOffset, script.size(), lines.Count());
  return failures;
}

}  // namespace tess
