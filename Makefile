# Set-up, build, run and test on a fresh Debian 12 machine.
BUILD   ?= build
WINBUILD ?= build-windows
ASAN    ?= build-asan
FUZZDIR ?= build-fuzz
DEBDIR  ?= build-deb
JOBS    ?= $(shell nproc)
WERROR  ?= $(if $(CI),ON,OFF)
# make fuzz: the BMP and the script targets run side by side for FUZZ_SECONDS, with their own
# workers sharing each target's corpus (fuzz/run.sh), and the run ends with each one's count of
# inputs and findings. A BMP input costs about a hundredth of a script input (a whole game), so
# two BMP workers keep pace with the script target's. The script target takes inputs up to
# FUZZ_SCRIPT_MAX_LEN bytes, so that scripts of some thousand lines are reached (libFuzzer would
# stop at 4,096), and no further: a corpus of scripts of a megabyte slowed it twentyfold. An hour
# that holds 10^7 BMP and 10^6 script runs on a shared 15-core machine: make fuzz FUZZ_SECONDS=3600.
FUZZ_SECONDS        ?= 60
FUZZ_BMP_JOBS       ?= 2
FUZZ_SCRIPT_JOBS    ?= 6
FUZZ_SCRIPT_MAX_LEN ?= 65536

# What playing needs (make run): the compiler, Qt and the Japanese faces.
PLAY_PACKAGES = cmake ninja-build g++ \
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libasound2-dev fonts-ipafont-gothic
# What testing, fuzzing, benchmarks and the package need on top (make test, fuzz, bench, deb).
TEST_PACKAGES = clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xdotool imagemagick x11-utils openbox libxcb1-dev python3 desktop-file-utils appstream dpkg-dev file lintian

# What the Windows edition needs (make windows): the mingw-w64 cross compiler, GoogleTest's sources
# to build for it, Wine and Xvfb to test it, and ImageMagick to put its icon together.
WINDOWS_PACKAGES = g++-mingw-w64-x86-64-posix googletest wine wine64 imagemagick xvfb xdotool
# What the web edition needs (make web, and its tests in make test): the WebAssembly toolchain,
# GoogleTest's sources (built for its kernel tests), the browser the tests drive and npm, which
# installs the Playwright that tests/web/package-lock.json pins (it downloads no browser). A node
# that brings its own npm keeps it.
WEB_PACKAGES = emscripten googletest chromium $(if $(shell command -v npm),,npm)
WEBTREE = $(BUILD)/wasm
# Debian's toolchain runs on node, which must find Debian's own modules.
EMENV = env NODE_PATH=/usr/share/nodejs

SUDO = $(if $(filter 0,$(shell id -u)),,sudo)
CONFIGURE = cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESS_WERROR=$(WERROR)

.PHONY: deps deps-test deps-windows deps-web build run windows web test unit-asan fuzz soak tour window-game bench deb deb-deps deb-test deb-check clean

# Installs whichever of the packages $(1) are missing, with apt's own progress on the terminal.
define install_missing
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PLAY_PACKAGES))

deps-test: deps
	$(call install_missing,$(TEST_PACKAGES))

deps-windows: deps
	$(call install_missing,$(WINDOWS_PACKAGES))

# Everything, tests and benchmarks included.
build: deps-test
	$(CONFIGURE) -DBUILD_TESTING=ON -DTESS_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)

# Only the game and its folder; a tree made here first has no tests, and `make build` adds them.
run: deps
	@[ -f $(BUILD)/build.ninja ] || $(CONFIGURE) -DBUILD_TESTING=OFF -DTESS_BENCH=OFF
	cmake --build $(BUILD) -j $(JOBS) --target tesserine game_folder
	$(BUILD)/tesserine

unit-asan: deps-test
	cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESS_SANITIZE=ON \
	  -DTESS_UNIT_TESTS_ONLY=ON -DTESS_WERROR=$(WERROR)
	cmake --build $(ASAN) -j $(JOBS) --target unit_tests
	@# Sharded across the cores (GoogleTest sharding): each shard is a process of its own; a failing
	@# shard's whole output is shown, the others' summaries.
	@shards=$(JOBS); pids=""; \
	for i in $$(seq 0 $$((shards - 1))); do \
	  GTEST_TOTAL_SHARDS=$$shards GTEST_SHARD_INDEX=$$i ASAN_OPTIONS=detect_leaks=1 \
	    $(ASAN)/unit_tests --gtest_brief=1 > $(ASAN)/shard-$$i.log 2>&1 & pids="$$pids $$!"; \
	done; \
	failed=0; i=0; \
	for pid in $$pids; do \
	  if wait $$pid; then grep -E '^\[  (PASSED|SKIPPED) ' $(ASAN)/shard-$$i.log; else failed=1; cat $(ASAN)/shard-$$i.log; fi; \
	  i=$$((i + 1)); \
	done; \
	if [ $$failed != 0 ]; then echo "sanitizer unit tests failed"; exit 1; fi

# The Windows edition, cross-built: $(WINBUILD)/Tesserine/ and its zip. The native tree's tools make
# the code page tables, the game folder and the icons it takes.
windows: deps-windows
	@[ -f $(BUILD)/build.ninja ] || $(CONFIGURE) -DBUILD_TESTING=OFF -DTESS_BENCH=OFF
	cmake --build $(BUILD) -j $(JOBS) --target tesserine-cp932-table game_folder text_atlas desktop_files
	cmake -S . -B $(WINBUILD) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
	  -DTESS_HOST_TOOLS=$(abspath $(BUILD)) -DTESS_WERROR=$(WERROR) -DBUILD_TESTING=ON
	cmake --build $(WINBUILD) -j $(JOBS)

deps-web: deps
	$(call install_missing,$(WEB_PACKAGES))
	@[ tests/web/node_modules/.package-lock.json -nt tests/web/package-lock.json ] || \
	  (cd tests/web && npm ci --no-audit --no-fund)

# The web edition in $(BUILD)/web, to be served by any static server: the native tree packs the
# game folder with its glyph atlas and makes the tools the build runs, then the module is built in a WebAssembly tree
# of its own.
web: deps-web
	@[ -f $(BUILD)/build.ninja ] || $(CONFIGURE) -DBUILD_TESTING=OFF -DTESS_BENCH=OFF
	cmake --build $(BUILD) -j $(JOBS) --target game_folder text_atlas tesserine-cp932-table
	$(EMENV) emcmake cmake -S . -B $(WEBTREE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	  -DTESS_WERROR=$(WERROR) -DTESS_HOST_TOOLS=$(abspath $(BUILD)) \
	  -DTESS_NATIVE_GAME_DIR=$(abspath $(BUILD))/game -DTESS_WEB_DIR=$(abspath $(BUILD))/web
	$(EMENV) cmake --build $(WEBTREE) -j $(JOBS)

test: build unit-asan deb-test web windows
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(WINBUILD) && ctest --output-on-failure -j $(JOBS)

fuzz: deps-test
	cmake -S . -B $(FUZZDIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DTESS_FUZZ=ON
	cmake --build $(FUZZDIR) -j $(JOBS) --target fuzz_bmp fuzz_script
	fuzz/run.sh $(FUZZDIR) $(FUZZ_SECONDS) $(FUZZ_BMP_JOBS) $(FUZZ_SCRIPT_JOBS) $(FUZZ_SCRIPT_MAX_LEN)

soak: build
	cd $(BUILD)/game && bash ../../tests/soak/run.sh

# Every scene of the story warped to and played alone, each with its handlers' profile.
tour: build
	cd $(BUILD)/game && QT_QPA_PLATFORM=offscreen python3 ../../tests/soak/tour.py ../tesserine-sim . ../../assets/script.txt

# The whole game in the real window from the keyboard alone, title to end notice (several minutes).
window-game: deps-test build
	bash tests/scripts/window_keys.sh $(BUILD) whole

# The machine is shared and noisy: each benchmark runs BENCH_REPETITIONS times and the report gives
# their mean, median and spread; compare medians, and ratios within one run.
BENCH_REPETITIONS ?= 5
bench: build
	cd $(BUILD)/game && ../benchmarks --benchmark_repetitions=$(BENCH_REPETITIONS) --benchmark_report_aggregates_only=true

# The strong opponent against the game's own at stage 4: the score and the search's time per move.
.PHONY: strength
strength: build
	$(BUILD)/strength-series 100

# The package's build dependencies, read from debian/control.
deb-deps:
	@dpkg-checkbuilddeps >/dev/null 2>&1 || { $(SUDO) apt-get update && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y --no-install-recommends ./; }

# The package is built from a copy of the tree in $(1)/tesserine: dpkg-buildpackage writes the
# packages beside the tree it builds ($(1)) and leaves its own build folder inside it.
define copy_tree
	rm -rf $(1) && mkdir -p $(1)/tesserine
	tar -c --exclude-vcs --exclude='./build*' . | tar -x -C $(1)/tesserine
endef
define build_deb
	cd $(1)/tesserine && DEB_BUILD_OPTIONS="parallel=$(JOBS) $(2)" dpkg-buildpackage -us -uc -b >../build.log 2>&1 || \
	  { tail -40 $(1)/build.log; exit 1; }
endef

# make deb: $(DEBDIR)/tesserine_VERSION_ARCH.deb and tesserine-data_VERSION_all.deb.
deb: deb-deps
	$(call copy_tree,$(DEBDIR))
	$(call build_deb,$(DEBDIR))
	@ls $(DEBDIR)/*.deb

# Two builds of the package, from two copies of the tree made at once in two folders, must give the
# same bytes; the first is then checked (lintian, its fields and files) and played. The two builds
# run side by side, so that each one's single-threaded stretches (configuring, packing the game
# folder, linking, debhelper's steps) overlap the other's compiling, and without the debug symbol
# packages, which nothing here reads (the .debs are the same bytes either way).
deb-test: deb-deps deps-test
	$(call copy_tree,$(DEBDIR)/one)
	rm -rf $(DEBDIR)/two && mkdir -p $(DEBDIR)/two && cp -a $(DEBDIR)/one/tesserine $(DEBDIR)/two/
	@($(call build_deb,$(DEBDIR)/one,noautodbgsym)) & one=$$!; \
	($(call build_deb,$(DEBDIR)/two,noautodbgsym)) & two=$$!; \
	wait $$one; first=$$?; wait $$two; [ $$first = 0 ] && [ $$? = 0 ]
	bash tests/package/package.sh $(DEBDIR)/one $(DEBDIR)/two $(BUILD)

# The package installed on a minimal Debian 12 made with debootstrap (root, a few minutes, the
# network): its weight, the game started from / under Xvfb, and its removal.
deb-check: deb build
	$(call install_missing,debootstrap)
	$(SUDO) bash tests/package/chroot.sh $(DEBDIR) $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZDIR) $(DEBDIR) $(WINBUILD)
