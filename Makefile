# Thin entry points: each target installs what is missing, configures and builds first.
JOBS  ?= $(shell nproc)
BIN   := build/bin
DATA  := quovaintro/data

.PHONY: run blobs flightdesk test asan-test bench frames video build bootstrap

run: build
	cd $(DATA) && ../../$(BIN)/quovaintro

blobs: build
	$(BIN)/quovablobs

flightdesk: build
	$(BIN)/flightdesk

# Tests that open real windows need an X server; xvfb-run starts a private one and stops it after.
test: build
	xvfb-run -a -s "-screen 0 1024x768x24" ctest --preset release -j $(JOBS)

asan-test: bootstrap
	cmake --preset asan >/dev/null
	cmake --build --preset asan
	xvfb-run -a -s "-screen 0 1024x768x24" ctest --preset asan -j $(JOBS)

bench: build
	$(BIN)/bench

frames: build
	$(BIN)/capture intro --data $(DATA) --ticks 0,100,225,300,400,500,650,800,1000,1500 --sheet docs/intro-sheet.png

# The intro as a video file, 60 frames a second, with its song.
video: build
	$(BIN)/capture video intro --data $(DATA) --fps 60 quova-intro.mp4

build: bootstrap
	cmake --preset release >/dev/null
	cmake --build --preset release

bootstrap:
	@scripts/bootstrap
