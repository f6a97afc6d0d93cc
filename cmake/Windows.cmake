# The Windows edition: cross-built on Debian with mingw-w64 (cmake -DCMAKE_TOOLCHAIN_FILE=
# cmake/mingw-w64.cmake, as `make windows` does) and tested under Wine. Included from the top on
# every system, because it also decides which of a platform file's twins each system builds.

# Where a platform file differs on Windows, its Windows form is a twin beside it, NAME.win32.cpp:
# Windows builds the twin instead of NAME.cpp, every other system leaves the twins out. Decided
# once every target is defined, so that it holds for whatever folders and libraries the sources
# are grouped in.
function(tess_pick_platform_twins directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(sources ${target} SOURCES)
    if(NOT sources)
      continue()
    endif()
    set(picked)
    foreach(source ${sources})
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${directory})
      string(REGEX REPLACE "\\.cpp$" ".win32.cpp" twin ${path})
      if(path MATCHES "\\.win32\\.cpp$")
        set(keep ${WIN32})
      elseif(WIN32 AND NOT twin STREQUAL path AND EXISTS ${twin})
        set(keep OFF)
      else()
        set(keep ON)
      endif()
      if(keep)
        list(APPEND picked ${source})
      endif()
    endforeach()
    set_property(TARGET ${target} PROPERTY SOURCES ${picked})
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    tess_pick_platform_twins(${subdirectory})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tess_pick_platform_twins ${CMAKE_SOURCE_DIR})

if(NOT WIN32)
  return()
endif()

# TESS_HOST_TOOLS names the native build tree of the same sources: its tools make the code page
# tables and the game folder (archive, sounds, rules, glyph atlas), and its sim's shots are what the
# Windows programs' must equal.

# The cross-built programs run under Wine, in one prefix kept in this tree.
set(TESS_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tools/win/wine-run.sh ${TESS_WINEPREFIX})

# Debian has no GoogleTest built for Windows: it is built from Debian's sources (which name their
# targets GTest::gtest and GTest::gtest_main), and the top's find_package(GTest) is sent to them.
if(BUILD_TESTING)
  set(INSTALL_GTEST OFF)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/gtest-config.cmake "# the targets are built from /usr/src/googletest\n")
endif()
