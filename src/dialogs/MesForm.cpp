#include "dialogs/MesForm.h"

#include <algorithm>

#include "platform/Cp932.h"
#include "platform/FileStream.h"
#include "platform/Paths.h"

namespace tess {

void TMes_Form::FormCreate() {
  Caption = "ルール説明";
  RulesText.clear();
  FileStream file(HostPath(RulesFile));
  const std::vector<uint8_t> bytes = file.ReadToEnd();
  RulesText = DecodeRulesText(std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), uint8_t{0})));
}

// A rules file may be CP932, as the game's other text is, or UTF-8, as ours is. Either reads right.
std::string DecodeRulesText(const std::string& bytes) { return IsValidUtf8(bytes) ? bytes : Cp932ToUtf8(bytes); }

}  // namespace tess
