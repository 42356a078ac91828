#!/usr/bin/env python3
"""The floor check on small source trees of one include each."""
import importlib.util
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "check_floors.py"
spec = importlib.util.spec_from_file_location("check_floors", TOOL)
check_floors = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_floors)

# A file, what it includes, and the fault reported for it (None when the include is in order).
CASES = [
    ("engine/physics/rigidbody.h", "engine/tween/tween.h", None),
    ("engine/tween/canvas_tweens.h", "engine/canvas/image.h", None),
    ("engine/engine.h", "engine/animation/animator.h", None),
    ("engine/tween/tween_animation.cpp", "engine/canvas/canvas.h", None),
    ("engine/canvas/image.h", "engine/tween/tween.h",
     "src/engine/canvas/image.h includes engine/tween/tween.h: the engine area tween is above the engine area canvas"),
    ("engine/scene/world.h", "engine/render/mesh.h",
     "src/engine/scene/world.h includes engine/render/mesh.h: the engine area render is above the engine area scene"),
    ("engine/render/mesh.h", "engine/engine.h",
     "src/engine/render/mesh.h includes engine/engine.h: the top of src/engine is above the engine area render"),
    ("engine/portal/gate.cpp", "engine/scene/world.h",
     "src/engine/portal/gate.cpp includes engine/scene/world.h: "
     "the engine area portal is missing from ENGINE_AREAS in tools/check_floors.py"),
    ("core/flow/game_logic.h", "ui/views/view.h",
     "src/core/flow/game_logic.h includes ui/views/view.h: the floor ui is above core"),
]


class CheckFloors(unittest.TestCase):
    def test_each_include_is_judged_by_floor_and_engine_area(self):
        for path, included, expected in CASES:
            with self.subTest(path=path, included=included), tempfile.TemporaryDirectory() as source:
                file = Path(source) / path
                file.parent.mkdir(parents=True)
                file.write_text(f'#include "{included}"\n')
                self.assertEqual(check_floors.faults_in(Path(source)), [expected] if expected else [])


if __name__ == "__main__":
    sys.exit(unittest.main())
