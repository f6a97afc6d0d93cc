#pragma once
// One play of a script, the same for both sims once each has read its command line, entered the
// game folder and chosen how it draws text and writes pictures: the game is created on a virtual
// clock, the script runs, and the profile is written.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "sim/SimHost.h"
#include "sim/SimRunner.h"

namespace tess {

struct SimFrontEnd {
  SimHost::TextDrawer DrawText;
  SimRunner::PictureWriter WritePicture;
  // Called with every text the game can draw once the game has been created; may be empty.
  std::function<void(const std::vector<std::string>&)> PrepareTexts;
};

struct SimSettings {
  SimHost::PicturesFolderFinder PicturesFolder;
  bool GameFolderTakesSaves = true;  // false in the installed game's folder
  std::optional<std::filesystem::path> Profile;  // where the handler profile goes, if anywhere
  // The settings file read at the start and written as the settings change; none by default, so
  // every run of a script starts alike.
  std::optional<std::filesystem::path> SettingsFile;
};

// The commands: standard input for "-", else the file opened into `file`. Null, after a line on
// standard error, when the file cannot be opened.
std::istream* OpenSimScript(const std::string& name, std::ifstream& file);

// Plays `commands` on a new game in the working directory. Returns the exit status: 0 when the
// script ran to its end with every check holding, 1 when not, 2 when the profile cannot be written.
int PlaySimScript(std::istream& commands, const SimSettings& settings, const SimFrontEnd& frontEnd);

}  // namespace tess
