// Windows' archive is read into memory, never mapped (see MappedFile.win32.cpp): there is no
// mapping a shorter file could take pages from, so no guard is ever needed or stands.
#include "platform/CutShortGuard.h"

namespace tess {

CutShortGuard::CutShortGuard(const void*, size_t) {}
CutShortGuard::~CutShortGuard() = default;
bool CutShortGuard::CutShort() const { return false; }

}  // namespace tess
