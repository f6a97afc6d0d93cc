#pragma once
// Ids of the program's resources (tesserine.rc), shared by the resource script and the code.
#define ProgramIconId 1
