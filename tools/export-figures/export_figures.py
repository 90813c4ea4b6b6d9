#!/usr/bin/env python3
"""The video export against the encoder alone. For each size the intro is exported with
`capture video`, and the very same frames, already converted to the encoder's yuv420p,
are encoded by the ffmpeg command line's libx264 at the same settings ("x264 alone"),
the two taking turns round after round so that a change in the machine's load falls on
both. The frames come from the export itself: an export at CRF 0 (lossless in YUV),
decoded to raw frames. That both ran on the same frames at the same settings is checked:
their H.264 streams must be the same bytes.

Prints, per size and preset: the median wall time of each, times real time, export over
alone, the cores each kept busy (processor time over wall time) and the peak resident
memory; then the export of the whole intro at the largest size but one, and the 4K
trade-off between x264's threads and look-ahead on one side, memory and speed on the
other.

  tools/export-figures/export_figures.py [--capture build/bin/capture] [--rounds 3]
      [--sizes 800x600:105,1920x1080:25,3840x2160:6] [--fast 1920x1080] [--whole 1920x1080:105]
      [--caps 0:40,12:5,12:10,8:10] [--work DIR]

A size is WIDTHxHEIGHT:SECONDS; the raw frames of each (up to about 4.5 GB at the default
lengths) are made in the work folder one size at a time and removed after. --fast adds
ultrafast beside medium at that size; --caps are THREADS:LOOKAHEAD pairs for x264 alone at
the largest size (0: x264's own choice).
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FPS = 60
CRF = 18


def measure(command):
    """Runs `command`; returns wall seconds, cores kept busy and peak resident MiB."""
    started = time.monotonic()
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.monotonic() - started
    errors = process.stderr.read().decode()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"export_figures: {' '.join(command)} failed: {errors}")
    return {"wall": wall, "cores": (usage.ru_utime + usage.ru_stime) / wall, "resident": usage.ru_maxrss / 1024}


def export_command(capture, data, size, seconds, preset, out, crf=CRF):
    return [capture, "video", "intro", "--data", data, "--size", size, "--seconds", str(seconds),
            "--preset", preset, "--crf", str(crf), out]


def alone_command(frames, size, preset, settings, out):
    """x264 on raw frames with the export's settings: its colour tags and pixel aspect too,
    so that the streams can be compared byte for byte."""
    threads, lookahead = settings
    return ["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "yuv420p", "-s", size, "-r", str(FPS),
            "-i", frames, "-vf", "setsar=1", "-c:v", "libx264", "-preset", preset, "-crf", str(CRF),
            "-threads", str(threads)] + (["-x264-params", f"rc-lookahead={lookahead}"] if lookahead else []) + [
            "-colorspace", "bt709", "-color_primaries", "bt709", "-color_trc", "bt709", "-color_range", "tv",
            "-movflags", "+faststart", "-f", "mp4", out]


def video_stream(path):
    return subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-map", "0:v", "-c", "copy", "-f", "h264", "-"],
                          check=True, stdout=subprocess.PIPE).stdout


def x264_settings(path):
    """The threads and look-ahead that x264 wrote into the stream's settings (no look-ahead:
    0, as at the fastest presets)."""
    text = video_stream(path)[:20000].decode("latin-1")
    threads = re.search(r" threads=(\d+)", text)
    lookahead = re.search(r" rc_lookahead=(\d+)", text)
    if not threads:
        sys.exit(f"export_figures: no x264 settings in {path}")
    return int(threads.group(1)), int(lookahead.group(1)) if lookahead else 0


def make_frames(capture, data, size, seconds, work):
    """The export's own frames as raw yuv420p, through a lossless export."""
    lossless = os.path.join(work, "lossless.mp4")
    frames = os.path.join(work, "frames.yuv")
    measure(export_command(capture, data, size, seconds, "ultrafast", lossless, crf=0))
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", lossless, "-map", "0:v", "-f", "rawvideo",
                    "-pix_fmt", "yuv420p", frames], check=True)
    os.unlink(lossless)
    return frames


def summary(runs):
    return {"wall": statistics.median(r["wall"] for r in runs),
            "cores": statistics.fmean(r["cores"] for r in runs),
            "resident": max(r["resident"] for r in runs)}


def compare(capture, data, size, seconds, presets, rounds, work):
    """Rows of export against x264 alone at `size`, for each preset."""
    frames = make_frames(capture, data, size, seconds, work)
    exported, alone = os.path.join(work, "export.mp4"), os.path.join(work, "alone.mp4")
    rows = []
    for preset in presets:
        runs = {"export": [], "alone": []}
        same = None
        for round_number in range(rounds):
            # Turns alternate which goes first, so that neither always follows the other.
            order = ["export", "alone"] if round_number % 2 == 0 else ["alone", "export"]
            if round_number == 0:
                order = ["export", "alone"]  # the export's settings are read from its file
            for which in order:
                if which == "export":
                    runs["export"].append(measure(export_command(capture, data, size, seconds, preset, exported)))
                    settings = x264_settings(exported)
                else:
                    runs["alone"].append(measure(alone_command(frames, size, preset, settings, alone)))
            if same is None:
                same = video_stream(exported) == video_stream(alone)
        rows.append({"size": size, "preset": preset, "seconds": seconds, "same": same, "settings": settings,
                     "export": summary(runs["export"]), "alone": summary(runs["alone"])})
    return rows, frames


def trade_off(frames, size, seconds, caps, rounds, work):
    """x264 alone at `size` with each cap of threads and look-ahead."""
    out = os.path.join(work, "capped.mp4")
    runs = {cap: [] for cap in caps}
    for _ in range(rounds):
        for cap in caps:
            runs[cap].append(measure(alone_command(frames, size, "medium", cap, out)))
    return [{"cap": cap, "seconds": seconds, **summary(runs[cap])} for cap in caps]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--capture", default=os.path.join(ROOT, "build", "bin", "capture"))
    parser.add_argument("--data", default=os.path.join(ROOT, "quovaintro", "data"))
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--sizes", default="800x600:105,1920x1080:25,3840x2160:6")
    parser.add_argument("--fast", default="1920x1080")
    parser.add_argument("--whole", default="1920x1080:105")
    parser.add_argument("--caps", default="0:40,12:5,12:10,8:10")
    parser.add_argument("--work", default=None)
    arguments = parser.parse_args()
    if shutil.which("ffmpeg") is None:
        sys.exit("export_figures: needs the ffmpeg command (scripts/bootstrap figures)")
    sizes = [(size, float(seconds)) for size, seconds in (item.split(":") for item in arguments.sizes.split(","))]
    caps = [tuple(int(n) for n in item.split(":")) for item in arguments.caps.split(",") if item]
    work = tempfile.mkdtemp(prefix="export-figures-", dir=arguments.work)
    load_before = os.getloadavg()[0]
    try:
        rows, capped = [], []
        for size, seconds in sizes:
            presets = ["medium", "ultrafast"] if size == arguments.fast else ["medium"]
            size_rows, frames = compare(arguments.capture, arguments.data, size, seconds, presets, arguments.rounds,
                                        work)
            rows += size_rows
            if size == sizes[-1][0] and caps:
                capped = trade_off(frames, size, seconds, caps, arguments.rounds, work)
            os.unlink(frames)
        whole = []
        if arguments.whole:
            size, seconds = arguments.whole.split(":")
            out = os.path.join(work, "whole.mp4")
            for preset in ["medium", "ultrafast"]:
                runs = [measure(export_command(arguments.capture, arguments.data, size, seconds, preset, out))
                        for _ in range(arguments.rounds)]
                whole.append({"size": size, "preset": preset, "seconds": float(seconds), **summary(runs)})
    finally:
        shutil.rmtree(work, ignore_errors=True)

    print(f"export against x264 alone: median of {arguments.rounds} rounds, {os.cpu_count()} cores, "
          f"load average {load_before:.1f} before, {os.getloadavg()[0]:.1f} after")
    print(f"{'size':>10} {'preset':>9} {'video':>6} {'export':>14} {'x264 alone':>14} {'ratio':>6} "
          f"{'cores':>11} {'resident MiB':>13} {'x264 threads':>12} {'same stream':>11}")
    for r in rows:
        e, a = r["export"], r["alone"]
        print(f"{r['size']:>10} {r['preset']:>9} {r['seconds']:>5.0f}s "
              f"{e['wall']:>6.1f}s {r['seconds'] / e['wall']:>5.2f}x {a['wall']:>6.1f}s {r['seconds'] / a['wall']:>5.2f}x "
              f"{e['wall'] / a['wall']:>6.3f} {e['cores']:>5.1f}/{a['cores']:<5.1f} {e['resident']:>6.0f}/{a['resident']:<6.0f} "
              f"{r['settings'][0]:>5}, la {r['settings'][1]:<3} {'yes' if r['same'] else 'NO':>6}")
    if whole:
        print("\nthe whole intro, export only")
        for w in whole:
            print(f"{w['size']:>10} {w['preset']:>9} {w['seconds']:>5.0f}s {w['wall']:>6.1f}s "
                  f"{w['seconds'] / w['wall']:>5.2f}x real time, {w['cores']:.1f} cores, {w['resident']:.0f} MiB")
    if capped:
        first = capped[0]
        print(f"\nx264 alone at {sizes[-1][0]}, medium: threads and look-ahead (threads 0: x264's own choice)")
        for c in capped:
            print(f"  threads {c['cap'][0]:>2}, look-ahead {c['cap'][1]:>2}: {c['wall']:>6.1f}s "
                  f"{c['seconds'] / c['wall']:>5.2f}x real time, {first['wall'] / c['wall']:>5.1%} of the first's speed, "
                  f"{c['cores']:>4.1f} cores, {c['resident']:>5.0f} MiB")
    if not all(r["same"] for r in rows):
        sys.exit("export_figures: an export and x264 alone made different streams: not the same frames or settings")


if __name__ == "__main__":
    main()
