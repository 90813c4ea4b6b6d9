# Thin entry points: each target installs what is missing, configures, and builds what it runs.
JOBS  ?= $(shell nproc)
BIN   := build/bin
DATA  := quovaintro/data
BUILD := cmake --build --preset release

.PHONY: run blobs flightdesk test asan-test bench frames video build configure bootstrap install package

run: configure
	$(BUILD) --target quovaintro
	cd $(DATA) && ../../$(BIN)/quovaintro

blobs: configure
	$(BUILD) --target quovablobs
	$(BIN)/quovablobs

flightdesk: configure
	$(BUILD) --target flightdesk
	$(BIN)/flightdesk

# Tests that open real windows need an X server; xvfb-run starts a private one and stops it after.
test: build
	xvfb-run -a -s "-screen 0 1024x768x24" ctest --preset release -j $(JOBS)

asan-test: bootstrap
	cmake --preset asan >/dev/null
	cmake --build --preset asan
	xvfb-run -a -s "-screen 0 1024x768x24" ctest --preset asan -j $(JOBS)

bench: configure
	$(BUILD) --target bench
	$(BIN)/bench

frames: configure
	$(BUILD) --target capture
	$(BIN)/capture intro --data $(DATA) --ticks 0,100,225,300,400,500,650,800,1000,1500 --sheet docs/intro-sheet.png

# The intro as a video file, 60 frames a second, with its song.
video: configure
	$(BUILD) --target capture
	$(BIN)/capture video intro --data $(DATA) --fps 60 quova-intro.mp4

build: configure
	$(BUILD)

# What gets installed; building only these skips the tests.
INSTALLED := quovaintro quovablobs flightdesk flightdesk-accounts capture bench make-song make-pictures

# Installs under the configured prefix (/usr/local unless configured otherwise): programs,
# launchers, the intro's data, manual pages, menu entries, the account file.
install: configure
	$(BUILD) --target $(INSTALLED)
	cmake --install build

# The Debian package build-package/quova_VERSION_amd64.deb (prefix /usr): apt install ./quova_...deb
package: bootstrap
	cmake --preset package >/dev/null
	cmake --build --preset package --target $(INSTALLED)
	cd build-package && cpack

configure: bootstrap
	cmake --preset release >/dev/null

bootstrap:
	@scripts/bootstrap
