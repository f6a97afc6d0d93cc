#pragma once
#include <stdexcept>

namespace tess {

// Anything that stops the packer: a missing or unusable asset, or a picture that does not fit
// its slot. The message names the file or slot so the artist or writer knows what to change.
struct PackError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace tess
