#pragma once
// <windows.h> as the front end includes it: the A/W macros that share names with the Host's
// methods (PlaySound, TextOut) are taken back, or every file that sees both would rename them.
#include <windows.h>
#include <mmsystem.h>
#undef PlaySound
#undef TextOut
