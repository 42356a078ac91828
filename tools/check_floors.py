#!/usr/bin/env python3
"""Checks that a floor includes only floors below it, that an engine area includes only areas below it, and that
third-party headers stay inside the engine.

usage: check_floors.py [SOURCE_FOLDER]   (src/ of this tree by default)
"""
import re
import sys
from pathlib import Path

FLOORS = ["engine", "core", "geometry", "effects", "ui", "modes", "publishing", "player"]
# The engine's areas from the bottom up. The files directly in src/engine gather areas and stand above them all.
ENGINE_AREAS = ["math", "reflect", "scene", "input", "audio", "device", "render", "physics2d", "navigation",
                "particles", "canvas", "tween", "physics", "animation"]
# The race and the China edition's player mark and store really depend on each other.
ALLOWED_UPWARD = re.compile(r"modes/paunchrally/.* -> publishing/china/(.*/)?(main_player_mark|game_data_manager)\.h")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)', re.M)


def engine_area(path):
    """The area of an engine file, or None for a file directly in src/engine."""
    parts = path.split("/")
    return parts[1] if len(parts) > 2 else None


def height(path):
    """Orders files by floor and, inside the engine, by area."""
    floor = path.split("/")[0]
    if floor != "engine":
        return FLOORS.index(floor), 0
    area = engine_area(path)
    return 0, len(ENGINE_AREAS) if area is None else ENGINE_AREAS.index(area)


def is_private(path):
    """Whether a file may see third-party headers: the game floors never include such a file."""
    floor = path.split("/")[0]
    return floor == "player" or (floor == "engine" and (path.endswith(".cpp") or "/internal/" in path))


def place(path):
    """Where an engine file stands, in words."""
    area = engine_area(path)
    return f"the engine area {area}" if area else "the top of src/engine"


def upward_reason(path, included):
    """Why including a higher file is a fault, named by floor or, inside the engine, by area."""
    floor, included_floor = path.split("/")[0], included.split("/")[0]
    if floor != included_floor:
        return f"the floor {included_floor} is above {floor}"
    return f"{place(included)} is above {place(path)}"


def fault(path, bracket, included):
    if bracket == "<":
        is_standard = re.fullmatch(r"[a-z_]+", included)
        return None if is_standard or is_private(path) else "a third-party header outside the engine's private files"
    if included.split("/")[0] not in FLOORS:
        return "not a path from src/"
    if "/internal/" in included and not is_private(path):
        return "a private header of the engine"
    if height(included) > height(path) and not ALLOWED_UPWARD.fullmatch(f"{path} -> {included}"):
        return upward_reason(path, included)
    return None


def unordered_area(path):
    """An engine area that ENGINE_AREAS leaves out, which the order cannot place."""
    area = engine_area(path) if path.startswith("engine/") else None
    return area if area is not None and area not in ENGINE_AREAS else None


def faults_in(source):
    faults = []
    for file in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        path = file.relative_to(source).as_posix()
        for bracket, included in INCLUDE.findall(file.read_text()):
            if area := unordered_area(path) or unordered_area(included):
                faults.append(f"src/{path} includes {included}: the engine area {area} is missing from "
                              "ENGINE_AREAS in tools/check_floors.py")
            elif reason := fault(path, bracket, included):
                faults.append(f"src/{path} includes {included}: {reason}")
    return faults


def main(arguments):
    source = Path(arguments[0]) if arguments else Path(__file__).resolve().parent.parent / "src"
    faults = faults_in(source)
    print("\n".join(faults) or "The floors are in order.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
