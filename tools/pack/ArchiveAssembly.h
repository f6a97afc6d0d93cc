#pragma once
// Laying the archive out: a picture at every slot's offset, zeros after it up to the next slot,
// and the script from the script offset to the end.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "PackTable.h"

namespace tess {

class ArchiveAssembly {
 public:
  ArchiveAssembly();

  // Throws PackError naming the slot when the picture is larger than its slot.
  void Place(const PackRow& row, const std::vector<uint8_t>& bmp);
  // The whole archive; throws PackError naming the first slot that was never placed.
  std::vector<uint8_t> Finish(std::string_view script) &&;

 private:
  std::vector<uint8_t> bytes_;
  std::array<bool, SlotCount> placed_{};
};

}  // namespace tess
