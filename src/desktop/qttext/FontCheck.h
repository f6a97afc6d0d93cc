#pragma once
// The game's Japanese text is drawn in IPAGothic and IPAPGothic. Without either, fontconfig
// quietly draws another face, with other widths, and the pages no longer fit their lines; a
// player should be told why.
#include <iosfwd>

namespace tess {

// Writes one line to `log` when neither face resolves. Needs the GUI application to exist.
void WarnWhenJapaneseFacesAreMissing(std::ostream& log);

}  // namespace tess
