#!/usr/bin/env python3
"""The browser pages in headless Chromium, served as `make serve` serves them: their capture mode
gives the native capture tool's hashes, and played live they draw, sound and stop on Escape.

Usage: page_test.py --pages BUILD_WEB --capture CAPTURE_TOOL --data INTRO_DATA [--screenshots DIR]
       [--native DIR]     (the native hashes as `scripts/compare-frames --keep DIR` kept them,
                           instead of capturing them again)
       [--skip-missing]   (exit 77, "skipped", when the pages or chromium are not there)"""

import argparse
import os
import re
import socket
import subprocess
import sys
import time
import unittest
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, find_chromium  # noqa: E402

SKIPPED = 77
SERVE_PAGES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "serve-pages")
options = None
server_url = None
browser = None

CANVAS_FACTS = """(() => {
  const canvas = document.getElementById('canvas');
  const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let lit = 0, blue = 0, brightBlue = 0;
  for (let i = 0; i < pixels.length; i += 4) {
    const [r, g, b] = [pixels[i], pixels[i + 1], pixels[i + 2]];
    if (r | g | b) ++lit;
    if (b > r && b > g) ++blue;
    if (b >= 128 && b > 2 * r && b > 2 * g) ++brightBlue;
  }
  return {lit, blue, brightBlue, total: pixels.length / 4, width: canvas.width, height: canvas.height};
})()"""

# The loudest sample now passing through the page's analyser.
ANALYSER_PEAK = """(() => {
  const analyser = Module.page.audio.analyser;
  const samples = new Float32Array(analyser.fftSize);
  analyser.getFloatTimeDomainData(samples);
  return samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);
})()"""


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def start_server(folder):
    """`make serve`'s server, on a free port."""
    port = free_port()
    server = subprocess.Popen([sys.executable, SERVE_PAGES, folder, str(port)], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    for _ in range(100):
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return server, f"http://127.0.0.1:{port}"
        except OSError:
            time.sleep(0.05)
    server.kill()
    raise RuntimeError("the page server did not start")


def listed_numbers(numbers):
    """The numbers of a capture list such as 0..300,100000, in order."""
    listed = []
    for part in numbers.split(","):
        first, _, last = part.partition("..")
        listed.extend(range(int(first), int(last or first) + 1))
    return listed


def native_hashes(demo, numbers):
    """The native capture tool's lines for those frames of `demo` (intro or blobs)."""
    if options.native:
        with open(os.path.join(options.native, demo + ".txt")) as kept:
            lines = {line.split()[0]: line for line in kept.read().splitlines()}
        return [lines.get(str(number), f"{number} not kept") for number in listed_numbers(numbers)]
    arguments = ["intro", "--data", options.data, "--ticks"] if demo == "intro" else ["blobs", "--frames"]
    return subprocess.run([options.capture, *arguments, numbers], check=True, capture_output=True,
                          text=True).stdout.splitlines()


def page_output(url):
    """The capture element's lines and its error once the page at `url` is done."""
    browser.open(url)
    done = browser.wait_for("document.getElementById('capture')?.dataset.done === '1'", timeout=600)
    assert done, f"{url} did not finish"
    element = "document.getElementById('capture')"
    return browser.evaluate(f"{element}.textContent").splitlines(), browser.evaluate(f"{element}.dataset.error")


def page_captures(page, numbers):
    return page_output(f"{server_url}/{page}?capture={numbers}")


class CaptureTest(unittest.TestCase):
    def test_intro_ticks_match_the_native_frames(self):
        lines, error = page_captures("quovaintro.html", "0..2100")
        self.assertIsNone(error)
        expected = native_hashes("intro", "0..2100")
        self.assertEqual(len(expected), 2101)
        differing = [f"{a} != {b}" for a, b in zip(lines, expected) if a != b]
        self.assertEqual(differing, [])
        self.assertEqual(lines, expected)

    def test_blob_frames_match_the_native_frames(self):
        lines, error = page_captures("quovablobs.html", "0..300,100000")
        self.assertIsNone(error)
        self.assertEqual(lines, native_hashes("blobs", "0..300,100000"))

    def test_a_list_that_does_not_parse_is_reported_in_the_page(self):
        for page, numbers in (("quovaintro.html", "20..10"), ("quovablobs.html", "1,x")):
            lines, error = page_captures(page, numbers)
            self.assertIn("capture:", error)
            self.assertEqual(lines, [error])


class BenchTest(unittest.TestCase):
    def test_a_clock_that_stands_still_gives_no_figure(self):
        still_clock = browser.run_before_each_document("performance.now = () => 1000; Date.now = () => 1000;")
        try:
            lines, error = page_output(f"{server_url}/quovablobs.html?bench")
        finally:
            browser.forget_script(still_clock)
        self.assertIn("the page's clock did not advance", error or "")
        self.assertEqual([line for line in lines if re.search(r"\d\.\d", line)], [], "a figure was shown")


class ServeTest(unittest.TestCase):
    def test_a_port_in_use_is_passed_over_for_a_free_one(self):
        with socket.socket() as taken:
            taken.bind(("127.0.0.1", 0))
            taken.listen()
            port = taken.getsockname()[1]
            server = subprocess.Popen([sys.executable, SERVE_PAGES, options.pages, str(port)],
                                      stdout=subprocess.PIPE, text=True)
            try:
                said = server.stdout.readline()
                chosen = re.search(r"port (\d+) is in use, serving on (\d+)", said)
                self.assertTrue(chosen, said)
                self.assertEqual(int(chosen[1]), port)
                url = f"http://127.0.0.1:{chosen[2]}/quovaintro.html"
                with urllib.request.urlopen(url, timeout=10) as page:
                    self.assertEqual(page.status, 200)
            finally:
                server.kill()
                server.wait()
                server.stdout.close()


class FileTest(unittest.TestCase):
    def test_a_page_opened_from_a_file_says_how_to_serve_it(self):
        browser.open("file://" + os.path.abspath(os.path.join(options.pages, "quovaintro.html")))
        self.assertEqual(browser.wait_for("document.body.dataset.state === 'stopped'", 10), True)
        self.assertIn("make serve", browser.evaluate("document.getElementById('overlay').textContent"))


class LiveTest(unittest.TestCase):
    def start(self, page):
        browser.open(f"{server_url}/{page}")
        self.assertEqual(browser.wait_for("document.body.dataset.state === 'waiting'", timeout=20), True,
                         "the page never offered to start")
        self.assertIn("click to start", browser.evaluate("document.getElementById('overlay').textContent"))
        self.assertEqual(browser.evaluate("document.getElementById('canvas').style.visibility"), "")
        browser.click(640, 360)

    def wait_until_drawn(self, seconds):
        return browser.wait_for(f"(() => {{ const f = {CANVAS_FACTS}; return f.lit > 0 ? f : null; }})()", seconds)

    def screenshot(self, name):
        path = os.path.join(options.screenshots, name)
        browser.screenshot(path)
        print(f"\n  screenshot: {path}", file=sys.stderr)

    def test_intro_plays_sounds_and_stops_on_escape(self):
        self.start("quovaintro.html")
        facts = self.wait_until_drawn(3)
        self.assertTrue(facts, "no lit pixel on the canvas within 3 s of the click")
        self.assertEqual((facts["width"], facts["height"]), (800, 600))
        self.assertEqual(browser.evaluate("document.body.dataset.state"), "playing")
        self.assertTrue(browser.evaluate("!!document.fullscreenElement"), "the click did not go full screen")

        self.assertEqual(browser.wait_for("Module.page.audio?.context.state === 'running'", 3), True)
        self.assertTrue(browser.wait_for("Module.page.peak > 0.01", 5), "the music layer produced only silence")
        self.assertGreater(browser.wait_for(ANALYSER_PEAK, 5), 0.0, "nothing passed the analyser")

        time.sleep(4)  # into the picture phases, for the screenshot
        frames_before = browser.evaluate("Module.page.frames")
        time.sleep(2)
        frames_per_second = (browser.evaluate("Module.page.frames") - frames_before) / 2
        print(f"\n  quovaintro: {frames_per_second:.1f} frames per second", file=sys.stderr)
        self.assertGreater(frames_per_second, 5)
        self.screenshot("quovaintro.png")

        browser.press("Escape", "Escape", 27)
        self.assertEqual(browser.wait_for("document.body.dataset.state === 'played'", 3), True,
                         "Escape did not end the intro")
        self.assertIn("played", browser.evaluate("document.getElementById('overlay').textContent"))
        self.assertIsNone(browser.evaluate("Module.page.audio"), "the sound went on after the end")
        self.assertTrue(browser.wait_for("!document.fullscreenElement", 3), "still full screen after the end")
        frames_after_end = browser.evaluate("Module.page.frames")
        time.sleep(0.5)
        self.assertEqual(browser.evaluate("Module.page.frames"), frames_after_end, "frames after the end")

        # Played again: the same start, the same sound.
        browser.click(640, 360)
        self.assertEqual(browser.wait_for("document.body.dataset.state === 'playing'", 3), True)
        self.assertTrue(browser.wait_for("Module.page.audio?.context.state === 'running'", 3))
        self.assertTrue(self.wait_until_drawn(3))
        self.assertEqual(browser.errors(), [])

    def test_blobs_page_shows_blue_blobs(self):
        self.start("quovablobs.html")
        self.assertTrue(self.wait_until_drawn(3), "no lit pixel on the canvas within 3 s of the click")
        time.sleep(1)
        facts = browser.evaluate(CANVAS_FACTS)
        self.assertEqual((facts["width"], facts["height"]), (640, 480))
        # Blobs in a field of blues: every lit pixel is blue, and the blobs' bright cores are
        # a good part of the frame.
        self.assertGreater(facts["lit"], 0)
        self.assertEqual(facts["blue"], facts["lit"])
        self.assertGreater(facts["brightBlue"], facts["total"] // 50)
        self.screenshot("quovablobs.png")
        browser.press("Escape", "Escape", 27)
        self.assertEqual(browser.wait_for("document.body.dataset.state === 'played'", 3), True)
        self.assertEqual(browser.errors(), [])


def main():
    global options, server_url, browser
    parser = argparse.ArgumentParser()
    parser.add_argument("--pages", required=True)
    parser.add_argument("--capture", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--screenshots")
    parser.add_argument("--native")
    parser.add_argument("--skip-missing", action="store_true")
    options, rest = parser.parse_known_args()
    options.data = os.path.abspath(options.data)
    options.screenshots = os.path.abspath(options.screenshots or os.path.join(options.pages, "screenshots"))
    chromium = find_chromium()
    pages_there = all(os.path.exists(os.path.join(options.pages, page + ".wasm"))
                      for page in ("quovaintro", "quovablobs"))
    if not chromium or not pages_there:
        missing = "chromium" if not chromium else f"the pages in {options.pages} (make web)"
        print(f"page_test: {missing} not found", file=sys.stderr)
        return SKIPPED if options.skip_missing else 1
    os.makedirs(options.screenshots, exist_ok=True)
    server, server_url = start_server(options.pages)
    browser = Browser(chromium)
    try:
        program = unittest.main(argv=[sys.argv[0], *rest], exit=False, verbosity=2)
        return 0 if program.result.wasSuccessful() else 1
    finally:
        browser.close()
        server.kill()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
