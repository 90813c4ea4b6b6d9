# Thin entry points: each target installs what is missing, configures, and builds what it runs.
JOBS  ?= $(shell nproc)
BIN   := build/bin
DATA  := quovaintro/data
BUILD := cmake --build --preset release
# Tests that open real windows each start an X server of their own (Xvfb, testing/real_window.h),
# never the desktop's.

.PHONY: run blobs flightdesk test asan-build clang-build asan-test clang-test fuzz fuzz-test fuzz-build soak bench frames video build configure bootstrap install uninstall package dist web serve web-test export-figures windows windows-test icons

# What each command needs: scripts/bootstrap's components, `build` being the compiler, the
# build tools and the programs' libraries. The commands given (make run when none) need the
# union of theirs.
needs.run        := build
needs.blobs      := build
needs.flightdesk := build
needs.frames     := build
needs.icons      := icons
needs.bench      := build bench
needs.video      := build video
needs.export-figures := build video figures
needs.build      := build test video
needs.test       := build test video fuzz
needs.asan-test   := build test video
needs.asan-build  := build test video
needs.clang-test  := build test video clang
needs.clang-build := build test video clang
needs.fuzz       := build fuzz
needs.fuzz-test  := build fuzz
needs.fuzz-build := build fuzz
needs.soak       := build test
needs.install    := build bench video
needs.package    := build bench video package
needs.web        := web
needs.serve      := web
needs.web-test   := build test video web browser
needs.windows    := windows
needs.windows-test := build windows
NEEDS := $(sort $(foreach goal,$(or $(MAKECMDGOALS),run),$(needs.$(goal))))

# The release build's optional parts, each on when a command needs it. A build folder's first
# configuration leaves out the rest, so that `make run` on a new machine needs no test,
# benchmark or video library; later ones only add, never take a part away.
switch = $(if $(filter $1,$(NEEDS)),-D$2=ON,$(if $(wildcard build/CMakeCache.txt),,-D$2=OFF))
SWITCHES = $(call switch,test,BUILD_TESTING) $(call switch,bench test,QUOVA_BENCH) $(call switch,video,QUOVA_VIDEO)

run: configure
	$(BUILD) --target quovaintro
	cd $(DATA) && ../../$(BIN)/quovaintro

blobs: configure
	$(BUILD) --target quovablobs
	$(BIN)/quovablobs

flightdesk: configure
	$(BUILD) --target flightdesk flightdesk-accounts
	$(BIN)/flightdesk

test: build fuzz-test
	ctest --preset release -j $(JOBS)

# The whole suite in another build: make asan-test (the sanitizers), make clang-test (clang++).
# make asan-build, clang-build and fuzz-build only build.
asan-build clang-build fuzz-build: %-build: bootstrap
	cmake --preset $* >/dev/null
	cmake --build --preset $*

asan-test clang-test: %-test: %-build
	ctest --preset $* -j $(JOBS)

# The fuzz targets build with clang in build-fuzz/ (fuzz-build above); the release build stays as
# it is. make test runs a short fixed-seed pass of each; make fuzz fuzzes each for FUZZ_SECONDS.
FUZZ_SECONDS ?= 60
export FUZZ_SECONDS

fuzz-test: fuzz-build
	ctest --preset fuzz -j $(JOBS)

fuzz: fuzz-build
	ctest --preset fuzz-long -j $(JOBS)

# Long runs with flat memory: each demo headless through every phase for 100,000 frames,
# then live under Xvfb for a minute. make test runs a short version of each.
soak: build
	$(BIN)/soak intro --frames 100000
	$(BIN)/soak blobs --frames 100000
	$(BIN)/soak live $(BIN)/quovaintro --seconds 60
	$(BIN)/soak live $(BIN)/quovablobs --seconds 60

bench: configure
	$(BUILD) --target bench
	$(BIN)/bench

frames: configure
	$(BUILD) --target capture
	$(BIN)/capture intro --data $(DATA) --ticks 0,phases --sheet docs/intro-sheet.png
	$(BIN)/capture blobs --frames 300 --png docs && mv docs/blobs-000300.png docs/blobs-frame.png

# The windows' icons, built into the demos, drawn from the menu entries' scalable ones.
icons: bootstrap
	for icon in quova-intro quova-blobs; do \
	  rsvg-convert -w 64 -h 64 install/icons/$$icon.svg -o install/icons/$$icon.png; done

# The intro as a video file, 60 frames a second, with its song.
video: configure
	$(BUILD) --target capture
	$(BIN)/capture video intro --data $(DATA) --fps 60 quova-intro.mp4

# The export against the encoder alone on the same frames, at 800x600, 1080p and 4K, in
# turns: speed, cores and memory. About a quarter of an hour; wants a quiet machine.
export-figures: configure
	$(BUILD) --target capture
	tools/export-figures/export_figures.py

build: configure
	$(BUILD)

# What gets installed; building only these skips the tests.
INSTALLED := quovaintro quovablobs flightdesk flightdesk-accounts capture bench make-song make-pictures

# Installs under the configured prefix (/usr/local unless configured otherwise): programs,
# launchers, the intro's data, manual pages, menu entries, metainfo; no account file.
# make uninstall removes what the last install put there (build/install_manifest.txt).
install: configure
	$(BUILD) --target $(INSTALLED)
	cmake --install build --strip

uninstall:
	cmake -DMANIFEST=build/install_manifest.txt -P cmake/Uninstall.cmake

# The Debian packages build-package/quova-{demos,flightdesk,tools}_VERSION-1_amd64.deb (prefix /usr).
package: bootstrap
	cmake --preset package >/dev/null
	cmake --build --preset package --target $(INSTALLED)
	cd build-package && rm -f quova-*.deb && cpack

# The source tarball quova-VERSION.tar.gz of the tracked files; reproducible, see scripts/make-dist.
dist:
	scripts/make-dist

configure: bootstrap
	cmake --preset release $(SWITCHES) >/dev/null

bootstrap:
	@scripts/bootstrap $(NEEDS)

# The browser build: both demos as pages in build-web/, with Debian's emscripten. The two
# libraries are built for WebAssembly once, from Debian's sources, and kept in build-web/.
WEB    := build-web
EMENV  := NODE_PATH=$${NODE_PATH:-/usr/share/nodejs}
PORT   ?= 8000

web: bootstrap
	scripts/build-web-deps $(WEB)/deps
	$(EMENV) emcmake cmake -S . -B $(WEB) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	$(EMENV) cmake --build $(WEB)

serve: web
	@scripts/serve-pages $(WEB) $(PORT)

# The pages in headless Chromium against the native build's frames, and played live.
# NATIVE_FRAMES=DIR takes the native hashes that scripts/compare-frames --keep DIR kept.
web-test: build web
	python3 web/tests/page_test.py --pages $(WEB) --capture $(BIN)/capture --data $(DATA) \
	  $(if $(NATIVE_FRAMES),--native $(NATIVE_FRAMES))


# The Windows build: the programs cross-compiled with MinGW-w64 into build-windows/ over static
# libraries built from Debian's sources (kept in a cache outside the clone), and the zip
# dist/quova-VERSION-windows-x86_64.zip.
WINDOWS := build-windows

windows: bootstrap
	scripts/build-windows-deps $(WINDOWS)/deps
	cmake --preset windows >/dev/null
	cmake --build --preset windows -j $(JOBS)
	scripts/make-windows-zip $(WINDOWS) dist

# The in-process tests under Wine, then the zip's programs: the Linux build's frame hashes,
# and the demos live in a private X server.
windows-test: windows configure
	$(BUILD) --target capture
	ctest --preset windows -j $(JOBS)
	scripts/windows-check $(WINDOWS) dist $(BIN)/capture
