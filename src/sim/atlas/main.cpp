// tesserine-sim-atlas: the sim without Qt. It reads the same commands and gives the same output
// as tesserine-sim, draws text from the glyph atlas beside the archive (data/text.atlas, made by
// the build from the Qt painter) and writes its pictures with the game's own PNG encoder. It
// plays in the working directory or the one --game-dir names. This is the sim that the builds
// for platforms without Qt run.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/ArchiveTables.h"
#include "platform/AtlasTextPainter.h"
#include "platform/FileStream.h"
#include "platform/HeapReserve.h"
#include "platform/Paths.h"
#include "platform/PngWriter.h"
#include "sim/SimSession.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Program = "tesserine-sim-atlas";
// Relative to the game folder, so it is opened only after main has changed the working directory,
// and by way of HostPath.
constexpr std::string_view AtlasFile = "data\\text.atlas";

constexpr char Usage[] =
    "Usage: tesserine-sim-atlas [options] SCRIPT\n"
    "The game on a virtual clock with no window, played by a script of commands; text is drawn from\n"
    "the glyph atlas data/text.atlas.\n\n"
    "Options:\n"
    "  -h, --help           Displays this help.\n"
    "  -v, --version        Displays version information.\n"
    "  --game-dir DIR       play in the game folder DIR instead of the working directory\n"
    "  --pictures-dir DIR   save CGs that the game folder cannot take in DIR (default: $XDG_PICTURES_DIR\n"
    "                       or ~/Pictures, then Tesserine)\n"
    "  --profile FILE       write the thread CPU time of every handler, by kind, to FILE as JSON\n"
    "  --settings FILE      read the settings from FILE and write them back there as they change\n\n"
    "Arguments:\n"
    "  SCRIPT               a file of commands, or - for standard input\n";

// Ends the process with 2, the status an unopenable script gives as well. ParseOptions counts on
// it not returning: right after the check for an unknown name it writes through the pointer that
// was checked.
[[noreturn]] void UsageError(const std::string& message) {
  std::cerr << Program << ": " << message << "\n";
  std::exit(2);
}

// An unset optional means the option was not given; "--profile=" sets it to an empty string, which
// is not the same.
struct Options {
  std::string Script;
  std::optional<std::string> GameDir, PicturesDir, Profile, SettingsFile;
};

// The options as tesserine-sim takes them: "--name VALUE" or "--name=VALUE".
Options ParseOptions(int argc, char** argv) {
  Options options;
  bool scriptGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // Help and version act as soon as the loop reaches them, so they need no SCRIPT, but a bad
    // argument standing before them is reported instead.
    if (argument == "-h" || argument == "--help") {
      std::cout << Usage;
      std::exit(0);
    }
    if (argument == "-v" || argument == "--version") {
      std::cout << Program << ' ' << TESS_VERSION << '\n';
      std::exit(0);
    }
    // A bare "--" is too short for this branch and ends below as the unknown option '-'.
    if (argument.size() > 2 && argument.starts_with("--")) {
      const size_t equals = argument.find('=');
      // For "--profile=out.json" the '=' is at index 9, so the name is the 7 characters from index
      // 2, "profile", and the value starts at index 10. Only the first '=' splits:
      // "--settings=a=b" has the value "a=b".
      const std::string name = argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
      std::optional<std::string>* const value = name == "game-dir"       ? &options.GameDir
                                                : name == "pictures-dir" ? &options.PicturesDir
                                                : name == "profile"      ? &options.Profile
                                                : name == "settings"     ? &options.SettingsFile
                                                                         : nullptr;
      if (!value) UsageError("Unknown option '" + name + "'.");
      // Without '=', the next argument is taken whole as the value, even one that starts with '-',
      // and `++i` keeps the loop from reading it again. An option given twice keeps its last
      // value.
      if (equals != std::string::npos)
        *value = argument.substr(equals + 1);
      else if (i + 1 < argc)
        *value = argv[++i];
      else
        UsageError("Missing value after '" + argument + "'.");
      continue;
    }
    // A lone "-" has size 1 and passes on as the SCRIPT for standard input.
    if (argument.size() > 1 && argument[0] == '-') UsageError("Unknown option '" + argument.substr(1) + "'.");
    if (scriptGiven) UsageError("Unexpected argument '" + argument + "'.");
    options.Script = argument;
    scriptGiven = true;
  }
  if (!scriptGiven) UsageError("one SCRIPT is needed");
  return options;
}

std::string DefaultPicturesFolder() {
  // An XDG_PICTURES_DIR that is set but empty counts as unset.
  if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) return std::string(pictures) + "/Tesserine";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/Pictures/Tesserine";
}

}  // namespace

int main(int argc, char** argv) {
  tess::ReserveHeap();
  const Options options = ParseOptions(argc, argv);
  std::ifstream file;
  // "-" must stay as it is, since OpenSimScript compares it literally; made absolute, it would
  // name a file.
  const std::string script = options.Script == "-" ? options.Script : fs::absolute(options.Script).string();
  std::istream* const commands = tess::OpenSimScript(script, file);
  if (!commands) return 2;
  tess::SimSettings settings;
  // The paths given as options are made absolute here, before --game-dir changes the working
  // directory, so they keep the meaning they had where the sim was started.
  if (options.Profile) settings.Profile = fs::absolute(*options.Profile);
  if (options.SettingsFile) settings.SettingsFile = fs::absolute(*options.SettingsFile);
  // The folder is worked out once, when the lambda is made, and not at each call.
  settings.PicturesFolder = [folder = options.PicturesDir ? fs::absolute(*options.PicturesDir).string() : DefaultPicturesFolder()] {
    return folder;
  };

  if (options.GameDir) {
    std::error_code error;
    // The overload with an error code does not throw for a bad folder, so the failure ends as a
    // usage error with status 2.
    fs::current_path(*options.GameDir, error);
    if (error) UsageError("--game-dir " + *options.GameDir + " is not a folder");
  }
  // A missing archive only brings a warning here; the play is still attempted.
  if (!fs::is_regular_file(tess::HostPath(tess::ArchiveFile)))
    std::cerr << Program << ": " << tess::HostPath(tess::ArchiveFile) << " is not in " << fs::current_path().string() << "\n";

  // Without its atlas the sim still plays; every text it is asked to draw then fails with the reason.
  std::optional<tess::AtlasTextPainter> painter;
  std::string atlasProblem;
  try {
    painter.emplace(tess::LoadTextAtlas(tess::HostPath(AtlasFile)));
  } catch (const tess::GameError& e) {
    // Kept beyond the catch because the text drawer quotes it in each later failure.
    atlasProblem = e.what();
    std::cerr << Program << ": " << atlasProblem << "\n";
  }
  const tess::SimFrontEnd frontEnd{
      [&](tess::Bitmap& canvas, int x, int y, const std::string& text) {
        // The lambdas hold `painter` and `atlasProblem` by reference, which works because both are
        // locals of main and PlaySimScript returns before they go.
        if (!painter) throw tess::TextAtlasError("No text can be drawn without the text atlas: " + atlasProblem);
        painter->Paint(canvas, x, y, text);
      },
      [](const tess::Bitmap& picture, const std::string& name) {
        // Only a file that cannot be opened becomes false, the PictureWriter's sign of failure;
        // any other exception passes through to the caller.
        try {
          tess::WriteFileReplacing(name, tess::EncodePng(picture));
          return true;
        } catch (const tess::FileOpenError&) {
          return false;
        }
      },
      // An atlas made from another script says so before the first text is drawn.
      [&](const std::vector<std::string>& texts) {
        // Without an atlas there is nothing to compare, and the reason has already been printed.
        if (!painter) return;
        const std::vector<std::string> lacking = painter->Lacking(texts);
        if (!lacking.empty())
          std::cerr << Program << ": the text atlas lacks " << lacking.size() << " of the texts the game can draw (the first: 「"
                    << lacking.front() << "」): it was made from another script\n";
      }};
  return tess::PlaySimScript(*commands, settings, frontEnd);
}
