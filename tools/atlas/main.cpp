// tesserine-atlas GAME_DIR OUT: makes the glyph atlas of every text the game in GAME_DIR can draw
// (its script's lines, the end notice, the gallery's captions, the page's prompt) at each of the
// game's text sizes, from the Qt text painter, for the front ends that draw text without Qt.
#include <QGuiApplication>
#include <filesystem>
#include <iostream>

#include "atlas/AtlasMaker.h"
#include "gfx/ArchiveTables.h"
#include "platform/FileStream.h"
#include "platform/Paths.h"
#include "platform/VirtualClock.h"
#include "scenario/Interpreter.h"
#include "shell/XP_Form.h"
#include "SilentHost.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tesserine-atlas GAME_DIR OUT\n";
    return 2;
  }
  const std::filesystem::path out = std::filesystem::absolute(argv[2]);
  QGuiApplication app(argc, argv);
  try {
    std::filesystem::current_path(argv[1]);
    if (!std::filesystem::is_regular_file(tess::HostPath(tess::ArchiveFile))) {
      std::cerr << "tesserine-atlas: " << argv[1] << " holds no archive\n";
      return 1;
    }
    tess::SilentHost host;
    tess::VirtualClock clock;
    tess::TXP_Form game(host, clock);
    game.FormCreate();
    std::vector<std::string> texts = game.TextsToDraw();
    // The prompt that blinks under a waiting page is drawn apart from the texts the form lists.
    texts.emplace_back(tess::PromptGlyph);
    tess::WriteFileReplacing(out.string(), tess::SerialiseTextAtlas(tess::MakeTextAtlas(texts)));
  } catch (const std::exception& e) {
    std::cerr << "tesserine-atlas: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
