# The Windows edition: cross-built on Debian with mingw-w64 (cmake -DCMAKE_TOOLCHAIN_FILE=
# cmake/mingw-w64.cmake, as `make windows` does) and tested under Wine. Included from the top on
# every system, because it also decides which of a platform file's twins each system builds.

# Where a platform file differs on Windows, its Windows form is a twin beside it, NAME.win32.cpp:
# Windows builds the twin instead of NAME.cpp, every other system leaves the twins out. Decided
# once every target is defined, so that it holds for whatever folders and libraries the sources
# are grouped in. The web edition's twins, NAME.web.cpp, are picked the same way.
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
      string(REGEX REPLACE "\\.cpp$" ".web.cpp" webTwin ${path})
      if(path MATCHES "\\.win32\\.cpp$")
        set(keep ${WIN32})
      elseif(path MATCHES "\\.web\\.cpp$")
        set(keep ${EMSCRIPTEN})
      elseif(WIN32 AND NOT twin STREQUAL path AND EXISTS ${twin})
        set(keep OFF)
      elseif(EMSCRIPTEN AND NOT webTwin STREQUAL path AND EXISTS ${webTwin})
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

if(BUILD_TESTING)
  # One Wine server for the prefix from the suite's first Windows program to its last
  # (tools/win/wine-server.sh says why); every test that runs a program in the prefix requires it.
  add_test(NAME wine_server_start COMMAND bash ${CMAKE_SOURCE_DIR}/tools/win/wine-server.sh ${TESS_WINEPREFIX} start)
  add_test(NAME wine_server_stop COMMAND bash ${CMAKE_SOURCE_DIR}/tools/win/wine-server.sh ${TESS_WINEPREFIX} stop)
  set_tests_properties(wine_server_start PROPERTIES FIXTURES_SETUP wine_server)
  set_tests_properties(wine_server_stop PROPERTIES FIXTURES_CLEANUP wine_server)

  # A GoogleTest program under Wine runs as TESS_WINE_GTEST_SHARDS shards, a ctest entry each
  # (GoogleTest's own sharding: the shards split the tests between them), not a Wine start per
  # test: a start costs more than most tests take. Enough shards that on many cores none runs
  # much longer than the longest single test; a failing shard's output names its failing tests.
  set(TESS_WINE_GTEST_SHARDS 8)
  function(tess_add_wine_gtest_shards target)
    math(EXPR last "${TESS_WINE_GTEST_SHARDS} - 1")
    foreach(index RANGE ${last})
      set(name ${target}_shard_${index}_of_${TESS_WINE_GTEST_SHARDS})
      add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
      set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine_server
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${TESS_WINE_GTEST_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
  endfunction()
endif()

# Debian has no GoogleTest built for Windows: it is built from Debian's sources (which name their
# targets GTest::gtest and GTest::gtest_main), and the top's find_package(GTest) is sent to them.
if(BUILD_TESTING)
  set(INSTALL_GTEST OFF)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/gtest-config.cmake "# the targets are built from /usr/src/googletest\n")
endif()

# tesserine.exe: the Win32 front end over the core. Its icon is the packer's theme icons of the
# native tree, put together into one .ico.
set(TESS_WIN32_GENERATED ${CMAKE_BINARY_DIR}/win32)
set(TESS_NATIVE_ICONS)
foreach(size 16 24 32 48 64 256)
  list(APPEND TESS_NATIVE_ICONS ${TESS_HOST_TOOLS}/packaging/icons/${size}x${size}/apps/${TESS_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${TESS_WIN32_GENERATED}/tesserine.ico
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TESS_WIN32_GENERATED}
  COMMAND convert ${TESS_NATIVE_ICONS} ${TESS_WIN32_GENERATED}/tesserine.ico
  DEPENDS ${TESS_NATIVE_ICONS}
  COMMENT "Putting the program's icon together"
  VERBATIM)
configure_file(src/win32/tesserine.manifest ${TESS_WIN32_GENERATED}/tesserine.manifest COPYONLY)
file(GLOB TESS_WIN32_SOURCES CONFIGURE_DEPENDS src/win32/*.cpp)
list(REMOVE_ITEM TESS_WIN32_SOURCES ${CMAKE_SOURCE_DIR}/src/win32/main.cpp)
add_library(tesserine_win32 STATIC ${TESS_WIN32_SOURCES})
target_compile_definitions(tesserine_win32 PUBLIC UNICODE _UNICODE)
target_link_libraries(tesserine_win32 PUBLIC tesserine_core winmm shell32 ole32 uuid gdi32)
add_executable(tesserine WIN32 src/win32/main.cpp src/win32/tesserine.rc)
set_source_files_properties(src/win32/tesserine.rc PROPERTIES
  OBJECT_DEPENDS "${TESS_WIN32_GENERATED}/tesserine.ico;${TESS_WIN32_GENERATED}/tesserine.manifest")
target_include_directories(tesserine PRIVATE ${TESS_WIN32_GENERATED})
target_link_options(tesserine PRIVATE -municode)
target_link_libraries(tesserine PRIVATE tesserine_win32)

# build-windows/Tesserine/: what a player unpacks, the program beside the game folder the native
# packer wrote (archive, sounds, glyph atlas, rules); and the zip of it.
set(TESS_WINDOWS_FOLDER ${CMAKE_BINARY_DIR}/Tesserine)
set(TESS_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/Tesserine-${PROJECT_VERSION}-windows.zip)
set(TESS_NATIVE_GAME ${TESS_HOST_TOOLS}/game)
add_custom_command(
  OUTPUT ${TESS_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TESS_WINDOWS_FOLDER}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TESS_WINDOWS_FOLDER}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${TESS_NATIVE_GAME}/data ${TESS_WINDOWS_FOLDER}/data
  COMMAND ${CMAKE_COMMAND} -E copy ${TESS_NATIVE_GAME}/readme.txt $<TARGET_FILE:tesserine> ${TESS_WINDOWS_FOLDER}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${TESS_WINDOWS_ZIP} --format=zip Tesserine
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS tesserine ${TESS_NATIVE_GAME}/data/kelbo_t.red ${TESS_NATIVE_GAME}/data/text.atlas ${TESS_NATIVE_GAME}/readme.txt
  COMMENT "Making the Windows folder and its zip"
  VERBATIM)
add_custom_target(windows_zip ALL DEPENDS ${TESS_WINDOWS_ZIP})

if(BUILD_TESTING)
  # The front end's own pieces that run without a person: the menu bar's mirror of the tree. They
  # make windows, which need an X server: run alone, as the window test.
  file(GLOB TESS_WIN32_TEST_SOURCES CONFIGURE_DEPENDS tests/win32/*.cpp)
  add_executable(win32_tests ${TESS_WIN32_TEST_SOURCES})
  target_link_libraries(win32_tests PRIVATE tesserine_win32 GTest::gtest GTest::gtest_main)
  add_test(NAME win32_tests COMMAND bash ${CMAKE_SOURCE_DIR}/tests/win/win32-tests.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(win32_tests PROPERTIES RUN_SERIAL TRUE)

  # Every flow script through the Windows sim under Wine against the native atlas sim: the same
  # output, and every shot and saved CG byte for byte the same.
  file(GLOB TESS_WIN_FLOW_TESTS CONFIGURE_DEPENDS tests/flow/*.sim)
  foreach(script ${TESS_WIN_FLOW_TESTS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME win_flow_${name}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/win/same-as-native.sh ${CMAKE_BINARY_DIR} ${TESS_HOST_TOOLS} ${script})
    set_tests_properties(win_flow_${name} PROPERTIES FIXTURES_REQUIRED wine_server)
  endforeach()
  # The window under Wine on a private X server, against the native sim's screens. It waits on
  # real time: run alone, not under the load of the parallel suite.
  add_test(NAME win_window COMMAND bash ${CMAKE_SOURCE_DIR}/tests/win/window.sh ${CMAKE_BINARY_DIR} ${TESS_HOST_TOOLS})
  set_tests_properties(win_window PROPERTIES RUN_SERIAL TRUE)
endif()
