#!/usr/bin/env python3
"""The live demos' cost: each runs full screen on an Xvfb screen of its own, and the figures
are read from outside the process, over a window of time after it has warmed up:

  frames per second and the intervals between presents (present_log, loaded with LD_PRELOAD),
  core share (utime + stime from /proc/PID/stat over the window), resident memory (VmRSS
  at the end), first frame (from starting the program to its first present returning).

  tools/live-figures/live_figures.py [--bin build/bin] [--seconds 12] [--repeat 3]
                                     [--size 1024x768] [--env NAME=VALUE ...] [PROGRAM ...]

PROGRAM is quovaintro or quovablobs (default both). Each --env adds a run of every program
with that setting besides the default one (for example --env VORNGFX_VSYNC=0).
"""
import argparse
import os
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WARM_UP_SECONDS = 2.0


def start_screen(size):
    """An Xvfb of our own; returns (process, ":N")."""
    for number in range(140, 200):
        if os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", f"{size}x24", "-noreset", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                return server, f":{number}"
            if server.poll() is not None:
                break
            time.sleep(0.05)
        server.kill()
        server.wait()
    sys.exit("live_figures: cannot start Xvfb")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")  # utime, stime


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def presents(path):
    with open(path, "rb") as log:
        data = log.read()
    return [value / 1e9 for (value,) in struct.iter_unpack("<q", data[: len(data) // 8 * 8])]


def run(program, bin_folder, display, seconds, extra_env):
    bin_folder = os.path.abspath(bin_folder)
    log = tempfile.NamedTemporaryFile(prefix="present-", suffix=".log", delete=False).name
    env = dict(os.environ, DISPLAY=display, PRESENT_LOG=log,
               LD_PRELOAD=os.path.join(bin_folder, "..", "tools", "live-figures", "libpresent_log.so"))
    env.update(extra_env)
    executable = os.path.abspath(os.path.join(bin_folder, program))
    cwd = os.path.join(ROOT, "quovaintro", "data") if program == "quovaintro" else ROOT
    started = time.monotonic()
    process = subprocess.Popen([executable], cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    time.sleep(WARM_UP_SECONDS)
    if process.poll() is not None:
        sys.exit(f"live_figures: {program} ended: {process.stderr.read().decode()}")
    cpu_before, window_start = cpu_seconds(process.pid), time.monotonic()
    time.sleep(seconds)
    cpu_after, window_end = cpu_seconds(process.pid), time.monotonic()
    memory = resident_mib(process.pid)
    process.send_signal(signal.SIGTERM)
    process.wait()
    times = presents(log)
    os.unlink(log)
    inside = [t for t in times if window_start <= t <= window_end]
    intervals = [1000 * (b - a) for a, b in zip(inside, inside[1:])]
    return {
        "cores": (cpu_after - cpu_before) / (window_end - window_start),
        "fps": len(intervals) / (inside[-1] - inside[0]) if len(inside) > 1 else 0.0,
        "resident": memory,
        "first": times[0] - started if times else float("nan"),
        "mean": statistics.fmean(intervals) if intervals else float("nan"),
        "stdev": statistics.pstdev(intervals) if intervals else float("nan"),
        "p1": percentile(intervals, 0.01),
        "p99": percentile(intervals, 0.99),
        "min": min(intervals, default=float("nan")),
        "max": max(intervals, default=float("nan")),
    }


def percentile(values, fraction):
    if not values:
        return float("nan")
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("programs", nargs="*", default=["quovaintro", "quovablobs"])
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "bin"))
    parser.add_argument("--seconds", type=float, default=12.0)
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--size", default="1024x768")
    parser.add_argument("--env", action="append", default=[])
    arguments = parser.parse_args()
    settings = [("default", {})] + [(e, dict([e.split("=", 1)])) for e in arguments.env]
    server, display = start_screen(arguments.size)
    try:
        print("| run | cores | fps | interval mean ± sd (1st-99th pct; min-max) ms | resident MiB | first frame s |")
        print("|---|---|---|---|---|---|")
        for program in arguments.programs:
            for name, extra in settings:
                for _ in range(arguments.repeat):
                    r = run(program, arguments.bin, display, arguments.seconds, extra)
                    print(f"| {program} {name} | {r['cores']:.3f} | {r['fps']:.1f} | {r['mean']:.2f} ± {r['stdev']:.2f} "
                          f"({r['p1']:.1f}-{r['p99']:.1f}; {r['min']:.1f}-{r['max']:.1f}) | {r['resident']:.0f} | "
                          f"{r['first']:.3f} |", flush=True)
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
