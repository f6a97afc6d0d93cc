/*
 * The buffer starts as ScriptOffset zero bytes, and Place copies pictures into it in any order.
 * Finish checks that every row was placed, then appends the script, which therefore begins exactly
 * at ScriptOffset.
 */
#include "ArchiveAssembly.h"

#include <algorithm>

#include "PackError.h"
#include "gfx/ArchiveTables.h"

namespace tess {

namespace {

// The row must be an element of PackTable itself: the address of a copy gives no valid index.
size_t RowIndex(const PackRow& row) { return static_cast<size_t>(&row - PackTable.data()); }

}  // namespace

ArchiveAssembly::ArchiveAssembly() : bytes_(ScriptOffset, 0) {}

void ArchiveAssembly::Place(const PackRow& row, const std::vector<uint8_t>& bmp) {
  const int64_t slot = SlotSize(row);
  if (static_cast<int64_t>(bmp.size()) > slot)
    throw PackError(SlotName(row) + " takes " + std::to_string(bmp.size()) + " bytes but its slot holds only " +
                    std::to_string(slot));
  std::copy(bmp.begin(), bmp.end(), bytes_.begin() + SlotOffset(row));
  placed_[RowIndex(row)] = true;
}

std::vector<uint8_t> ArchiveAssembly::Finish(std::string_view script) && {
  for (const PackRow& row : PackTable)
    if (!placed_[RowIndex(row)]) throw PackError(SlotName(row) + " was never made");
  bytes_.insert(bytes_.end(), script.begin(), script.end());
  return std::move(bytes_);
}

}  // namespace tess
