# Cross-building the Windows edition on Debian with mingw-w64 (g++-mingw-w64-x86-64-posix).
# The -posix compiler, because the core and GoogleTest use std::thread and its friends.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TESS_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TESS_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TESS_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TESS_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TESS_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# GCC on Win64 does not align the stack for 32-byte vector spills, so every vector move must
# be one that takes an unaligned address.
set(CMAKE_CXX_FLAGS_INIT "-Wa,-muse-unaligned-vector-move")
set(CMAKE_C_FLAGS_INIT "-Wa,-muse-unaligned-vector-move")
# Static: the programs need only Windows' own DLLs. An 8 MB main stack, as on Linux.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--stack,8388608")
# -O2 as the native build has: at -O3 GCC 12 warns falsely inside std::string (-Wrestrict), which
# the warnings-as-errors build would take for a fault. The program is stripped for the zip.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of the release build")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-s" CACHE STRING "Link flags of the release build")
