// PENDING: placeholder bodies so the tree links while this unit is written. Replace the whole file.
#include "scenario/Choice.h"
#include "platform/StringList.h"

namespace tess {

void Choice::ChoiceScreen(int) {}

}  // namespace tess
