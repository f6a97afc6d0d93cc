// tesserine-pack: builds the game folder from assets/, and looks inside what it built.
//   tesserine-pack build ASSETS_DIR GAME_DIR
//   tesserine-pack inspect ARCHIVE
//   tesserine-pack decode FILE.bmp OUT.png
#include <QGuiApplication>
#include <QImage>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "ArchiveListing.h"
#include "GameFolderBuild.h"
#include "platform/Bmp.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"

namespace {

constexpr const char* Usage =
    "usage: tesserine-pack build ASSETS_DIR GAME_DIR\n"
    "       tesserine-pack inspect ARCHIVE\n"
    "       tesserine-pack decode FILE.bmp OUT.png\n";

int Build(int argc, char** argv) {
  // Rendering text needs a GUI application, never a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::vector<std::string> warnings;
  tess::BuildGameFolder(argv[2], argv[3], warnings);
  for (const std::string& w : warnings) std::cerr << "tesserine-pack: warning: " << w << "\n";
  std::cout << "tesserine-pack: game folder written to " << argv[3] << "\n";
  return 0;
}

int Inspect(const char* archive) {
  const std::vector<uint8_t> bytes = tess::FileStream(archive).ReadToEnd();
  const int failures = tess::InspectArchive(bytes, std::cout);
  if (failures == 0) return 0;
  std::cerr << "tesserine-pack: " << failures << " slot(s) of " << archive << " do not hold a picture that fits\n";
  return 1;
}

int Decode(const char* bmpFile, const char* pngFile) {
  const std::vector<uint8_t> bytes = tess::FileStream(bmpFile).ReadToEnd();
  tess::Picture picture;
  try {
    picture = tess::DecodeBmp(bytes);
  } catch (const tess::BitmapError& e) {
    std::cerr << bmpFile << ": " << e.what() << "\n";
    return 1;
  }
  const tess::Bitmap& image = picture.Image;
  QImage out(image.Width(), image.Height(), QImage::Format_RGB32);
  for (int y = 0; y < image.Height(); ++y) std::memcpy(out.scanLine(y), image.Row(y), image.Width() * 4);
  if (!out.save(pngFile, "PNG")) {
    std::cerr << "tesserine-pack: cannot write " << pngFile << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string verb = argc > 1 ? argv[1] : "";
  try {
    if (verb == "build" && argc == 4) return Build(argc, argv);
    if (verb == "inspect" && argc == 3) return Inspect(argv[2]);
    if (verb == "decode" && argc == 4) return Decode(argv[2], argv[3]);
  } catch (const std::exception& e) {
    std::cerr << "tesserine-pack: " << e.what() << "\n";
    return 1;
  }
  std::cerr << Usage;
  return 2;
}
