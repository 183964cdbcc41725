#!/usr/bin/env python3
"""Writes the shipped data files place1.dat and Order1.dat from places.csv.

place1.dat: 25 records of 6 bytes (int16 Reserved = 0, int16 X, int16 Y).
Order1.dat: 25 records of 4 bytes (int16 Reserved = 0, int16 Kind 1..25).
All integers little-endian. Run from anywhere:  python3 tools/data/make_data.py
"""
import csv
import math
import pathlib
import struct
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
TABLE = ROOT / "tools" / "data" / "places.csv"
DATA = ROOT / "data"

START_POINT = (3480, 1080)
PIECE = 480  # the piece is a 480 x 480 twip picture


def read_places(path=TABLE):
    """Returns [(x, y, landmark)] in place order, checking the numbering."""
    rows = [line for line in path.read_text(encoding="utf-8").splitlines()
            if line.strip() and not line.lstrip().startswith("#")]
    places = []
    for n, row in enumerate(csv.DictReader(rows), start=1):
        if int(row["place"]) != n:
            sys.exit(f"{path.name}: place {row['place']} where {n} was expected")
        places.append((int(row["x"]), int(row["y"]), (row.get("landmark") or "").strip()))
    if len(places) != 25:
        sys.exit(f"{path.name}: {len(places)} places, 25 needed")
    return places


def zone_faults(x, y):
    """Screen areas where labels and buttons of the menu and the map sit."""
    right, bottom = x + PIECE, y + PIECE
    faults = []
    if x < 3300 and y < 1150:
        faults.append("title zone")
    if right > 7300:
        faults.append("right column")
    if right > 5800 and y < 1100:
        faults.append("map lines at the top right")
    if right > 5800 and bottom > 5400:
        faults.append("credits and map message at the bottom right")
    if not (240 <= x and right <= 7300 and 900 <= y and bottom <= 7180):
        faults.append("outside the screen")
    return faults


def check(places):
    problems = []
    points = [START_POINT] + [(x, y) for x, y, _ in places]
    for n, (x, y, _) in enumerate(places, start=1):
        for fault in zone_faults(x, y):
            problems.append(f"place {n} ({x}, {y}): {fault}")
        step = math.dist(points[n - 1], points[n])
        if not 650 <= step <= 1050:
            problems.append(f"place {n}: {step:.0f} twips from the one before")
    back = math.dist(points[-1], START_POINT)
    if back > 1050:
        problems.append(f"goal is {back:.0f} twips from the start point")
    return problems


def main():
    places = read_places()
    problems = check(places)
    if problems:
        sys.exit("\n".join(problems))
    DATA.mkdir(exist_ok=True)
    (DATA / "place1.dat").write_bytes(
        b"".join(struct.pack("<hhh", 0, x, y) for x, y, _ in places))
    (DATA / "Order1.dat").write_bytes(
        b"".join(struct.pack("<hh", 0, kind) for kind in range(1, 26)))
    print(f"wrote {DATA / 'place1.dat'} and {DATA / 'Order1.dat'}")


if __name__ == "__main__":
    main()
