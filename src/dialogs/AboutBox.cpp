// PENDING: placeholder bodies so the tree links while this unit is written. Replace the whole file.
#include "dialogs/AboutBox.h"
#include "platform/StringList.h"

namespace tess {

void TAboutBox::FormCreate() {}

}  // namespace tess
