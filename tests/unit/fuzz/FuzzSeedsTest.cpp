// The inputs the fuzzers keep as seeds, among them the ones that found faults, replayed through
// the same runs as the fuzz targets make: under the sanitizer build, every one is checked by ASan
// too. A fault aborts the test program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "BmpRun.h"
#include "ScriptRun.h"
#include "support/TinyArchive.h"

namespace tess::test {
namespace {

std::vector<std::vector<uint8_t>> Seeds(const char* target) {
  std::vector<std::vector<uint8_t>> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TESS_FUZZ_SEEDS) / target)) {
    std::ifstream in(entry.path(), std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return seeds;
}

TEST(FuzzSeedsTest, EveryBmpSeedDecodesOrIsRefused) {
  const auto seeds = Seeds("fuzz_bmp");
  ASSERT_FALSE(seeds.empty());
  for (const auto& seed : seeds) fuzz::DecodeBmpInput(seed);
}

TEST(FuzzSeedsTest, EveryScriptSeedPlaysWithoutAFault) {
  const auto seeds = Seeds("fuzz_script");
  ASSERT_FALSE(seeds.empty());
  TinyArchive archive;
  fuzz::PrepareArchive(archive);
  archive.Write();
  for (const auto& seed : seeds) fuzz::PlayScriptInput(seed);
}

}  // namespace
}  // namespace tess::test
