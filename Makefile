# Thin entry points: each target installs what is missing, configures and builds first.
JOBS  ?= $(shell nproc)
BIN   := build/bin
DATA  := quovaintro/data
# Tests that open real windows need an X server; xvfb-run starts a private one and stops it after.
XVFB  := xvfb-run -a -s "-screen 0 1024x768x24"

.PHONY: run blobs flightdesk test asan-test clang-test bench frames build bootstrap

run: build
	cd $(DATA) && ../../$(BIN)/quovaintro

blobs: build
	$(BIN)/quovablobs

flightdesk: build
	$(BIN)/flightdesk

test: build
	$(XVFB) ctest --preset release -j $(JOBS)

asan-test: bootstrap
	cmake --preset asan >/dev/null
	cmake --build --preset asan
	$(XVFB) ctest --preset asan -j $(JOBS)

clang-test: bootstrap
	cmake --preset clang >/dev/null
	cmake --build --preset clang
	$(XVFB) ctest --preset clang -j $(JOBS)

bench: build
	$(BIN)/bench

frames: build
	$(BIN)/capture intro --data $(DATA) --ticks 0,100,225,300,400,500,650,800,1000,1500 --sheet docs/intro-sheet.png

build: bootstrap
	cmake --preset release >/dev/null
	cmake --build --preset release

bootstrap:
	@scripts/bootstrap
