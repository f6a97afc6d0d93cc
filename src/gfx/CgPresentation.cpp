// PENDING: placeholder bodies so the tree links while this unit is written. Replace the whole file.
#include "gfx/CgPresentation.h"
#include "platform/StringList.h"

namespace tess {

void CgPresentation::LoadCgPicture(int, int) {}
void CgPresentation::ShowCg() {}
void CgPresentation::CG_TimerTimer() {}
void CgPresentation::EndCgShow() {}
void CgPresentation::ExportCg() {}
void CgPresentation::WriteCgFile(int, const std::string&) {}
void CgPresentation::SetCgSpeed(int) {}
std::string CgExportMessage() { return {}; }

}  // namespace tess
