#!/usr/bin/python3
"""Answers a whole test from the keyboard, as a child at a real X server would:
the road of road_by_accessibility.py to the problem screen of a test of kind 1,
then every problem by keys sent by xdotool (a wrong digit, BackSpace, the count
of the pictures, Return for つぎ), the end of the set by Return, then the marking
and the road back; it prints the history and players files as the road check
does, so the set's line compares with the road check's (answered by clicks).
On the first problem the digits come 50 ms apart, well inside the read-back
clip of the digit before: each must show at once, not as a burst after it.

Usage (Debian: xvfb, xdotool, at-spi2-core, python3-pyatspi, dbus-x11):
    xvfb-run -a dbus-run-session -- sh -c '/usr/libexec/at-spi-bus-launcher --launch-immediately &
        sleep 1; tools/checks/keys_by_xdotool.py [build-dir]'
"""
import os, subprocess, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from road_by_accessibility import answer_boxes, find, make_program, press, print_files  # noqa: E402

import pyatspi  # noqa: E402

FAST = 0.05  # seconds between the keys typed inside one clip


def key(*names, delay=0.15):
    subprocess.run(["xdotool", "key", "--delay", "0", *names], check=True)
    time.sleep(delay)


def focus_program(pid):
    """Gives the program's window the keyboard focus (no window manager runs)."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                         capture_output=True, text=True).stdout.split()
    for window in out:
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    time.sleep(0.3)


def pictures_in_rows(window):
    """The pictures the screen shows, counted by the row (top, px in the window) they stand in."""
    top = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y
    rows = {}
    for image in pyatspi.findAllDescendants(
            window, lambda o: o is not None and o.getRole() == pyatspi.ROLE_IMAGE
            and o.getState().contains(pyatspi.STATE_SHOWING)):
        y = image.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y - top
        rows[y] = rows.get(y, 0) + 1
    return rows


def count_now(app, row_top):
    """The pictures of the counting row: the row at the design top of a kind 1 problem."""
    rows = {}
    for window in app:
        if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
            for top, n in pictures_in_rows(window).items():
                rows[top] = rows.get(top, 0) + n
    return rows.get(row_top, 0), rows


def answer_label_shows(app, text, timeout):
    """Whether a showing label reads `text` within `timeout` seconds."""
    end = time.time() + timeout
    while time.time() < end:
        hit = pyatspi.findDescendant(app, lambda o: o is not None and o.getRole() == pyatspi.ROLE_LABEL
                                     and o.name == text and o.getState().contains(pyatspi.STATE_SHOWING), True)
        if hit is not None:
            return True
        time.sleep(0.02)
    return False


def main():
    args = sys.argv[1:]
    build = next((a for a in args if not a.startswith("--")), "build")
    work, prog, env, command = make_program(build, (20, 2))
    program = subprocess.Popen(command, env=env, stderr=subprocess.DEVNULL)
    status = 0
    try:
        press("べんきょう", 20)
        find(None, "ゆき" + " " * 8).queryAction().doAction(0)
        press("しけん")
        press("スタート", 20)
        app = find(None, "はじめ", pyatspi.ROLE_PUSH_BUTTON, 20).getApplication()
        focus_program(program.pid)
        key("Return", delay=0.5)  # はじめ
        row_top = 2640 // 15      # the counting row of kind 1, at 1x
        for n in range(1, 11):
            count, rows = count_now(app, row_top)
            if not 1 <= count <= 10:
                print(f"problem {n}: no counting row found: {rows}")
                status = 1
                break
            digits = [f"{d}" for d in str(count)]
            if n == 1:
                t0 = time.time()
                for name in ["9", "BackSpace", *digits]:
                    key(name, delay=FAST)
                shown = answer_label_shows(app, str(count), 0.3)
                at = time.time() - t0
                time.sleep(1.0)  # every clip has ended: nothing held back may come now
                still = answer_label_shows(app, str(count), 0.05)
                print(f"problem 1: 9, BackSpace, {count} typed {FAST * 1000:.0f} ms apart inside the 0.58 s clip of 9; "
                      f"{'shown' if shown else 'NOT shown'} {at:.2f} s after the first key, "
                      f"{'unchanged' if still else 'CHANGED'} 1 s later")
                status = status or (0 if shown and still else 1)
            else:
                key("9")
                key("BackSpace")
                for d in digits:
                    key(d)
            print(f"problem {n}: {count} pictures, typed {''.join(digits)}")
            key("Return", delay=0.6)  # つぎ; after the tenth the end-of-set message
        key("Return", delay=0.5)      # OK of もんだいはおわりました
        press("てんをつける", 20)
        answer_boxes(1, 30)           # やった！　ぜんもんせいかいだ！
        press("もどる", 30)
        press("おわり", 20)
        program.wait(timeout=10)
    finally:
        if program.poll() is None:
            program.kill()
        print_files(prog)
        subprocess.run(["rm", "-rf", work])
    sys.exit(status)


if __name__ == "__main__":
    main()
