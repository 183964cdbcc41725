#!/usr/bin/python3
"""Drives the real program only by real pointer clicks (xdotool) at the centres
the desktop's accessibility interface (AT-SPI) reports, at the scale the program
takes on a screen of the given size: the menu, a whole test of kind 1 (player,
test, map, ten problems answered by the answer pad, the end of the set, the
marking, the map) and the three settings panels (a name added, a limit raised,
the order of kinds changed, each applied; before the test, as the order can be
changed only before anyone has answered), then the end. Every click is checked
by what it should do: the next screen or message shows, the answer shows, the
record or the settings are stored. It prints the extents the interface reports
for the buttons beside where they are drawn (the window's place on the X server
plus the designed place at the window's scale) and fails on any difference
beyond a pixel or any click that did nothing.

It runs under an X server, a session bus, an AT-SPI bus and openbox of its own:
    tools/checks/clicks_by_accessibility.py [build-dir] [--size 1280x1024] [--scale 0..3] [--installed]
--size: the screen (1280x1024: the program takes 1.75x; 1920x1080: 2x; 800x600: 1x).
--scale: the settings file's choice (0 ぴったり, the default; 1 fixes 1x).
--installed: the installed morepo1 (on PATH), as the user who runs it: the name
and the settings go into that user's folders, which are kept.
Needs Debian's xvfb, openbox, xdotool, x11-utils, dbus, at-spi2-core and
python3-pyatspi; run it with Debian's /usr/bin/python3. The program starts with
no remembered scale, so its first start on a large screen is made again at the
screen's scale before any window: that start is part of what is driven.
"""
import os, shutil, subprocess, sys, time

HERE = os.path.dirname(os.path.abspath(__file__))
# The first click on each new screen comes this long after it shows, as a quick
# parent's does (SETTLE=seconds): only a double click's second half is held there.
SETTLE = float(os.environ.get("SETTLE", "0.1"))

# Where the buttons are designed, in twips from the window's top left corner: the
# table of extents compares the interface's report with them at the window's scale.
DESIGNED = {
    "menu": {"べんきょう": (7560, 1440, 1920, 720), "せいせき": (7560, 2400, 1920, 720),
             "設定": (7560, 3360, 1920, 720), "?": (7560, 4320, 720, 720), "おわり": (7560, 5280, 1920, 720)},
    "player": {"しけん": (6360, 1920, 2640, 960), "れんしゅう": (6360, 3240, 2640, 960),
               "もどる": (6360, 5400, 2640, 720)},
    "map": {"スタート": (7440, 4200, 1920, 720)},
    "problem": dict({"はじめ": (7680, 5520, 1695, 735), "つぎ": (7680, 5520, 1695, 735),
                     "こたえあわせ": (5040, 5520, 2415, 735), "やめる": (7680, 6480, 1695, 495)},
                    **{str(d): (120 + d % 5 * 720, 4800 if d >= 5 else 5400, 615, 495) for d in range(10)}),
    "marking": {"てんをつける": (6600, 6630, 2880, 615)},
    "settings": {"ｷｬﾝｾﾙ": (360, 6240, 1140, 540), "ﾍﾙﾌﾟ": (1620, 6240, 1140, 540), "プリント": (360, 3480, 2400, 540),
                 "適用": (7800, 6240, 1200, 540), "上へ": (8460, 2520, 540, 540), "下へ": (8460, 3240, 540, 540),
                 "+": (8160, 1440, 480, 420), "-": (8700, 1440, 480, 420)},
}


def outside(script=__file__):
    """Starts the private X server and session bus, and `script` again inside them."""
    args = sys.argv[1:]
    size = args[args.index("--size") + 1] if "--size" in args else "1280x1024"
    display = next(n for n in range(80, 200) if not os.path.exists(f"/tmp/.X{n}-lock")
                   and not os.path.exists(f"/tmp/.X11-unix/X{n}"))
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", f"{size}x24", "-nolisten", "tcp"],
                            stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                break
            time.sleep(0.05)
        env = dict(os.environ, DISPLAY=f":{display}")
        for name in ["QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"]:
            env.pop(name, None)
        inner = subprocess.run(["dbus-run-session", "--", "/usr/bin/python3", os.path.abspath(script),
                                "--inside", *args], env=env, stderr=subprocess.PIPE, text=True)
        sys.stderr.write("".join(line for line in inner.stderr.splitlines(True)
                                 if "dbus-daemon" not in line and "XDG_RUNTIME_DIR" not in line))
        return inner.returncode
    finally:
        xvfb.terminate()
        xvfb.wait()


class Stopped(Exception):
    """A step failed: the road cannot go on from where it stands."""


class Check:
    def __init__(self, program):
        self.program = program
        self.failures = []
        self.table = []  # (screen, name, reported, drawn)

    def fail(self, text):
        print("FAIL:", text)
        self.failures.append(text)
        app = program_app(self.program.pid)
        if app is not None:  # what there was to click instead
            buttons = pyatspi.findAllDescendants(app, lambda o: o is not None and showing(o) and o.getRole() in (
                pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_LABEL)
                and o.name)
            print("  showing:", "; ".join(f"{o.name.strip()[:20]} {extents(o)}" for o in buttons[:40]))


def showing(obj):
    return obj is not None and obj.getState().contains(pyatspi.STATE_SHOWING)


def program_app(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.startswith("morepo1") and app.get_process_id() == pid:
            return app
    return None


def find(check, name, role=None, timeout=10.0, prefix=False):
    """The first showing object named `name` (or beginning so; None: any), with `role` when given."""
    end = time.time() + timeout
    while time.time() < end:
        app = program_app(check.program.pid)
        if app is not None:
            hit = pyatspi.findDescendant(
                app, lambda o: o is not None and (name is None or (o.name.startswith(name) if prefix else o.name == name))
                and (role is None or o.getRole() == role) and showing(o), True)
            if hit is not None:
                return hit
        if check.program.poll() is not None:
            break
        time.sleep(0.05)
    return None


def extents(obj):
    e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def window_of(obj):
    """The top-level window of `obj` as the interface has it, and as the X server has it."""
    top = obj
    while top.parent is not None and top.parent.getRole() != pyatspi.ROLE_APPLICATION:
        top = top.parent
    return top


def x_window_geometry(pid, title):
    """The program's window of that title on the X server: (x, y, width, height) of its inside."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                         capture_output=True, text=True).stdout.split()
    for window in out:
        info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
        if f'"{title}"' not in info:
            continue
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))
    return None


def note_buttons(check, screen, names):
    """Puts the reported and the drawn places of the screen's designed buttons in the table
    (`names`: names of DESIGNED[screen], or a table of designs of its own)."""
    designs = names if isinstance(names, dict) else DESIGNED[screen]
    for name in names:
        obj = find(check, name, pyatspi.ROLE_PUSH_BUTTON, timeout=2)
        if obj is None or any(row[:2] == (screen, name) for row in check.table):
            continue
        reported = extents(obj)
        window = x_window_geometry(check.program.pid, window_of(obj).name)
        drawn = None
        if window is not None:
            scale = window[2] / 648
            left, top, width, height = designs[name]
            at = lambda twips: round(twips / 15 * scale)  # noqa: E731
            drawn = (window[0] + at(left), window[1] + at(top), at(left + width) - at(left), at(top + height) - at(top))
        check.table.append((screen, name, reported, drawn))


def click(check, obj, what):
    """A real pointer click at the centre of `obj` as the interface reports it."""
    x, y, w, h = extents(obj)
    if w <= 0 or h <= 0:
        check.fail(f"{what}: no extents reported")
        return
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)


def until(predicate, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    return None


def press(check, name, then, what=None, role=None, timeout=10.0, settle=True, prefix=False):
    """Clicks the showing button `name` and waits for `then()` to hold; stops the road when it never does."""
    role = pyatspi.ROLE_PUSH_BUTTON if role is None else role
    obj = find(check, name, role, timeout, prefix)
    what = what or name.replace("\n", " ")
    if obj is None:
        check.fail(f"{what}: not shown")
        raise Stopped()
    click(check, obj, what)
    if until(then, timeout) is None:
        check.fail(f"{what}: the click did nothing that was looked for")
        raise Stopped()
    print("clicked", what)
    if settle:
        time.sleep(SETTLE)
    return True


def shows(check, name, role=None, prefix=False):
    return lambda: find(check, name, role, timeout=0.01, prefix=prefix)


def text_of(check, obj_name_role):
    obj = find(check, *obj_name_role, timeout=0.01)
    return obj.queryText().getText(0, -1) if obj is not None else None


def counting_pictures(check):
    """The pictures of kind 1's counting row (the row designed at 2640 twips from the window's top)."""
    app = program_app(check.program.pid)
    if app is None:
        return 0
    window = window_of(find(check, "つぎ", pyatspi.ROLE_PUSH_BUTTON, timeout=2))
    top = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    scale = top.width / 648
    row = round(2640 / 15 * scale)
    images = pyatspi.findAllDescendants(
        window, lambda o: o is not None and o.getRole() == pyatspi.ROLE_IMAGE and showing(o))
    return sum(1 for image in images if abs(extents(image)[1] - top.y - row) <= 2)


def label_at(check, button, left, top):
    """The label designed at `left`, `top` (twips) in the window of the showing `button`."""
    window = window_of(find(check, button, pyatspi.ROLE_PUSH_BUTTON, timeout=2))
    inside = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    scale = inside.width / 648
    at = (inside.x + round(left / 15 * scale), inside.y + round(top / 15 * scale))
    labels = pyatspi.findAllDescendants(window, lambda o: o is not None and o.getRole() == pyatspi.ROLE_LABEL
                                        and showing(o))
    return next((o for o in labels if all(abs(e - a) <= 2 for e, a in zip(extents(o)[:2], at))), None)


def file_bytes(path):
    return open(path, "rb").read() if os.path.exists(path) else b""


def drive(check, prog, config):
    """The whole road; each step checks what its click did."""
    if find(check, "べんきょう", pyatspi.ROLE_PUSH_BUTTON, 30) is None:
        check.fail("the menu never showed")
        return
    time.sleep(SETTLE)
    note_buttons(check, "menu", DESIGNED["menu"])

    # The settings first: the order of kinds can be changed only before anyone has answered.
    # A name added, a limit raised, the order of kinds changed, each applied.
    press(check, "設定", shows(check, "名前の登録", pyatspi.ROLE_RADIO_BUTTON))
    note_buttons(check, "settings", ["ｷｬﾝｾﾙ", "ﾍﾙﾌﾟ", "プリント", "適用"])
    box = find(check, None, pyatspi.ROLE_TEXT)
    click(check, box, "the name box")
    subprocess.run(["xdotool", "type", "--delay", "50", "Hana"], check=True)
    if until(lambda: box.queryText().getText(0, -1) == "Hana", 5) is None:
        check.fail("the name box: typing showed nothing")
    press(check, "追加", lambda: find(check, "追加", pyatspi.ROLE_RADIO_BUTTON, 0.01).getState().contains(
        pyatspi.STATE_CHECKED), role=pyatspi.ROLE_RADIO_BUTTON, settle=False)
    players = prog + "/Player1.dat"
    before = file_bytes(players)
    press(check, "適用", lambda: len(file_bytes(players)) == len(before) + 28, what="適用 of the names")
    dismiss_messages(check)
    print("players file:", len(before), "->", len(file_bytes(players)), "bytes")

    press(check, "既定値の設定", shows(check, "+", pyatspi.ROLE_PUSH_BUTTON), role=pyatspi.ROLE_RADIO_BUTTON)
    note_buttons(check, "settings", ["+", "-"])
    limit = lambda: text_of(check, (None, pyatspi.ROLE_TEXT))  # noqa: E731  the first box is the limit
    was = limit()
    press(check, "+", lambda: limit() != was, what=f"+ of the limit ({was})", settle=False)
    settings = config + "/morepo1/MOREPO.DAT"
    press(check, "適用", lambda: f"LimitTime={int(was) + 1}" in file_bytes(settings).decode("latin-1"),
          what="適用 of the values")
    dismiss_messages(check)
    print("limit stored:", [line for line in file_bytes(settings).decode("latin-1").splitlines()
                            if line.startswith("LimitTime")])

    press(check, "出題順の設定", shows(check, "下へ", pyatspi.ROLE_PUSH_BUTTON), role=pyatspi.ROLE_RADIO_BUTTON)
    note_buttons(check, "settings", ["上へ", "下へ"])
    order_list = find(check, None, pyatspi.ROLE_LIST)
    rows = lambda: [order_list.getChildAtIndex(i).name for i in range(order_list.childCount)]  # noqa: E731
    first = rows()[0]
    item = order_list.getChildAtIndex(0)
    press(check, first, lambda: order_list.getChildAtIndex(0).getState().contains(pyatspi.STATE_SELECTED),
          what="the first kind of the order", role=pyatspi.ROLE_LIST_ITEM, settle=False)
    check.table.append(("settings", "order row 1", extents(item), None))
    press(check, "下へ", lambda: rows()[1] == first, what="下へ (▼) of the order", settle=False)
    order = prog + "/Order1.dat"
    before = file_bytes(order)
    press(check, "適用", lambda: file_bytes(order) != before, what="適用 of the order")
    dismiss_messages(check)
    press(check, "ｷｬﾝｾﾙ", shows(check, "べんきょう", pyatspi.ROLE_PUSH_BUTTON), what="ｷｬﾝｾﾙ to the menu")

    # A test of kind 1, the first place of the map.
    press(check, "べんきょう", shows(check, "しけん", pyatspi.ROLE_PUSH_BUTTON))
    note_buttons(check, "player", DESIGNED["player"])
    name = "ゆき" + " " * 8
    press(check, name, lambda: find(check, name, timeout=0.01).getState().contains(pyatspi.STATE_CHECKED),
          what="the name ゆき", role=pyatspi.ROLE_RADIO_BUTTON, settle=False)
    press(check, "しけん", shows(check, "スタート", pyatspi.ROLE_PUSH_BUTTON))
    note_buttons(check, "map", DESIGNED["map"])
    history = prog + "/Kiroku10.dat"
    before = file_bytes(history)
    press(check, "スタート", shows(check, "はじめ", pyatspi.ROLE_PUSH_BUTTON))
    answer_kind_1(check)
    # A passed test goes on to the map, whose button comes after the piece has moved.
    press(check, "OK", shows(check, "もどる", pyatspi.ROLE_PUSH_BUTTON), what="OK of the marks", timeout=30)
    after = file_bytes(history)
    if len(after) != len(before) + 30:
        check.fail(f"the set was not stored: Kiroku10.dat {len(before)} -> {len(after)} bytes")
    else:
        import struct
        count, answered, correct, secs, passed = struct.unpack_from("<5h", after, len(before) + 20)
        print(f"stored: answered {answered} correct {correct} seconds {secs} passed {passed}")
        if (answered, correct) != (10, 10):
            check.fail(f"the stored set is {correct}/{answered}, not 10/10")
    note_buttons(check, "map", {"もどる": DESIGNED["map"]["スタート"]})
    map_back = find(check, "もどる", pyatspi.ROLE_PUSH_BUTTON)
    press(check, "もどる", lambda: not showing(map_back) and find(check, "べんきょう", pyatspi.ROLE_PUSH_BUTTON, 0.01),
          what="もどる of the map to the menu", timeout=20)

    press(check, "おわり", lambda: check.program.poll() is not None, what="おわり of the menu", settle=False)


def answer_kind_1(check, wrong=False):
    """A set of kind 1 from its はじめ to the marks' message: each problem's pictures
    counted and the count answered on the pad (`wrong`: one more, or 1 for 9 and
    10, so every answer is wrong), then marked."""
    note_buttons(check, "problem", DESIGNED["problem"])
    press(check, "はじめ", shows(check, "つぎ", pyatspi.ROLE_PUSH_BUTTON))
    note_buttons(check, "problem", ["つぎ", "1", "6"])
    number = label_at(check, "つぎ", 4980, 150)  # the problem's number
    answer = label_at(check, "つぎ", 6600, 2640)  # the answer as typed
    if number is None or answer is None:
        check.fail("the problem screen: no number or answer shown")
        raise Stopped()
    for n in range(1, 11):
        count = until(lambda: counting_pictures(check), 5) or 0
        if not 1 <= count <= 10:
            check.fail(f"problem {n}: no pictures to count")
            raise Stopped()
        typed = ""
        given = (count + 1 if count < 9 else 1) if wrong else count
        for digit in str(given):
            typed += digit
            press(check, digit, lambda: answer.name == typed, what=f"problem {n}: {digit}", settle=False)
        if n < 10:
            # The next problem: its number shows.
            press(check, "つぎ", lambda: number.name == str(n + 1), what=f"problem {n}: つぎ")
        else:
            press(check, "つぎ", shows(check, "もんだいはおわりました", prefix=True), what=f"problem {n}: つぎ")
        print(f"problem {n}: {count} pictures, answered {given}")
    press(check, "OK", shows(check, "てんをつける", pyatspi.ROLE_PUSH_BUTTON), what="OK of もんだいはおわりました")
    note_buttons(check, "marking", DESIGNED["marking"])
    press(check, "てんをつける", shows(check, "OK", pyatspi.ROLE_PUSH_BUTTON), timeout=30)


def dismiss_messages(check):
    """Closes by its OK each message a step left open."""
    time.sleep(0.3)
    while True:
        ok = find(check, "OK", pyatspi.ROLE_PUSH_BUTTON, timeout=0.5)
        if ok is None:
            return
        told = [c.name for c in pyatspi.findAllDescendants(window_of(ok), lambda o: o is not None
                and o.getRole() == pyatspi.ROLE_LABEL and o.name)]
        press(check, "OK", lambda: not showing(ok), what="OK of " + " / ".join(told)[:40])


def inside(drive=None):
    """Inside the private X server: the accessibility bus and openbox, then the road (`drive`)."""
    args = sys.argv[2:]
    values = {args[i + 1] for i, a in enumerate(args[:-1]) if a in ("--size", "--scale")}
    build = next((a for a in args if not a.startswith("--") and a not in values), "build")
    choice = args[args.index("--scale") + 1] if "--scale" in args else None
    helpers = [subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
               for command in (["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], ["openbox"])]
    time.sleep(1)
    try:
        return (drive or drive_program)(args, build, choice)
    finally:
        for helper in helpers:
            helper.terminate()
            helper.wait()


def drive_program(args, build, choice):
    global pyatspi
    import pyatspi
    sys.path.insert(0, HERE)
    from road_by_accessibility import make_program, print_files

    work, prog, env, command = make_program(build, (20, 2), "--installed" in args)
    config = env["XDG_CONFIG_HOME"]
    with open(config + "/morepo1/MOREPO.DAT", "w") as f:  # no Debug button: every answer by the pad
        f.write("[Morepo1]\nLimitTime=20\nChallengeMark1=60\nAnswerTiming=2\n"
                + (f"Scale={choice}\n" if choice is not None else ""))
    remembered = config + "/morepo1/window-scale"
    if os.path.exists(remembered):
        os.remove(remembered)  # the first start on this screen
    started = time.time()
    program = subprocess.Popen(command, env=env, stderr=subprocess.DEVNULL)
    check = Check(program)
    try:
        drive(check, prog, config)
        program.wait(timeout=10)
    except Stopped:
        pass
    except Exception as e:  # noqa: BLE001  a failure of the check is told, with the files
        check.fail(f"{type(e).__name__}: {e}")
    finally:
        if program.poll() is None:
            program.kill()
        print(f"road driven in {time.time() - started:.1f} s; remembered scale:",
              open(remembered).read().strip() if os.path.exists(remembered) else "none")
        print_files(prog)
        shutil.rmtree(work, ignore_errors=True)
    print("\nextents reported (AT-SPI, desktop pixels) and drawn (X window + design at the window's scale):")
    for screen, name, reported, drawn in check.table:
        off = "" if drawn is None else " Δ " + ",".join(str(r - d) for r, d in zip(reported, drawn))
        print(f"  {screen:9} {name:14} reported {reported}  drawn {drawn or '—'}{off}")
        if drawn is not None and any(abs(r - d) > 1 for r, d in zip(reported, drawn)):
            check.fail(f"{screen} {name}: reported {reported}, drawn {drawn}")
    print("PASS" if not check.failures else f"{len(check.failures)} FAILED")
    return 1 if check.failures else 0


pyatspi = None

if __name__ == "__main__":
    sys.exit(inside() if sys.argv[1:2] == ["--inside"] else outside())
