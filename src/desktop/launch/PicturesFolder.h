#pragma once
// Where the player's saved pictures go when they are not saved beside the game: a Tesserine folder
// in the desktop's pictures folder. That is XDG_PICTURES_DIR from the environment, else the one
// the user's user-dirs.dirs names, else ~/Pictures. It must lie in the home of the user who runs
// the game, so that a damaged or missing setting never sends a file to the root of the disk or
// into another user's folders.
#include <string>

namespace tess {

// The folder, an absolute path (made on saving when it is missing). Throws FileOpenError with a
// message for the player when no pictures folder fits: no home, a setting that is not an
// absolute path, or one that leads out of the home.
std::string DefaultPicturesFolder();

}  // namespace tess
