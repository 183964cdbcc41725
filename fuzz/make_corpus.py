#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (fuzz/corpus/<target>/).

Run from the repository's root; the results are committed."""
import os
import shutil
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def put(target, name, data):
    folder = os.path.join(ROOT, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def player(name, laps=0, position=0, counts=(0, 0, 0, 0), length=12):
    raw = name.encode("cp932").ljust(12, b" ")
    return struct.pack("<hhhH", 0, laps, position, length) + raw[:length] + struct.pack("<4h", *counts)


def history(mode, kind, passed, seconds=60, correct=10):
    return struct.pack("<hh", mode, kind) + b"20260601 210503 " + struct.pack("<5h", 10, 10, correct, seconds, passed)


def wave(ms, rate=8000):
    data = bytes((i * 7) & 0xFF for i in range(rate * ms // 1000))
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate, 1, 8)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    shutil.rmtree(ROOT, ignore_errors=True)
    put("players", "two", player("たろう", 1, 3, (2, 1, 5, 4)) + player("Hanako"))
    put("players", "five", b"".join(player("こ%d" % i) for i in range(5)))
    put("players", "short_name", player("ab", length=2) + player("ｱｲｳ"))
    put("players", "torn", player("はなこ")[:20])

    put("history", "lap", b"".join(history(1, k, -1) for k in range(1, 26)) + history(1, 1, 0))
    put("history", "mixed", history(2, 5, -1) + history(2, 7, 0) + history(1, 1, -1) + history(3, 2, -1))
    put("history", "torn", history(1, 1, -1) + history(1, 2, -1)[:11])
    for name in ("lap", "mixed", "torn"):  # the recount reads the same files
        with open(os.path.join(ROOT, "history", name), "rb") as f:
            put("recount", name, f.read())

    data = os.path.join(os.path.dirname(ROOT), "..", "data")
    for name, target in (("place1.dat", "places"), ("Order1.dat", "order")):
        with open(os.path.join(data, name), "rb") as f:
            whole = f.read()
        put(target, "shipped", whole)
        put(target, "torn", whole[: len(whole) // 2 + 1])

    table = player("あ") + player("う")
    put("journal", "middle_deleted", bytes([0b11101, 0b00010, 1]) + table + player("え"))
    put("journal", "never_began", bytes([0b00111, 0, 1]) + table)
    put("journal", "last_deleted", bytes([0b00011, 0b00100, 0]) + table)

    put("settings", "typical", "; おとうさんのメモ\r\n[Morepo1]\r\nDebug=0\r\nLimitTime=20\r\n"
        "ChallengeMark1=80\r\nAlarmTime=60\r\nAnswerTiming= 2\r\n\r\n[Other]\r\nKey=1\r\n".encode("cp932"))
    put("settings", "odd", b"[morepo1 ]\nlimittime = \"30\"\nChallengeMark1=abc\n[Morepo1]\nAlarmTime=101\n")

    put("wav", "short", wave(20))
    put("wav", "list_chunk", wave(5)[:12] + b"LIST" + struct.pack("<I", 3) + b"abc\0" + wave(5)[12:])


if __name__ == "__main__":
    main()
