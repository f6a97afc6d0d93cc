// tesserine-sim: the game on a virtual clock, driven by a script of commands (see SimRunner.h)
// from a file or standard input ("-"). It runs in its working directory, like the game, needs no
// display, and exits 0 when the script ran to its end with every check holding.
#include <QGuiApplication>
#include <fstream>
#include <iostream>

#include "platform/VirtualClock.h"
#include "shell/XP_Form.h"
#include "sim/SimHost.h"
#include "sim/SimRunner.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tesserine-sim SCRIPT   (SCRIPT is a file of commands, or - for standard input)\n";
    return 2;
  }
  std::ifstream file;
  const bool fromStdin = std::string(argv[1]) == "-";
  if (!fromStdin) {
    file.open(argv[1]);
    if (!file) {
      std::cerr << "tesserine-sim: cannot open the script " << argv[1] << "\n";
      return 2;
    }
  }
  // Text is drawn by Qt, which needs a GUI application but no screen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  tess::VirtualClock clock;
  tess::SimHost host;
  tess::TXP_Form game(host, clock);
  game.Dispatch([&game] { game.FormCreate(); });
  game.CreateDialogs();

  tess::SimRunner runner(game, clock, host, std::cout);
  runner.Run(fromStdin ? std::cin : file);
  return runner.Failed() ? 1 : 0;
}
