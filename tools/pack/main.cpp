// tesserine-pack: builds the game folder from assets/, and looks inside what it built.
// `tesserine-pack --help` lists the commands.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "ArchiveListing.h"
#include "ArtRenderer.h"
#include "GameFolderBuild.h"
#include "desktop/launch/CommandLine.h"
#include "platform/Bmp.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"

namespace {

// main appends this to the help description. Each command here has a matching test of verb and
// argument count there, so the two must change together.
constexpr const char* Commands =
    "  build ASSETS_DIR GAME_DIR    pack the game folder from the assets\n"
    "  inspect ARCHIVE              list every slot of an archive\n"
    "  decode FILE.bmp OUT.png      decode a BMP with the game's own codec\n"
    "  icons ICON.svg THEME_DIR ID  the icon theme's PNGs: THEME_DIR/NxN/apps/ID.png";

// Warnings do not change the exit status. They are printed once the build has returned; an error
// thrown by it goes straight to main instead.
int Build(const std::string& assets, const std::string& gameDir) {
  std::vector<std::string> warnings;
  tess::BuildGameFolder(assets, gameDir, warnings);
  for (const std::string& w : warnings) std::cerr << "tesserine-pack: warning: " << w << "\n";
  std::cout << "tesserine-pack: game folder written to " << gameDir << "\n";
  return 0;
}

// The sizes desktops ask the hicolor theme for, from menus (16) to software centres (256).
int Icons(const std::string& svg, const std::string& themeDir, const std::string& id) {
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::filesystem::path folder =
        std::filesystem::path(themeDir) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(folder);
    // Each size is rendered afresh from the SVG, not shrunk from a larger PNG. Size 16 with ID
    // "app" gives THEME_DIR/16x16/apps/app.png.
    tess::WriteFileReplacing((folder / (id + ".png")).string(), tess::EncodePng(tess::RenderSvgScaled(svg, size, size)));
  }
  return 0;
}

// The listing goes to standard output and the count of bad slots to standard error, so the listing
// can be redirected alone. One bad slot is enough for status 1.
int Inspect(const std::string& archive) {
  const std::vector<uint8_t> bytes = tess::FileStream(archive).ReadToEnd();
  const int failures = tess::InspectArchive(bytes, std::cout);
  if (failures == 0) return 0;
  std::cerr << "tesserine-pack: " << failures << " slot(s) of " << archive << " do not hold a picture that fits\n";
  return 1;
}

int Decode(const std::string& bmpFile, const std::string& pngFile) {
  const std::vector<uint8_t> bytes = tess::FileStream(bmpFile).ReadToEnd();
  tess::Picture picture;
  // Caught here, not in main, so that the message can name the BMP file.
  try {
    picture = tess::DecodeBmp(bytes);
  } catch (const tess::BitmapError& e) {
    std::cerr << bmpFile << ": " << e.what() << "\n";
    return 1;
  }
  const tess::Bitmap& image = picture.Image;
  QImage out(image.Width(), image.Height(), QImage::Format_RGB32);
  // Format_RGB32 takes four bytes a pixel and ignores the highest one. Copying row by row means
  // that neither image's rows need to lie next to each other in memory.
  for (int y = 0; y < image.Height(); ++y) std::memcpy(out.scanLine(y), image.Row(y), image.Width() * 4);
  // save reports failure by returning false, not by throwing, so main's handler would not see it.
  if (!out.save(QString::fromStdString(pngFile), "PNG")) {
    std::cerr << "tesserine-pack: cannot write " << pngFile << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication::setApplicationName("tesserine-pack");
  QGuiApplication::setApplicationVersion(TESS_VERSION);
  QCommandLineParser options;
  options.setApplicationDescription(QString("Builds the game folder from assets/, and looks inside what it built.\n\nCommands:\n") + Commands);
  options.addPositionalArgument("COMMAND", "build, inspect, decode or icons, with its arguments");
  tess::ParseCommandLineOrExit(options, argc, argv);
  // Rendering art and text needs a GUI application, never a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt picks its platform plugin in this constructor, so the variable must be set before it.
  QGuiApplication app(argc, argv);
  const QStringList arguments = options.positionalArguments();
  const QString verb = arguments.value(0);
  const auto arg = [&arguments](int i) { return arguments.value(i).toStdString(); };
  try {
    // The counts include the command itself: build with two directories makes 3. A known command
    // with the wrong count matches nothing and falls through to the usage error.
    if (verb == "build" && arguments.size() == 3) return Build(arg(1), arg(2));
    if (verb == "icons" && arguments.size() == 4) return Icons(arg(1), arg(2), arg(3));
    if (verb == "inspect" && arguments.size() == 2) return Inspect(arg(1));
    if (verb == "decode" && arguments.size() == 3) return Decode(arg(1), arg(2));
  } catch (const std::exception& e) {
    std::cerr << "tesserine-pack: " << e.what() << "\n";
    return 1;
  }
  tess::ExitWithUsageError(verb.isEmpty() ? "a COMMAND is needed" : "wrong command or arguments: " + arguments.join(' '));
}
