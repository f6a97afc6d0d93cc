#pragma once
// Where the game's files are. The game reads them relative to its working directory, the folder
// it is started in, so a start in a folder holding the archive changes nothing. Started anywhere else (from a
// desktop entry, from the repository root), it looks in the game folder the build packs beside
// the executable, then in the installed data folder, and makes the first that holds the archive
// its working directory.
#include <filesystem>
#include <iosfwd>
#include <vector>

namespace tess {

// The folders to look in, in order: the working directory, `<exe dir>/game`, and the installed
// data folder (found from the executable's place, so an installed tree still finds its data
// when it is unpacked somewhere else than its prefix).
std::vector<std::filesystem::path> GameFolderCandidates();

// True when the paths of the files in `folder` would be longer than the system takes (PATH_MAX):
// the game cannot be played from there.
bool GameFolderPathTooLong(const std::filesystem::path& folder);

// Makes the first candidate that holds the archive the working directory; one whose path is too
// long is passed over, with a line in `log` that says so. When none holds it, writes
// one line to `log` naming every folder looked in; the working directory is then the first
// candidate that exists, and the game goes on as it does without its archive.
void EnterGameFolder(const std::vector<std::filesystem::path>& candidates, std::ostream& log);

// True when the working directory is the installed data folder: the system's, whoever runs the
// game, so nothing the player saves belongs there.
bool PlaysFromInstalledFolder();

}  // namespace tess
