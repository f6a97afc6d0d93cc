# Set-up, build, run and test on a fresh Debian 12 machine.
BUILD   ?= build
ASAN    ?= build-asan
FUZZDIR ?= build-fuzz
JOBS    ?= $(shell nproc)
WERROR  ?= $(if $(CI),ON,OFF)

DEB_PACKAGES = cmake ninja-build g++ clang libclang-rt-14-dev \
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins \
  fonts-ipafont-gothic libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xdotool imagemagick x11-utils python3

SUDO = $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: deps build run test unit-asan fuzz soak bench clean

deps:
	@missing=$$(for p in $(DEB_PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing >/dev/null; \
	fi

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESS_WERROR=$(WERROR)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/game && ../tesserine

unit-asan: deps
	cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESS_SANITIZE=ON \
	  -DTESS_UNIT_TESTS_ONLY=ON -DTESS_WERROR=$(WERROR)
	cmake --build $(ASAN) -j $(JOBS) --target unit_tests
	ASAN_OPTIONS=detect_leaks=1 $(ASAN)/unit_tests --gtest_brief=1

test: build unit-asan
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

fuzz: deps
	cmake -S . -B $(FUZZDIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DTESS_FUZZ=ON
	cmake --build $(FUZZDIR) -j $(JOBS)
	@for t in $(FUZZDIR)/fuzz_*; do \
	  echo "== $$t"; mkdir -p $(FUZZDIR)/corpus/$$(basename $$t); \
	  $$t -max_total_time=$${FUZZ_SECONDS:-60} -timeout=30 $(FUZZDIR)/corpus/$$(basename $$t) fuzz/seeds/$$(basename $$t) || exit 1; \
	done

soak: build
	cd $(BUILD)/game && bash ../../tests/soak/run.sh

bench: build
	cd $(BUILD)/game && ../benchmarks

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZDIR)
