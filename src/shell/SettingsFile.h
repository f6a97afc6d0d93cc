#pragma once
// The settings file: the settings and the progress, kept between runs as an INI file of
// "Name=value" lines under one [Tesserine] group. Every field is read and written alike (see
// ForEachSetting and ForEachProgress), so a new one needs no code here. The file is replaced
// whole through a temporary beside it, so a crash leaves the old file or the new one, never half.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tess {

class TXP_Form;

// The file's text for the game as it stands.
std::string SettingsText(TXP_Form& game);
// The values `text` holds, put into the game (a name it does not hold keeps its value). Nothing
// changes and the problem is returned when a line is not "Name=value" with a value its field takes.
std::optional<std::string> ApplySettingsText(TXP_Form& game, std::string_view text);

class SettingsFile {
 public:
  SettingsFile(TXP_Form& game, std::filesystem::path file) : game_(game), file_(std::move(file)) {}

  // Puts the file's values into the game, after FormCreate. A file that is missing, cannot be
  // read or is damaged leaves the defaults; the returned line says why.
  std::optional<std::string> Load();
  // Writes the file when anything in it changed since it was read or written last; the returned
  // line tells of a failed write (told once, until a write succeeds again).
  std::optional<std::string> SaveIfChanged();
  // Forgets everything: the file is removed and the game goes back to the defaults.
  std::optional<std::string> Reset();

  const std::filesystem::path& Path() const { return file_; }

 private:
  TXP_Form& game_;
  std::filesystem::path file_;
  std::string written_;  // the text the file holds as far as we know
  bool loaded_ = false;   // nothing is written before the file has been read
  bool writeFailed_ = false;
};

// Where the desktop game keeps its settings: "tesserine/settings.ini" in the given configuration
// folder ($XDG_CONFIG_HOME, or ~/.config).
std::filesystem::path SettingsPath(const std::filesystem::path& configFolder);

}  // namespace tess
