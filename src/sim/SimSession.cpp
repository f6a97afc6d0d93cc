/*
 * Opens the source of commands and plays them on a newly created game. The form is created first,
 * then its dialogs, and the stored settings are loaded before the runner reads its first command.
 * Clock, host and profile are shared by reference or pointer, so they live for the whole play.
 */
#include "sim/SimSession.h"

#include <fstream>
#include <iostream>

#include "platform/VirtualClock.h"
#include "shell/SettingsFile.h"
#include "shell/XP_Form.h"
#include "sim/HandlerProfile.h"

namespace tess {

std::istream* OpenSimScript(const std::string& name, std::ifstream& file) {
  // The stream returned is not owned: for a file it is the caller's `file`, which must outlive the
  // play.
  if (name == "-") return &std::cin;
  file.open(name);
  if (file) return &file;
  std::cerr << "tesserine-sim: cannot open the script " << name << "\n";
  return nullptr;
}

int PlaySimScript(std::istream& commands, const SimSettings& settings, const SimFrontEnd& frontEnd) {
  VirtualClock clock;
  SimHost host(settings.PicturesFolder, settings.GameFolderTakesSaves, frontEnd.DrawText);
  TXP_Form game(host, clock);
  HandlerProfile profile;
  const bool profiling = settings.Profile.has_value();
  if (profiling) profile.WatchTimers(game);
  const auto create = [&game] { game.Dispatch("FormCreate", [&game] { game.FormCreate(); }); };
  if (profiling)
    profile.Measure("FormCreate", create);
  else
    create();
  game.CreateDialogs();
  if (frontEnd.PrepareTexts) frontEnd.PrepareTexts(game.TextsToDraw());
  std::optional<SettingsFile> stored;
  if (settings.SettingsFile) {
    stored.emplace(game, *settings.SettingsFile);
    if (const auto problem = stored->Load()) std::cerr << "tesserine-sim: " << *problem << "\n";
    // Hooked up after Load, so creating the form saves nothing through it. A failed load or save
    // is reported but leaves the exit status alone.
    game.AfterEvent = [&stored] {
      if (const auto problem = stored->SaveIfChanged()) std::cerr << "tesserine-sim: " << *problem << "\n";
    };
  }

  SimRunner runner(game, clock, host, std::cout, frontEnd.WritePicture, profiling ? &profile : nullptr);
  runner.Run(commands);
  if (profiling) {
    std::ofstream out(*settings.Profile);
    out << profile.Report().Text() << "\n";
    // This comes before the runner's result, so an unwritable profile gives 2 even when a check
    // has failed too.
    if (!out) {
      std::cerr << "tesserine-sim: cannot write the profile " << settings.Profile->string() << "\n";
      return 2;
    }
  }
  return runner.Failed() ? 1 : 0;
}

}  // namespace tess
