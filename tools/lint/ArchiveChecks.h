#pragma once
// The archive as the game reads it, slot by slot from the packer's table, and the script at its
// end against the source it was packed from.
#include <cstdint>
#include <span>

#include "lint/LintReport.h"

namespace tess {

class StringList;

// Every slot starts a BMP that fits it, of the table's size and of the depth whose BMP fills the
// slot exactly (when one does); every mask is an 8-bit picture of its picture's size. Problems of
// the pictures go to `pictures` (at line 0, as they belong to no line).
void CheckArchivePictures(std::span<const uint8_t> archive, LintReport& pictures);

// The script the archive holds, as the game loads it.
StringList ArchiveScript(std::span<const uint8_t> archive);
// The archive's script line by line against the source's lines; the first difference goes to
// `script` at its line.
void CheckArchiveScript(std::span<const uint8_t> archive, const StringList& source, LintReport& script);

// True for a file that holds pictures up to the script's offset.
bool LooksLikeArchive(std::span<const uint8_t> file);

}  // namespace tess
