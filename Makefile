# Thin entry points: each target installs what is missing, configures and builds first.
JOBS  ?= $(shell nproc)
BIN   := build/bin
DATA  := quovaintro/data

.PHONY: run blobs flightdesk test asan-test fuzz fuzz-test fuzz-build soak bench frames build bootstrap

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

# Long runs with flat memory: each demo headless through every phase for 100,000 frames,
# then live under Xvfb for a minute. make test runs a short version of each.
soak: build
	$(BIN)/soak intro --frames 100000
	$(BIN)/soak blobs --frames 100000
	xvfb-run -a -s "-screen 0 1024x768x24" sh -c \
	  '$(BIN)/soak live $(BIN)/quovaintro --seconds 60 && $(BIN)/soak live $(BIN)/quovablobs --seconds 60'

bench: build
	$(BIN)/bench

frames: build
	$(BIN)/capture intro --data $(DATA) --ticks 0,100,225,300,400,500,650,800,1000,1500 --sheet docs/intro-sheet.png

build: bootstrap
	cmake --preset release >/dev/null
	cmake --build --preset release

bootstrap:
	@scripts/bootstrap
