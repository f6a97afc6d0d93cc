#include "desktop/launch/PicturesFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/Errors.h"

namespace tess {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Refuse(const std::string& why) { throw FileOpenError("CGを保存できません（" + why + "）"); }

// A variable set to nothing counts as unset, as the desktop's own programs take it.
std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

// The path with "." and ".." worked out and no slash at its end.
std::string Normal(const fs::path& path) {
  std::string normal = path.lexically_normal().string();
  if (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

// $HOME, or the account's home when it is unset; either must be a folder other than the root.
fs::path Home() {
  std::optional<std::string> home = Environment("HOME");
  if (!home)
    if (const passwd* account = ::getpwuid(::getuid())) home = account->pw_dir;
  std::error_code error;
  if (!home || !fs::path(*home).is_absolute() || Normal(*home) == "/" || !fs::is_directory(*home, error))
    Refuse("ホームフォルダーがありません");
  return Normal(*home);
}

// What user-dirs.dirs says, as written there ("$HOME/Pictures" or an absolute path); nothing when
// the file or the line is missing.
std::optional<std::string> UserDirsSetting(const fs::path& home) {
  const std::optional<std::string> configHome = Environment("XDG_CONFIG_HOME");
  const fs::path config = configHome && fs::path(*configHome).is_absolute() ? fs::path(*configHome) : home / ".config";
  std::ifstream file(config / "user-dirs.dirs");
  const std::string key = "XDG_PICTURES_DIR=";
  std::string line;
  while (std::getline(file, line)) {
    if (!line.starts_with(key)) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value == "$HOME" || value.starts_with("$HOME/")) value = home.string() + value.substr(5);
    return value;
  }
  return std::nullopt;
}

bool Inside(const std::string& folder, const std::string& home) {
  return folder == home || folder.starts_with(home + "/");
}

}  // namespace

std::string DefaultPicturesFolder() {
  const fs::path home = Home();
  std::optional<std::string> setting = Environment("XDG_PICTURES_DIR");
  if (!setting) setting = UserDirsSetting(home);
  const fs::path pictures = setting ? fs::path(*setting) : home / "Pictures";
  if (!pictures.is_absolute()) Refuse("ピクチャフォルダー「" + pictures.string() + "」が絶対パスではありません");
  // Compared without following links: a pictures folder the user linked elsewhere is the user's
  // own choice, a path that climbs out with ".." is not.
  const std::string folder = Normal(pictures);
  if (!Inside(folder, home.string()))
    Refuse("ピクチャフォルダー「" + pictures.string() + "」がホームフォルダー " + home.string() + " の外にあります");
  return folder + "/Tesserine";
}

}  // namespace tess
