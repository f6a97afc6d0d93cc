#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

std::string Utf8Of(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// What a message says of a path: absolute against the working directory, normalised, in the
// system's own separators, and readable whatever bytes the name came in.
TEST(FullPath, IsAbsoluteNormalAndReadable) {
  const fs::path previous = fs::current_path();
  const fs::path folder = MakeTempFolder("tess-paths");
  fs::current_path(folder);
  const std::string here = Utf8Of(fs::current_path());
  const std::string separator = Utf8Of(fs::path("/").make_preferred());
  struct Case {
    std::string path, below;  // `below` the working directory, with '/' for the system's separator
  } const cases[] = {
      {".", ""},
      {"kelbo_t3.bmp", "kelbo_t3.bmp"},
      {"data/../kelbo_t3.bmp", "kelbo_t3.bmp"},
      {"Pictures/./Tesserine/", "Pictures/Tesserine"},
      {"ピクチャ/絵", "ピクチャ/絵"},
      {"\x83\x51\x81\x5B\x83\x80", "ゲーム"},  // an old Japanese name, in CP932
      {"ab\xFF" "cd", "ab\uFFFDcd"},           // neither UTF-8 nor CP932
      {here + "/x/./y", "x/y"},
  };
  for (const Case& c : cases) {
    std::string below = c.below;
    for (size_t at = below.find('/'); at != std::string::npos; at = below.find('/', at + separator.size()))
      below.replace(at, 1, separator);
    EXPECT_EQ(FullPath(c.path), below.empty() ? here : here + separator + below) << c.path;
  }
  fs::current_path(previous);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tess
