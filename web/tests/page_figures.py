#!/usr/bin/env python3
"""The browser pages' figures, measured: the wasm size, each page's compressed size, the frame rate in
headless Chromium, and a frame of each intro phase in the page against the native benchmark suite,
each as a multiple of its own run's memcpy floor.

Usage: page_figures.py --pages BUILD_WEB --bench BENCH_TOOL"""

import argparse
import gzip
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, find_chromium  # noqa: E402
from page_test import start_server  # noqa: E402

PAGES = ("quovaintro", "quovablobs")


def sizes(folder):
    print("page          wasm bytes   whole page bytes   gzip -9 bytes")
    for page in PAGES:
        files = [os.path.join(folder, page + suffix) for suffix in (".html", ".js", ".wasm", ".data")]
        files = [name for name in files if os.path.exists(name)]
        whole = sum(os.path.getsize(name) for name in files)
        packed = sum(len(gzip.compress(open(name, "rb").read(), 9)) for name in files)
        print(f"{page:12} {os.path.getsize(files[2]):11} {whole:18} {packed:15}")


def frame_rate(browser, url):
    browser.open(url)
    browser.wait_for("document.body.dataset.state === 'waiting'", 20)
    browser.click(640, 360)
    browser.wait_for("Module.page.frames > 0", 5)
    time.sleep(1)
    before, start = browser.evaluate("Module.page.frames"), time.monotonic()
    time.sleep(5)
    return (browser.evaluate("Module.page.frames") - before) / (time.monotonic() - start)


def page_bench(browser, url):
    browser.open(url)
    browser.wait_for("document.getElementById('capture')?.dataset.done === '1'", 300)
    lines = browser.evaluate("document.getElementById('capture').textContent").split("\n")
    problem = browser.evaluate("document.getElementById('capture').dataset.error")
    if problem:
        sys.exit(f"page_figures: {url}: {problem}")
    return {name: float(value) for name, value in (line.split() for line in lines if line)}


def native_bench(tool):
    output = subprocess.run([tool, "--benchmark_filter=floor|intro|blobs", "--benchmark_repetitions=5"],
                            check=True, capture_output=True, text=True).stdout
    times = {}
    for line in output.splitlines():  # "name   <time> ns   <cpu> ns   <iterations>", in colours
        line = re.sub(r"\x1b\[[0-9;]*m", "", line)
        match = re.match(r"^(\S+)\s+([\d.]+) (ns|us|ms)\s", line)
        if match:  # the best repetition, as the page takes its best batch
            taken = float(match[2]) * {"ns": 1e-3, "us": 1, "ms": 1e3}[match[3]]
            times[match[1]] = min(taken, times.get(match[1], taken))
    return times


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pages", required=True)
    parser.add_argument("--bench", required=True)
    options = parser.parse_args()
    sizes(options.pages)
    server, url = start_server(options.pages)
    browser = Browser(find_chromium())
    try:
        for page in PAGES:
            print(f"{page}: {frame_rate(browser, f'{url}/{page}.html'):.1f} frames per second")
        web = page_bench(browser, f"{url}/quovaintro.html?bench")
        web.update(page_bench(browser, f"{url}/quovablobs.html?bench"))
    finally:
        browser.close()
        server.kill()
    native = native_bench(options.bench)
    print("benchmark            wasm us  native us  wasm/native  wasm/floor  native/floor")
    for name in web:
        wasm_floor = web[name] / web["floor/memcpy_frame"]
        native_floor = native[name] / native["floor/memcpy_frame"]
        print(f"{name:20} {web[name]:8.1f} {native[name]:10.1f} {web[name] / native[name]:12.2f} "
              f"{wasm_floor:11.2f} {native_floor:13.2f}")


if __name__ == "__main__":
    main()
