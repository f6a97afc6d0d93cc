#include "gfx/ScriptRegion.h"

#include <algorithm>

#include "gfx/ArchiveTables.h"
#include "platform/Cp932.h"

namespace tess {

namespace {

bool AllAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// The script ends at its first NUL in any case, so only a script longer than the bound before
// that is cut. Japanese saved as UTF-8 is read as code page 932 all the same, as it always was, but
// the player learns why the text looks broken.
ScriptRegion TakeScriptRegion(std::span<const uint8_t> archive) {
  const auto script = archive.subspan(std::min<size_t>(ScriptOffset, archive.size()));
  std::string_view bytes(reinterpret_cast<const char*>(script.data()), script.size());
  bytes = bytes.substr(0, bytes.find('\0'));
  ScriptRegion region{bytes, {}};
  if (bytes.size() > ScriptLimit) {
    const size_t lineEnd = bytes.substr(0, ScriptLimit).find_last_of("\r\n");
    region.Bytes = bytes.substr(0, lineEnd == std::string_view::npos ? ScriptLimit : lineEnd + 1);
    region.Warnings.push_back("スクリプトが " + std::to_string(ScriptLimit >> 20) +
                              " MB を超えるため、その先は読み込みませんでした（" + std::to_string(bytes.size()) + " バイト）");
  }
  if (!AllAscii(region.Bytes) && IsValidUtf8(region.Bytes))
    region.Warnings.push_back("スクリプトが UTF-8 で保存されているため、文字が正しく表示されません。Shift_JIS（CP932）で保存してください");
  return region;
}

}  // namespace tess
