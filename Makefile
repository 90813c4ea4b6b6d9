# Thin entry points: each target installs what is missing, configures and builds first.
JOBS  ?= $(shell nproc)
BIN   := build/bin
DATA  := quovaintro/data

.PHONY: run blobs flightdesk test asan-test fuzz fuzz-test fuzz-build bench frames build bootstrap

run: build
	cd $(DATA) && ../../$(BIN)/quovaintro

blobs: build
	$(BIN)/quovablobs

flightdesk: build
	$(BIN)/flightdesk

# Tests that open real windows need an X server; xvfb-run starts a private one and stops it after.
test: build fuzz-test
	xvfb-run -a -s "-screen 0 1024x768x24" ctest --preset release -j $(JOBS)

asan-test: bootstrap
	cmake --preset asan >/dev/null
	cmake --build --preset asan
	xvfb-run -a -s "-screen 0 1024x768x24" ctest --preset asan -j $(JOBS)

# The fuzz targets build with clang in build-fuzz/; the release build stays as it is.
# make test runs a short fixed-seed pass of each; make fuzz fuzzes each for FUZZ_SECONDS.
FUZZ_SECONDS ?= 60
export FUZZ_SECONDS

fuzz-build: bootstrap
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz

fuzz-test: fuzz-build
	ctest --preset fuzz -j $(JOBS)

fuzz: fuzz-build
	ctest --preset fuzz-long -j $(JOBS)

bench: build
	$(BIN)/bench

frames: build
	$(BIN)/capture intro --data $(DATA) --ticks 0,100,225,300,400,500,650,800,1000,1500 --sheet docs/intro-sheet.png

build: bootstrap
	cmake --preset release >/dev/null
	cmake --build --preset release

bootstrap:
	@scripts/bootstrap
