#pragma once
// Where the player's saved pictures go when the game folder takes no files: a Tesserine folder
// in the desktop's pictures folder ($XDG_PICTURES_DIR, ~/Pictures by default).
#include <string>

namespace tess {

std::string DefaultPicturesFolder();

}  // namespace tess
