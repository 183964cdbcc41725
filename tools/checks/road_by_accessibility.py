#!/usr/bin/python3
"""Drives the real program through the desktop's accessibility interface, by
captions, the way a child would click: the road of a test (menu, name, test,
map, set, marking, review, map, menu, end), then prints the history and players
files. With --sigterm it stops on the problem screen and sends SIGTERM instead.
With --time-out-in-message the limit is one minute and runs out while the
wrong-answer message is open: the set must still reach the marking screen.
With --spoil read-only (or --spoil full) the program folder is made read-only
(or its file system is filled) once the set has started: the set's end must
say that it was not stored, the map and the menu must follow, the end must say
that the players file was not written, and both files must be as before. Run
it as an ordinary user (root writes anyway); for "full", WORK=<folder> names a
folder on a small file system of its own (a tmpfs) to work in.
With --without a,b,... those shipped files (or the help folder) are taken out
first: the start must name them in one message, and the road must still pass.

Needs Xvfb, at-spi2-core, python3-pyatspi and dbus-x11 (Debian packages); run it
with Debian's /usr/bin/python3:
    tools/checks/road_by_accessibility.py [build-dir] [--sigterm] [--wrong N] [--time-out-in-message]
                                          [--spoil read-only|full] [--without Morepo1.bmp,help,...]
With --installed it drives the installed morepo1 (on PATH) as the user who runs
it: the name and the settings go into that user's records and settings folders,
which are kept, and the files printed are those of the records folder.
(SHOT=file.png takes a screenshot when an expected control never shows.)
"""
import os, shutil, signal, struct, subprocess, sys, tempfile, time

import pyatspi

ROOT = os.path.dirname(os.path.abspath(__file__)) + "/../.."


def player(name, laps=0, position=0):
    raw = name.encode("cp932").ljust(12, b" ")
    return struct.pack("<4h", 0, laps, position, 12) + raw + struct.pack("<4h", 0, 0, 0, 0)


def spoil_folder(how, work, prog):
    """Makes the program folder unwritable in the middle of a set."""
    if how == "read-only":
        for name in os.listdir(prog):
            if os.path.isfile(f"{prog}/{name}"):
                os.chmod(f"{prog}/{name}", 0o444)
        os.chmod(prog, 0o555)
    else:
        for bs in ["1M", "4k"]:  # fill to the last block
            subprocess.run(["dd", "if=/dev/zero", f"of={work}/filler-{bs}", f"bs={bs}"],
                           stderr=subprocess.DEVNULL, check=False)
        subprocess.run(["df", "-h", work], check=False)
    print("program folder spoiled:", how)


def find(root, name, role=None, timeout=10.0, prefix=False):
    """The first showing object named `name` (or starting with it) under any window of the program."""
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != "morepo1":
                continue
            hit = pyatspi.findDescendant(
                app, lambda o: o is not None and (o.name.startswith(name) if prefix else o.name == name)
                and (role is None or o.getRole() == role)
                and o.getState().contains(pyatspi.STATE_SHOWING), True)
            if hit is not None:
                return hit
        time.sleep(0.2)
    shot = os.environ.get("SHOT")
    if shot:
        subprocess.run(["import", "-window", "root", shot], check=False)
    raise SystemExit(f"not found: {name}")


def modules_loaded(program):
    """Which of the program's modules (with a library of each) it has loaded."""
    with open(f"/proc/{program.pid}/maps") as maps:
        text = maps.read()
    return "extras %s, sound %s" % ("libmorepo1-extras.so" in text and "libQt6Charts" in text,
                                    "libmorepo1-sound.so" in text and "libQt6Multimedia" in text)


def press(name, timeout=10.0, prefix=False):
    obj = find(None, name, pyatspi.ROLE_PUSH_BUTTON, timeout, prefix)
    obj.queryAction().doAction(0)
    print("pressed", name.replace("\n", " "))


def answer_boxes(count, timeout=20.0):
    for _ in range(count):
        press("OK", timeout)


def make_program(build, limit_and_timing, installed=False, without=()):
    """A program folder with one player ゆき and no history, and the environment
    and command that start the program there with accessibility on. Installed,
    the folder is the user's records folder and the command the installed one."""
    work = tempfile.mkdtemp(dir=os.environ.get("WORK"))
    if installed:
        data_home = os.environ.get("XDG_DATA_HOME", "")
        if not data_home.startswith("/"):
            data_home = os.path.expanduser("~/.local/share")
        prog = data_home + "/morepo1"  # the files are looked at here
        config = os.path.expanduser("~/.config")
        command = [shutil.which("morepo1")]
        os.makedirs(prog, exist_ok=True)
    else:
        prog = work + "/prog"
        config = work + "/config"
        command = [prog + "/morepo1"]
        shutil.copytree(ROOT + "/data", prog, ignore=shutil.ignore_patterns("pictures"))
        shutil.copy(os.path.join(build, "morepo1"), prog)
        for module in ["libmorepo1-extras.so", "libmorepo1-sound.so"]:  # where the program has them apart
            if os.path.exists(os.path.join(build, module)):
                shutil.copy(os.path.join(build, module), prog)
    with open(prog + "/Player1.dat", "wb") as f:
        f.write(player("ゆき"))
    for name in without:
        shutil.rmtree(f"{prog}/{name}") if os.path.isdir(f"{prog}/{name}") else os.remove(f"{prog}/{name}")
    for n in range(5):
        path = f"{prog}/Kiroku1{n}.dat"
        if os.path.exists(path):
            os.remove(path)
    os.makedirs(config + "/morepo1", exist_ok=True)
    with open(config + "/morepo1/MOREPO.DAT", "w") as f:
        f.write("[Morepo1]\nDebug=1\nLimitTime=%d\nChallengeMark1=60\nAnswerTiming=%d\n" % limit_and_timing)
    env = dict(os.environ, XDG_CONFIG_HOME=config, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    return work, prog, env, command


def print_files(prog):
    """The history of the first player and the players file, record by record."""
    for name in ["Kiroku10.dat", "Player1.dat"]:
        path = f"{prog}/{name}"
        data = open(path, "rb").read() if os.path.exists(path) else b""
        print(name, len(data), "bytes")
        if name.startswith("Kiroku"):
            for i in range(0, len(data) - 29, 30):
                mode, kind = struct.unpack_from("<2h", data, i)
                count, answered, correct, secs, passed = struct.unpack_from("<5h", data, i + 20)
                print(f"  mode {mode} kind {kind} answered {answered} correct {correct} "
                      f"seconds {secs} passed {passed}")
        else:
            for i in range(0, len(data) - 27, 28):
                laps, pos = struct.unpack_from("<2h", data, i + 2)
                tallies = struct.unpack_from("<4h", data, i + 20)
                print(f"  laps {laps} position {pos} practice {tallies[0]}/{tallies[1]} "
                      f"tests {tallies[2]}/{tallies[3]}")


def main():
    args = sys.argv[1:]
    build = next((a for a in args if not a.startswith("--") and not a.isdigit()), "build")
    wrong = int(args[args.index("--wrong") + 1]) if "--wrong" in args else 0
    spoil = args[args.index("--spoil") + 1] if "--spoil" in args else None
    without = args[args.index("--without") + 1].split(",") if "--without" in args else []
    late = "--time-out-in-message" in args
    work, prog, env, command = make_program(build, (1, 1) if late else (20, 2), "--installed" in args, without)
    program = subprocess.Popen(command, env=env, stderr=subprocess.DEVNULL)
    try:
        if without:
            told = find(None, "もれぽ１といっしょに", None, 20, prefix=True)
            print("told:", told.name.replace("\n", " / "))
            answer_boxes(1)
        find(None, "べんきょう", pyatspi.ROLE_PUSH_BUTTON, 20)
        time.sleep(1)
        print("modules loaded on the menu:", modules_loaded(program))
        press("べんきょう", 20)
        find(None, "ゆき" + " " * 8).queryAction().doAction(0)  # the name as stored
        press("しけん")
        press("スタート", 20)
        if spoil:
            before = {n: open(f"{prog}/{n}", "rb").read() for n in ["Kiroku10.dat", "Player1.dat"]}
            spoil_folder(spoil, work, prog)
            press("Debug", 20)
            answer_boxes(1)                 # もんだいはおわりました
            press("てんをつける", 20)
            answer_boxes(1, 30)             # やった！　ぜんもんせいかいだ！
            told = find(None, "ゆきさんのしけん", None, 20, prefix=True)
            print("told:", told.name)
            answer_boxes(1)
            press("もどる", 30)             # the map follows all the same
            press("おわり", 20)
            told = find(None, "名前のファイル（Player1.dat）", None, 20, prefix=True)
            print("told:", told.name)
            answer_boxes(1)
            program.wait(timeout=10)
            for name, data in before.items():
                same = open(f"{prog}/{name}", "rb").read() == data
                print(name, "byte for byte as before" if same else "CHANGED")
            left = sorted(os.listdir(prog))
            print("temporary files left:", [n for n in left if "." in n and n.count(".") > 1] or "none")
        elif "--time-out-in-message" in args:
            press("はじめ", 20)
            press("9")
            press("9")  # no count of kind 1 is 99
            press("こたえあわせ")
            find(None, "まちがいです。\nもういちどやりなおしてください。", None, 10)
            print("wrong-answer message open; waiting for the limit")
            label = find(None, "じかんです。\nさあ、てんをつけましょう。", None, 90)
            box = label.parent
            ok = pyatspi.findDescendant(box, lambda o: o is not None and o.name == "OK")
            ok.queryAction().doAction(0)
            print("pressed OK of じかんです")
            find(None, "てんをつける", pyatspi.ROLE_PUSH_BUTTON, 20)
            time.sleep(1)
            left = pyatspi.findDescendant(
                pyatspi.Registry.getDesktop(0), lambda o: o is not None and o.name.startswith("まちがいです")
                and o.getState().contains(pyatspi.STATE_SHOWING))
            print("wrong-answer message still open:", left is not None)
            print("marking screen reached; program alive:", program.poll() is None)
            program.send_signal(signal.SIGTERM)
            program.wait(timeout=5)
        elif "--sigterm" in args:
            press("はじめ", 20)
            time.sleep(1)
            t0 = time.time()
            program.send_signal(signal.SIGTERM)
            program.wait(timeout=5)
            print(f"ended {time.time() - t0:.2f} s after SIGTERM, exit code {program.returncode}")
        else:
            # Before "はじめ" the debug button answers all ten: every one right,
            # but for problem N when N is typed into the debug box.
            # The modules (voice, graph, printing; the sound's stream) are loaded when the menu was left.
            print("modules loaded on the problem screen:", modules_loaded(program))
            if wrong:
                box = find(None, "", pyatspi.ROLE_TEXT)
                box.queryEditableText().setTextContents(str(wrong))
            press("Debug")
            answer_boxes(1)                 # もんだいはおわりました
            press("てんをつける", 20)
            answer_boxes(2 if wrong else 1, 30)  # pass messages
            if wrong:
                # The review re-asks problem N; leaving a passed test's review
                # asks first, and then stores nothing.
                press("やめる", 20)
                find(None, "せいせきはきろくされません。\nいいですか？", None, 10)
                press("はい", prefix=True)  # Qt's own button, in Japanese: "はい(Y)"
            else:
                press("もどる", 30)
            press("おわり", 20)
            program.wait(timeout=10)
    finally:
        if program.poll() is None:
            program.kill()
        print_files(prog)
        if spoil == "read-only":
            os.chmod(prog, 0o755)
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
