#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

void CgShow::Compose() { f.Cg.ShowCg(); }

// The scroll runs on CG_Timer from here; a press ends it at once.
void CgShow::Finish() { f.CG_Timer.SetEnabled(true); }

void CgShow::Press(int, int) { f.Cg.EndCgShow(); }

}  // namespace tess::screens
