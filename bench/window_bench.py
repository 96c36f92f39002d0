#!/usr/bin/env python3
"""CPU time per frame of the game in a window.

Runs the game with a driver script on standard input, brings it to a screen, sizes the
window, lets it settle, then counts the CPU time (user and system, every thread of the
process, Mesa's render threads included) over a fixed number of frames. Each case runs
in a fresh process and a fresh data folder; the median of the runs is reported.

Needs a display big enough for the window (window_bench.sh starts a virtual one).
"""

import argparse
import ctypes
import os
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

# What each screen runs before the counted frames.
SCREENS = {
    # The merge board after its tutorial, nothing touched.
    "merge": ["until StartButton", "set HaveComputeEnterGame true", "wait 3"],
    # The second campaign battle once its first wave, five bandits, stands at its cover and fires.
    "battle": ["until StartButton", "set HaveComputeEnterGame true", "set XinShouLevel 1", "set NowLevel 2",
               "load Level2", "wait 8"],
}


class XDisplay:
    """The few Xlib calls that find and size the game's window."""

    def __init__(self):
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                      ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                      ctypes.POINTER(ctypes.c_uint)]
        self.x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
        self.x.XResizeWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint, ctypes.c_uint]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.dpy = self.x.XOpenDisplay(None)
        if not self.dpy:
            sys.exit("window_bench: no display (run it through window_bench.sh)")

    def find(self, title):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        self.x.XQueryTree(self.dpy, self.x.XDefaultRootWindow(self.dpy), ctypes.byref(root), ctypes.byref(parent),
                          ctypes.byref(children), ctypes.byref(count))
        found = None
        for i in range(count.value):
            name = ctypes.c_char_p()
            if self.x.XFetchName(self.dpy, children[i], ctypes.byref(name)) and name.value:
                if name.value.decode() == title:
                    found = children[i]
                self.x.XFree(name)
        if children:
            self.x.XFree(children)
        return found

    def resize(self, window, width, height):
        self.x.XResizeWindow(self.dpy, window, width, height)
        self.x.XSync(self.dpy, 0)

    def close(self):
        self.x.XCloseDisplay(self.dpy)


def cpu_seconds(pid):
    """User plus system time of every thread of the process so far."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


class Game:
    def __init__(self, binary, lang, data):
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        self.proc = subprocess.Popen([binary, "--window", "--data-dir", data, "--lang", lang, "--script", "-"],
                                     cwd=ROOT, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     text=True, env=env)

    def run(self, *commands):
        """Runs the commands and waits until the game has done them."""
        for c in commands:
            self.proc.stdin.write(c + "\n")
        self.proc.stdin.write("scene\n")
        self.proc.stdin.flush()
        while True:
            line = self.proc.stdout.readline()
            if not line:
                sys.exit("window_bench: the game stopped: " + self.proc.stderr.read().strip())
            if line.startswith('{"scene"'):
                return

    def quit(self):
        try:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        self.proc.wait(timeout=60)


def measure(args, screen, display, data):
    game = Game(args.game, args.lang, data)
    try:
        game.run(*SCREENS[screen])
        if args.size:
            window = display.find("Quellmark")
            if window is None:
                sys.exit("window_bench: the game's window was not found")
            display.resize(window, *args.size)
        game.run("frames 30")
        shot = os.path.join(data, "size.png")
        game.run("shot " + shot)
        area = png_size(shot)
        perf = None
        if args.perf:
            perf = subprocess.Popen(["perf", "record", "-q", "-g", "-p", str(game.proc.pid), "-o",
                                     f"{args.perf}-{screen}.data"], stderr=subprocess.DEVNULL)
            time.sleep(1)
        start, wall = cpu_seconds(game.proc.pid), time.monotonic()
        game.run(f"frames {args.frames}")
        cpu, wall = cpu_seconds(game.proc.pid) - start, time.monotonic() - wall
        if perf:
            perf.send_signal(signal.SIGINT)
            perf.wait()
        if args.keep_shot:
            game.run(f"shot {args.keep_shot}-{screen}.png")
        return cpu / args.frames * 1000, args.frames / wall, area
    finally:
        game.quit()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", default=os.path.join(ROOT, "build/test/src/quellmark"))
    parser.add_argument("--size", help="window size WIDTHxHEIGHT (default: as the game opens it)")
    parser.add_argument("--frames", type=int, default=300)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--lang", default="English")
    parser.add_argument("--screen", choices=sorted(SCREENS), action="append")
    parser.add_argument("--perf", help="records the counted frames with perf into PREFIX-SCREEN.data")
    parser.add_argument("--keep-shot", help="writes the last counted frame to PREFIX-SCREEN.png")
    args = parser.parse_args()
    if args.size:
        w, h = args.size.lower().split("x")
        args.size = (int(w), int(h))
    if not os.access(args.game, os.X_OK):
        sys.exit(f"window_bench: no game at {args.game} (build it first)")
    display = XDisplay()
    try:
        for screen in args.screen or ["merge", "battle"]:
            per_frame, rates, area = [], [], None
            for _ in range(args.runs):
                data = tempfile.mkdtemp(prefix="qm-window-bench-")
                try:
                    ms, fps, area = measure(args, screen, display, data)
                finally:
                    shutil.rmtree(data, ignore_errors=True)
                per_frame.append(ms)
                rates.append(fps)
            runs = " ".join(f"{v:.1f}" for v in per_frame)
            print(f"{screen:7} {area[0]}x{area[1]}: {statistics.median(per_frame):.1f} ms CPU per frame "
                  f"(runs: {runs}), {statistics.median(rates):.0f} fps", flush=True)
    finally:
        display.close()


if __name__ == "__main__":
    main()
