#include "dialogs/MesForm.h"

#include <algorithm>

#include "platform/Cp932.h"
#include "platform/FileStream.h"
#include "platform/Paths.h"

namespace tess {

namespace {

// The first `size` bytes of the rules, or fewer, so that no character is cut in two: up to the
// last line break when there is one (a byte that is never part of a character in either
// encoding), else without a UTF-8 sequence left incomplete at the end.
std::string CutRules(const std::string& bytes, size_t size) {
  const std::string head = bytes.substr(0, size);
  if (const size_t lineEnd = head.rfind('\n'); lineEnd != std::string::npos) return head.substr(0, lineEnd + 1);
  if (!IsValidUtf8(head))
    for (size_t drop = 1; drop <= 3 && drop < head.size(); ++drop)
      if (IsValidUtf8(std::string_view(head).substr(0, head.size() - drop))) return head.substr(0, head.size() - drop);
  return head;
}

}  // namespace

// Only what can be shown is read: a file past RulesLimit is shown cut, with a line saying so. A
// rules file may be CP932, as the game's other text is, or UTF-8, as ours is: either reads right.
void TMes_Form::FormCreate() {
  Caption = "ルール説明";
  RulesText.clear();
  FileStream file(HostPath(RulesFile));
  std::vector<uint8_t> bytes(RulesLimit + 1);
  bytes.resize(file.Read(bytes.data(), bytes.size()));
  const std::string text(bytes.begin(), std::find(bytes.begin(), bytes.end(), uint8_t{0}));
  if (text.size() <= RulesLimit) {
    RulesText = Utf8OrCp932ToUtf8(text);
    return;
  }
  RulesText = Utf8OrCp932ToUtf8(CutRules(text, RulesLimit));
  if (!RulesText.ends_with('\n')) RulesText += "\r\n";
  RulesText += RulesCutNotice;
}

}  // namespace tess
