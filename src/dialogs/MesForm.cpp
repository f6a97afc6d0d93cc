// PENDING: placeholder bodies so the tree links while this unit is written. Replace the whole file.
#include "dialogs/MesForm.h"
#include "platform/StringList.h"

namespace tess {

void TMes_Form::FormCreate() {}
std::string DecodeRulesText(const std::string& b) { return b; }

}  // namespace tess
