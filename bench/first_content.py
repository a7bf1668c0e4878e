#!/usr/bin/env python3
"""Starts a program and waits for its window to show anything but one flat colour. Prints the program's process id
at once, then the milliseconds from its start to that first content. The program goes on running. Used by idle.sh:
    first_content.py SECONDS COMMAND..."""
import subprocess
import sys
import time

import display as x


def shows_content(grabber, window):
    shown = grabber.pixels(window)
    if shown is None:
        return False
    # Each pixel without its unused byte; one flat colour repeats the first pixel throughout.
    data = bytearray(shown[2])
    data[3::4] = bytes(len(data) // 4)
    return data != data[:4] * (len(data) // 4)


def main():
    display = x.open_display()
    start = time.monotonic()
    deadline = start + float(sys.argv[1])
    program = subprocess.Popen(sys.argv[2:], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    print(program.pid, flush=True)
    grabber = x.Grabber(display)
    while time.monotonic() < deadline and program.poll() is None:
        for window in x.windows_of(display, program.pid):
            if shows_content(grabber, window):
                print(round(1000 * (time.monotonic() - start)), flush=True)
                return
        time.sleep(0.001)
    print("-", flush=True)


main()
