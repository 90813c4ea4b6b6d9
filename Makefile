# Thin entry points: each target installs what is missing, configures and builds first.
JOBS  ?= $(shell nproc)
BIN   := build/bin
DATA  := quovaintro/data

.PHONY: run blobs flightdesk test asan-test bench frames build bootstrap web serve web-test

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

build: bootstrap
	cmake --preset release >/dev/null
	cmake --build --preset release

bootstrap:
	@scripts/bootstrap

# The browser build: both demos as pages in build-web/, with Debian's emscripten. The two
# libraries are built for WebAssembly once, from Debian's sources, and kept in build-web/.
WEB    := build-web
EMENV  := NODE_PATH=$${NODE_PATH:-/usr/share/nodejs}
PORT   ?= 8000

web:
	@scripts/bootstrap web
	scripts/build-web-deps $(WEB)/deps-src $(WEB)/deps
	$(EMENV) emcmake cmake -S . -B $(WEB) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	$(EMENV) cmake --build $(WEB)

serve: web
	@echo "serving $(WEB)/ at http://127.0.0.1:$(PORT)/quovaintro.html and /quovablobs.html"
	python3 -m http.server $(PORT) --bind 127.0.0.1 --directory $(WEB)

# The pages in headless Chromium against the native build's frames, and played live.
web-test: build web
	@scripts/bootstrap browser
	python3 web/tests/page_test.py --pages $(WEB) --capture $(BIN)/capture --data $(DATA)

