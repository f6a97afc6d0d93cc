#pragma once
// One run of the script fuzzer: a whole game played over a script made of the input's bytes (see
// ScriptRun.cpp). The fuzz target calls it; the unit tests replay the kept seeds through it.
#include <cstdint>
#include <span>

#include "support/TinyArchive.h"

namespace tess::fuzz {

// Puts the pictures the runs play over into the archive, before it is written.
void PrepareArchive(test::TinyArchive& archive);

// Plays one input in the working directory, which holds the archive. A fault aborts.
void PlayScriptInput(std::span<const uint8_t> input);

}  // namespace tess::fuzz
