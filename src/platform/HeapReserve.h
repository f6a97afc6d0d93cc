#pragma once

namespace tess {

// Grows the heap once, before the game's timers first tick, to hold everything the game draws
// into, and keeps it. The game's surfaces and read buffers come to about 13 MB at their peak.
// Left to itself, glibc gives every block of 128 KB or more a mapping of its own and returns it to
// the system when it is freed, so each new surface, and each read buffer made again, pays a page
// fault for every 4 KB the first time it is written: about 2 µs a page on a virtual machine, or
// 1.3 ms for one 800x600 surface, inside whichever handler made it. After this call, blocks up
// to 32 MB come from the heap, freed memory stays in it, and the first 16 MB of it have already
// been written once. The web edition's heap keeps what is freed anyway; there the first 40 MB are
// written once, the archive's copy being part of what the game writes.
void ReserveHeap();

}  // namespace tess
