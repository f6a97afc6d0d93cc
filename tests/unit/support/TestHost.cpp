/*
 * Answers file checks from the real disk and random draws from a queue the test fills, and gives
 * back or clears the records of what the game asked for.
 */
#include "support/TestHost.h"

#include <filesystem>

namespace tess::test {

bool TestHost::FileExists(const std::string& path) {
  FileChecks.push_back(path);
  return std::filesystem::is_regular_file(path);
}

int TestHost::Random(int n) {
  if (Draws.empty()) return 0;
  const int v = Draws.front();
  Draws.pop_front();
  // A queued value may exceed the range: 7 drawn with n = 3 gives 1.
  return v % n;
}

std::vector<TextDrawn> TestHost::TextsOn(const Bitmap& canvas) const {
  std::vector<TextDrawn> out;
  for (const auto& t : Texts)
    if (t.Canvas == &canvas) out.push_back(t);
  return out;
}

void TestHost::ClearRecords() {
  // Draws still queued and the CloseRequests count survive the clearing.
  FileChecks.clear();
  Messages.clear();
  Sounds.clear();
  Errors.clear();
  Dialogs.clear();
  Texts.clear();
}

}  // namespace tess::test
