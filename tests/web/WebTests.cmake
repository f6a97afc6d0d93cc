# The web edition's tests, run on the folder `make web` builds beside this tree (build/web) and
# against this tree's sim: the page in headless Chromium through Playwright (npm ci in tests/web).
add_test(NAME web_page COMMAND node ${CMAKE_SOURCE_DIR}/tests/web/page.test.mjs ${CMAKE_BINARY_DIR})
set_tests_properties(web_page PROPERTIES TIMEOUT 300)
