/*
 * Finds the folder that holds the archive and makes it the working directory. GameFolderCandidates
 * gives the order of preference, EnterGameFolder tries each in turn, and PlaysFromInstalledFolder
 * compares the working directory with the installed folder. File system calls take error codes, so
 * a failed lookup counts as a no instead of throwing.
 */
#include "desktop/launch/GameFolder.h"

#include <linux/limits.h>

#include <QCoreApplication>
#include <ostream>
#include <system_error>

#include "gfx/ArchiveTables.h"
#include "platform/Paths.h"

namespace tess {

namespace fs = std::filesystem;

namespace {

fs::path ExecutableFolder() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : exe.parent_path();
}

bool HoldsArchive(const fs::path& folder) {
  std::error_code error;
  return fs::is_regular_file(folder / HostPath(ArchiveFile), error);
}

// Normalising works on the text alone, so the folder need not exist: /usr/bin with ../share/x
// gives /usr/share/x.
fs::path InstalledFolder(const fs::path& exeFolder) { return (exeFolder / TESS_BIN_TO_GAME_DIR).lexically_normal(); }

}  // namespace

// PATH_MAX includes the terminating null, so with 4096 a path of 4095 characters fits and one of
// 4096 does not.
bool GameFolderPathTooLong(const fs::path& folder) { return (folder / HostPath(ArchiveFile)).native().size() >= PATH_MAX; }

std::vector<fs::path> GameFolderCandidates() {
  std::error_code error;
  std::vector<fs::path> candidates{fs::current_path(error)};
  const fs::path exeFolder = ExecutableFolder();
  if (!exeFolder.empty()) {
    candidates.push_back(exeFolder / "game");
    candidates.push_back(InstalledFolder(exeFolder));
  }
  return candidates;
}

void EnterGameFolder(const std::vector<fs::path>& candidates, std::ostream& log) {
  std::error_code error;
  const std::string program = QCoreApplication::applicationName().toStdString();
  for (const fs::path& folder : candidates) {
    if (GameFolderPathTooLong(folder)) {
      log << program << ": the path of the folder " << folder.string() << " is too long to play from ("
          << folder.native().size() << " characters; the paths of the files in it must stay under " << PATH_MAX << ")"
          << std::endl;
      continue;
    }
    if (HoldsArchive(folder)) {
      fs::current_path(folder, error);
      // A folder can hold the archive and still refuse entry; the search then moves on to the
      // next.
      if (!error) return;
    }
  }
  std::string lookedIn;
  for (const fs::path& folder : candidates) lookedIn += (lookedIn.empty() ? "" : ", ") + folder.string();
  log << program << ": " << HostPath(ArchiveFile)
      << " is in none of the folders looked in: " << lookedIn << std::endl;
  for (const fs::path& folder : candidates)
    if (fs::is_directory(folder, error)) {
      fs::current_path(folder, error);
      return;
    }
}

bool PlaysFromInstalledFolder() {
  const fs::path exeFolder = ExecutableFolder();
  std::error_code error;
  // Compares the folders on disk, not their spelling, so a symbolic link to the installed folder
  // also matches.
  return !exeFolder.empty() && fs::equivalent(fs::current_path(error), InstalledFolder(exeFolder), error);
}

}  // namespace tess
