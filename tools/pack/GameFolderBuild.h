#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tess {

// Builds the game folder from the assets folder: data/kelbo_t.red, data/wav/*.wav, readme.txt
// and icon.png. Everything is made in memory first and only then written, each file through a
// temporary beside it, so a failed pack leaves the previous files as they were. Throws
// PackError (or the game's own errors) with a message naming what to fix; warnings about art
// that will look wrong go to `warnings`.
void BuildGameFolder(const std::filesystem::path& assets, const std::filesystem::path& game,
                     std::vector<std::string>& warnings);

}  // namespace tess
