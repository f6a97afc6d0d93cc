#pragma once
// The browser compiles the module's code as it first runs, a function at a time, and makes it
// fast only once it has run a while: the first logo, wipe, blend and text of a session each took
// several milliseconds in their handlers, the same ones later a fraction of one. So before the
// game starts, while the page still shows that it is loading, a throwaway game plays what a
// session does first (the logo, the title, the story's first page, the gallery and a CG saved) on
// a clock of its own, seen and heard by no one.
#include "web/BrowserHost.h"

namespace tess {

void Rehearse(const BrowserHost::TextPainter& paintText);

}  // namespace tess
