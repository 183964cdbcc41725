#!/usr/bin/python3
"""Hears the real program as a child uses it: drives it through the desktop's
accessibility interface (a test of kind 1: digits pressed 100 ms apart on the
problem screen, a digit on each further problem, then the marking screen's ten
marks and its fanfare) while build/morepo-soundmatch records the sound server's
monitor, then prints what was heard of every sound, in order, and the latency
from a click to its sound. With --no-server the program has no sound server at
all: the same set must be answered and marked as quickly, with nothing hung.
With --clicks every button is clicked by the real pointer (xdotool) at the
centre the interface reports, as a child clicks, instead of by its action.
With --installed the installed morepo1 (on PATH) is driven.

Needs a sound server whose monitor is named in MOREPO_SOUND_MONITOR (the
server itself is found as any program finds it, or by PULSE_SERVER; see
start_sound_server in morepo.sh, or sound_on_desktop.sh for a desktop's own
server) and what road_by_accessibility.py needs; run:
    dbus-run-session -- sh -c '/usr/libexec/at-spi-bus-launcher --launch-immediately &
        sleep 1; tools/checks/sound_by_accessibility.py [build-dir] [--no-server] [--clicks] [--stderr]'
under an X server (xvfb-run -a); --stderr shows the program's own messages.
"""
import os, signal, subprocess, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import road_by_accessibility as road  # noqa: E402
from road_by_accessibility import ROOT, answer_boxes, find, make_program  # noqa: E402

import pyatspi  # noqa: E402

STEP = 0.1  # between two presses of the fast input
# The accessibility "press" of a Qt button is an animated click: the button is
# released, and clicked, this long after the press was asked for.
CLICK_NS = 100_000_000
CLICKS = "--clicks" in sys.argv


def act(button):
    """Presses the button: by its action, or (--clicks) by a real click at its centre.
    Returns when its click is due: the action's animated one, or the real one just sent."""
    if not CLICKS:
        asked = time.monotonic_ns()
        button.queryAction().doAction(0)
        return asked + CLICK_NS
    e = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(e.x + e.width // 2), str(e.y + e.height // 2)], check=True)
    # The click itself through the X server's test extension, as xdotool sends it,
    # but timed here: a program of its own would take its own start-up on a busy machine.
    x11 = pointer()
    x11.XTestFakeButtonEvent(x11.display, 1, True, 0)
    x11.XTestFakeButtonEvent(x11.display, 1, False, 0)
    x11.XFlush(x11.display)
    return time.monotonic_ns()


_pointer = None


def pointer():
    """The X server's test extension, opened once (libXtst by ctypes)."""
    global _pointer
    if _pointer is None:
        import ctypes
        x11 = ctypes.CDLL("libX11.so.6")
        xtst = ctypes.CDLL("libXtst.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        x11.XFlush.argtypes = [ctypes.c_void_p]

        class Pointer:
            display = x11.XOpenDisplay(None)
            XTestFakeButtonEvent = xtst.XTestFakeButtonEvent
            XFlush = x11.XFlush
        _pointer = Pointer()
    return _pointer


def press(name, timeout=10.0):
    act(find(None, name, pyatspi.ROLE_PUSH_BUTTON, timeout))
    print("pressed", name)


# The answer boxes at the end are pressed the same way.
road.press = press


def main():
    args = sys.argv[1:]
    build = next((a for a in args if not a.startswith("--")), "build")
    no_server = "--no-server" in args
    work, prog, env, command = make_program(build, (20, 2), "--installed" in args)
    calls = []  # (ns, "cut" | "whole", window ms, files)
    match = None
    if no_server:
        env["PULSE_SERVER"] = "unix:" + work + "/no-server"
    else:
        monitor = os.environ.get("MOREPO_SOUND_MONITOR")
        if not monitor:
            raise SystemExit("no monitor named: set MOREPO_SOUND_MONITOR (and PULSE_SERVER for a private server)")
        match = subprocess.Popen([os.path.join(build, "morepo-soundmatch"), "--monitor", monitor,
                                  "--data", ROOT + "/data", "--calls", work + "/calls.txt"],
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        assert match.stdout.readline().strip() == "recording"
    program = subprocess.Popen(command, env=env, stderr=None if "--stderr" in args else subprocess.DEVNULL)
    status = 1
    try:
        press("べんきょう", 20)
        act(find(None, "ゆき" + " " * 8))
        press("しけん")
        press("スタート", 20)
        press("はじめ", 20)
        if CLICKS:
            time.sleep(0.5)  # a quick first click on a new screen is no part of this check
        started = time.monotonic()

        def click(button, how="cut"):
            calls.append([act(button), how, 300, button.name + ".wav"])

        # Problem 1: a child's fast input, each digit cutting off the one before.
        buttons = [find(None, str(d), pyatspi.ROLE_PUSH_BUTTON) for d in range(1, 9)]
        clear = find(None, "クリア", pyatspi.ROLE_PUSH_BUTTON)
        for pair in ((1, 2), (3, 4), (5, 6), (7, 8)):
            for d in pair:
                click(buttons[d - 1])
                time.sleep(STEP)
            if pair != (7, 8):
                act(clear)
                time.sleep(STEP)
        calls[-1][1] = "whole"
        time.sleep(1.0)
        press("つぎ")
        # Problems 2 to 10: one digit each, heard whole.
        for _ in range(9):
            time.sleep(0.3)
            click(find(None, "1", pyatspi.ROLE_PUSH_BUTTON), "whole")
            time.sleep(0.8)
            press("つぎ")
        answer_boxes(1)  # もんだいはおわりました
        print(f"set answered in {time.monotonic() - started:.1f} s")
        marking = find(None, "てんをつける", pyatspi.ROLE_PUSH_BUTTON, 20)
        pressed = act(marking)
        # A mark a second from the click, then the result: each is looked for
        # from 300 ms before its tick is due (the ticks drift a little).
        for k in range(1, 12):
            calls.append([pressed + k * 1_000_000_000 - 300_000_000, "whole", 800,
                          "goukaku.wav|hugokaku.wav" if k == 11 else "maru.wav|BATSU.wav"])
        find(None, "OK", pyatspi.ROLE_PUSH_BUTTON, 30)
        print(f"marked in {(time.monotonic_ns() - pressed) / 1e9:.1f} s; program alive: {program.poll() is None}")
        time.sleep(2.0)  # the fanfare plays out under the message
        status = 0
    finally:
        if program.poll() is None:
            program.send_signal(signal.SIGTERM)
            try:
                program.wait(timeout=10)
            except subprocess.TimeoutExpired:
                program.kill()
                status = 1
                print("the program did not end after SIGTERM")
        if match:
            with open(work + "/calls.txt", "w") as f:
                for ns, how, window, files in calls:
                    f.write(f"{ns} {how} {window} {files}\n")
            out, _ = match.communicate("stop\n", timeout=120)
            print(out, end="")
            status = status or match.returncode
        subprocess.run(["rm", "-rf", work])
    sys.exit(status)


if __name__ == "__main__":
    main()
