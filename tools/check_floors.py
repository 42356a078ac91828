#!/usr/bin/env python3
"""Checks that a floor includes only floors below it, and that third-party headers stay inside the engine."""
import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "src"
FLOORS = ["engine", "core", "geometry", "effects", "ui", "modes", "publishing", "player"]
ENGINE_FOUNDATION = ["math", "reflect", "scene"]
# The race and the China edition's player mark and store really depend on each other.
ALLOWED_UPWARD = re.compile(r"modes/paunchrally/.* -> publishing/china/(.*/)?(main_player_mark|game_data_manager)\.h")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)', re.M)


def height(path):
    """Orders files by floor and, inside the engine, by their place above the foundation."""
    floor, area = path.split("/")[:2]
    in_foundation = floor == "engine" and area in ENGINE_FOUNDATION
    return FLOORS.index(floor), ENGINE_FOUNDATION.index(area) if in_foundation else len(ENGINE_FOUNDATION)


def is_private(path):
    """Whether a file may see third-party headers: the game floors never include such a file."""
    floor = path.split("/")[0]
    return floor == "player" or (floor == "engine" and (path.endswith(".cpp") or "/internal/" in path))


def fault(path, bracket, included):
    if bracket == "<":
        is_standard = re.fullmatch(r"[a-z_]+", included)
        return None if is_standard or is_private(path) else "a third-party header outside the engine's private files"
    if included.split("/")[0] not in FLOORS:
        return "not a path from src/"
    if "/internal/" in included and not is_private(path):
        return "a private header of the engine"
    if height(included) > height(path) and not ALLOWED_UPWARD.fullmatch(f"{path} -> {included}"):
        return "a higher floor"
    return None


def main():
    faults = []
    for file in sorted([*SOURCE.rglob("*.h"), *SOURCE.rglob("*.cpp")]):
        path = file.relative_to(SOURCE).as_posix()
        for bracket, included in INCLUDE.findall(file.read_text()):
            if reason := fault(path, bracket, included):
                faults.append(f"src/{path} includes {included}: {reason}")
    print("\n".join(faults) or "The floors are in order.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
