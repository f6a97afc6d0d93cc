# The web edition's tests, run on what `make web` builds beside this tree (build/web, build/wasm) and
# against this tree's sim: the page in headless Chromium through Playwright (npm ci in tests/web).
add_test(NAME web_page COMMAND node ${CMAKE_SOURCE_DIR}/tests/web/page.test.mjs ${CMAKE_BINARY_DIR})
set_tests_properties(web_page PROPERTIES TIMEOUT 300)
# The SIMD128 pixel kernels against the plain ones, under node (the wasm tree make web builds).
add_test(NAME web_pixel_rows COMMAND node --no-experimental-fetch ${CMAKE_BINARY_DIR}/wasm/src/web/pixel_rows_tests.js --gtest_brief=1)
# Every flow script on the wasm core under node, shot for shot the native atlas sim's.
foreach(script ${TESS_FLOW_TESTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME web_flow_${name} COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/flow-wasm.sh ${CMAKE_BINARY_DIR} ${script})
endforeach()
