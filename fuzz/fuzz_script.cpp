// The script fuzz target: each input is played as a whole game (ScriptRun.cpp) in a folder that
// holds the unit tests' tiny archive.
#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ScriptRun.h"

namespace {

// The game reads its archive relative to the working directory, so every run takes place in the
// archive's folder and then goes back to the folder libFuzzer was started in.
class ArchiveFolder {
 public:
  ArchiveFolder() : start_(std::filesystem::current_path()) {
    tess::fuzz::PrepareArchive(archive_);
    archive_.Write();
    Leave();
  }
  const std::filesystem::path& Start() const { return start_; }
  void Enter() const { std::filesystem::current_path(archive_.Dir()); }
  void Leave() const { std::filesystem::current_path(start_); }

 private:
  std::filesystem::path start_;
  tess::test::TinyArchive archive_;  // makes its folder and enters it; removes it at exit
};

const ArchiveFolder* folder = nullptr;

// libFuzzer reads its flags after initialisation. A finding it saves while a run is inside the
// archive's folder would land there and vanish with it, so where it saves findings is made absolute.
void AnchorArtifacts(int* argc, char*** argv, const std::filesystem::path& start) {
  static std::vector<std::string> args(*argv, *argv + *argc);
  static std::vector<char*> pointers;
  bool prefixGiven = false;
  for (std::string& arg : args) {
    for (const std::string_view flag : {"-artifact_prefix=", "-exact_artifact_path="}) {
      if (!arg.starts_with(flag)) continue;
      prefixGiven = prefixGiven || flag == "-artifact_prefix=";
      arg = std::string(flag) + (start / arg.substr(flag.size())).string();
    }
  }
  if (!prefixGiven) args.push_back("-artifact_prefix=" + (start / "").string());
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  *argc = static_cast<int>(args.size());
  *argv = pointers.data();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Each run makes the form afresh, so no state of one run can reach the next; its surfaces come
  // back to the heap when it goes. Kept there rather than handed back to the system, the next
  // form's surfaces reuse the same memory instead of faulting in new pages.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  static const ArchiveFolder archiveFolder;
  folder = &archiveFolder;
  AnchorArtifacts(argc, argv, archiveFolder.Start());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  folder->Enter();
  tess::fuzz::PlayScriptInput({data, size});
  folder->Leave();
  return 0;
}
