/*
 * Checks a packed archive in two independent parts, pictures and script. For the pictures, each
 * row of PackTable is cut out of the archive, decoded and held against the table's size and depth;
 * once all are decoded, masks are compared with the pictures they cover. For the script, the text
 * from ScriptOffset to the end of the archive is loaded and compared with the source, line by
 * line. Problems are collected in a LintReport, so one bad slot does not stop the checks of the
 * others.
 */
#include "lint/ArchiveChecks.h"

#include <algorithm>
#include <optional>
#include <string>

#include "gfx/ArchiveTables.h"
#include "pack/PackTable.h"
#include "platform/Bmp.h"
#include "platform/BmpHeaders.h"
#include "platform/Cp932.h"
#include "platform/Errors.h"
#include "platform/StringList.h"

namespace tess {

namespace {

constexpr int64_t BitFieldMaskBytes = 12;

// BMP rows are padded to whole groups of 32 bits: 3 pixels of 24 bits are 72 bits, which take 3
// groups or 12 bytes. Widening first keeps the product from overflowing an int.
int64_t RowBytes(int width, int depth) { return (int64_t{width} * depth + 31) / 32 * 4; }

// The uncompressed BMP of a picture at a depth: headers, colour table or masks, rows.
int64_t BmpSize(int width, int height, int depth) {
  // Up to 8 bits the table has four bytes for each possible index, 1024 at depth 8; 16 bits needs
  // three 4-byte masks, and 24 and 32 need nothing.
  const int64_t table = depth <= 8 ? 4 * (int64_t{1} << depth) : depth == 16 ? BitFieldMaskBytes : 0;
  return int64_t{BmpFileHeaderSize} + BmpInfoHeaderSize + table + RowBytes(width, depth) * height;
}

// The depth whose BMP of the table's size fills the slot exactly; nothing when none does.
std::optional<int> DepthFillingSlot(const PackRow& row) {
  // The order decides when two depths give the same size: a picture 1 pixel wide has 4-byte rows
  // at both 24 and 32 bits, and 24 is chosen.
  for (const int depth : {24, 16, 8, 32, 4, 1})
    if (BmpSize(row.Width, row.Height, depth) == SlotSize(row)) return depth;
  return std::nullopt;
}

std::string Size(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

// The slot's picture, or nothing (and an error) when the slot holds none that fits.
std::optional<Picture> SlotPicture(std::span<const uint8_t> archive, const PackRow& row, LintReport& report) {
  const std::string name = SlotName(row);
  const int64_t offset = SlotOffset(row), size = SlotSize(row);
  // This must come before subspan, whose behaviour is undefined for a range beyond the archive. A
  // slot that ends exactly at the archive's end passes.
  if (static_cast<int64_t>(archive.size()) < offset + size) {
    report.Error(0, name + ": the archive ends before the slot does");
    return std::nullopt;
  }
  const std::span<const uint8_t> slot = archive.subspan(offset, size);
  if (slot.size() < 6 || slot[0] != 'B' || slot[1] != 'M') {
    report.Error(0, name + ": the slot does not start with a BMP");
    return std::nullopt;
  }
  try {
    // Only a BMP larger than its slot is refused here; a smaller one leaves unused bytes behind it
    // and goes on to the decoder.
    if (const uint32_t declared = ReadBmpHeaders(slot).File.FileSize; declared > size) {
      report.Error(0, name + ": its BMP says " + std::to_string(declared) + " bytes, more than the slot's " +
                          std::to_string(size));
      return std::nullopt;
    }
    // The decoder is given the slot alone, so a picture cannot draw on the bytes of the next slot.
    return DecodeBmp(slot);
  } catch (const BitmapError& e) {
    report.Error(0, name + ": " + e.what());
    return std::nullopt;
  }
}

void CheckSlot(const PackRow& row, const Picture& picture, LintReport& report) {
  const std::string name = SlotName(row);
  if (picture.Width() != row.Width || picture.Height() != row.Height)
    report.Error(0, name + " is " + Size(picture.Width(), picture.Height()) + ", the table wants " +
                        Size(row.Width, row.Height));
  const bool mask = row.How == Recipe::CoverageMask;
  // A mask must have 8 bits whatever its slot's size. For other rows the depth comes from the
  // slot, and the check is skipped when no depth fills it exactly.
  if (const auto depth = mask ? std::optional<int>(8) : DepthFillingSlot(row); depth && picture.BitDepth != *depth)
    report.Error(0, name + " has " + std::to_string(picture.BitDepth) + " bits a pixel, the slot wants " +
                        std::to_string(*depth));
}

// A mask is the coverage of the picture drawn from the same art, so the two are the same size.
void CheckMask(const PackRow& mask, const Picture& maskPicture, const std::vector<std::optional<Picture>>& pictures,
               LintReport& report) {
  for (size_t i = 0; i < PackTable.size(); ++i) {
    const PackRow& row = PackTable[i];
    // Mask and picture belong together when their rows name the same File. A picture that failed
    // to decode is passed over, as SlotPicture has already reported it.
    if (row.How != Recipe::MaskedPicture || row.File != mask.File || !pictures[i]) continue;
    if (pictures[i]->Width() != maskPicture.Width() || pictures[i]->Height() != maskPicture.Height())
      report.Error(0, SlotName(mask) + " is " + Size(maskPicture.Width(), maskPicture.Height()) +
                          ", not the size of its picture, " + SlotName(row) + ", " +
                          Size(pictures[i]->Width(), pictures[i]->Height()));
  }
}

// What the game reads of a source line once packed: code page 932 stores a few characters under
// another's code. A line it cannot hold at all is reported by the script's checks.
std::string AsPacked(const std::string& line) {
  try {
    return Cp932ToUtf8(Utf8ToCp932(line));
  } catch (const ConvertError&) {
    return line;
  }
}

}  // namespace

void CheckArchivePictures(std::span<const uint8_t> archive, LintReport& pictures) {
  std::vector<std::optional<Picture>> decoded;
  for (const PackRow& row : PackTable) {
    // A failed slot is still added, as an empty entry, so that index i means the same row in
    // decoded and in PackTable.
    decoded.push_back(SlotPicture(archive, row, pictures));
    if (decoded.back()) CheckSlot(row, *decoded.back(), pictures);
  }
  // Masks wait for this second pass because a mask's picture may stand after it in the table.
  for (size_t i = 0; i < PackTable.size(); ++i)
    if (PackTable[i].How == Recipe::CoverageMask && decoded[i]) CheckMask(PackTable[i], *decoded[i], decoded, pictures);
}

StringList ArchiveScript(std::span<const uint8_t> archive) {
  StringList lines;
  // An archive that ends at or before ScriptOffset gives an empty list; the test also keeps the
  // subtraction below from wrapping round.
  if (archive.size() > static_cast<size_t>(ScriptOffset))
    lines.LoadFromCp932(std::string_view(reinterpret_cast<const char*>(archive.data()) + ScriptOffset,
                                         archive.size() - ScriptOffset));
  return lines;
}

void CheckArchiveScript(std::span<const uint8_t> archive, const StringList& source, LintReport& script) {
  const StringList packed = ArchiveScript(archive);
  const int32_t common = std::min(packed.Count(), source.Count());
  for (int32_t i = 0; i < common; ++i) {
    if (packed.Get(i) == AsPacked(source.Get(i))) continue;
    script.Error(i, "the archive's script has \"" + packed.Get(i) + "\" here: pack the archive again");
    // One missing or added line shifts all that follow, so only the first difference is reported.
    return;
  }
  if (packed.Count() != source.Count())
    script.Error(std::max(common - 1, 0), "the archive's script has " + std::to_string(packed.Count()) +
                                              " lines, the source " + std::to_string(source.Count()) +
                                              ": pack the archive again");
}

bool LooksLikeArchive(std::span<const uint8_t> file) {
  // The size is tested before the first bytes are read. A file that ends exactly at ScriptOffset
  // passes, though ArchiveScript then finds no lines in it.
  return file.size() >= static_cast<size_t>(ScriptOffset) && file[0] == 'B' && file[1] == 'M';
}

}  // namespace tess
