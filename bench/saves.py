#!/usr/bin/env python3
"""What saves of costly shapes cost the game as it starts, against a plain save.

    bench/saves.py build [ROUNDS]

For each shape, a save folder holds it as the player's save beside a sound copy at level 5; the driver starts the game
on a fresh copy of the folder and is asked for the level once the game has loaded. Reported: the median time from
the start of the process to that answer, how much more that is than for the plain save, and the peak of the game's
resident memory (the kernel's high-water mark of the process, read while it still runs). It never fails on a figure.
"""

import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

LIMIT = 32 << 20
ASK = b"wait 3\nvalue passLevel\n"


def compact(members):
    return json.dumps(members, separators=(",", ":")) + "\n"


def one_long_member():
    frame = compact({"code_execute": "", "diamond": "110", "passLevel": "12"})
    return compact({"code_execute": "x" * (LIMIT - len(frame)), "diamond": "110", "passLevel": "12"})


def flat_object(members):
    return "{" + ",".join(['"passLevel":"12"'] + ['"m%d":"1"' % n for n in range(members)]) + "}\n"


SHAPES = [
    ("a plain save", lambda: compact({"diamond": "110", "passLevel": "12"})),
    ("32 MiB of [", lambda: "[" * LIMIT),
    ("a flat object of 2.2 million members", lambda: flat_object(2_200_000)),
    ("one member of 32 MiB", one_long_member),
]


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return -1


def start_once(drive, folder):
    began = time.perf_counter()
    game = subprocess.Popen([drive, "--save-dir", folder], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL)
    game.stdin.write(ASK)
    game.stdin.flush()
    answers = [game.stdout.readline(), game.stdout.readline()]
    took = time.perf_counter() - began
    peak = peak_kib(game.pid)
    game.stdin.close()
    game.stdout.read()
    game.wait()
    return took, peak, json.loads(answers[1]).get("value")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    drive = os.path.join(build, "vork-drive")
    scratch = tempfile.mkdtemp()
    try:
        plain = None
        print(f"{'shape':40} {'time':>9} {'over plain':>11} {'peak':>9}  level")
        for name, make in SHAPES:
            source = os.path.join(scratch, "source")
            os.makedirs(source)
            with open(os.path.join(source, "userinfo4_6.json"), "w") as save:
                save.write(make())
            with open(os.path.join(source, "userinfo4_6.json.bak"), "w") as copy:
                copy.write(compact({"passLevel": "5"}))
            runs = []
            for _ in range(rounds):
                folder = os.path.join(scratch, "run")
                shutil.copytree(source, folder)
                runs.append(start_once(drive, folder))
                shutil.rmtree(folder)
            shutil.rmtree(source)
            took = statistics.median(run[0] for run in runs)
            plain = took if plain is None else plain
            peak = max(run[1] for run in runs)
            print(f"{name:40} {took:7.2f} s {took - plain:+9.2f} s {peak / 1024:6.0f} MiB  {runs[0][2]}")
    finally:
        shutil.rmtree(scratch)


if __name__ == "__main__":
    main()
