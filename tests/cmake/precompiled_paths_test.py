#!/usr/bin/env python3
"""Two checkouts of a tiny project on the build's own toolchain: the compiler cache hands the first one's precompiled
header to the second, and an error in the second still names the second's files."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TREE = Path(__file__).resolve().parents[2]

PROJECT = """cmake_minimum_required(VERSION 3.22)
project(Paths LANGUAGES CXX)
include({tree}/cmake/toolchain.cmake)
add_library(parts STATIC part.cpp)
target_include_directories(parts PRIVATE src)
target_precompile_headers(parts PRIVATE <base.h>)
"""

HEADER = """#pragma once

inline int Twice(int value) {
    return 2 * value;
}
"""


@unittest.skipUnless(shutil.which("ccache"), "there is no compiler cache")
class PrecompiledHeaderPaths(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        # A cache of its own, so that the test starts cold and leaves nothing in the shared one; the caller's own
        # settings for the cache, such as turning it off for a clean build, are not the test's.
        self.environment = {key: value for key, value in os.environ.items() if not key.startswith("CCACHE_")}
        self.environment["CCACHE_DIR"] = str(self.root / "cache")

    def checkout(self, name, part):
        tree = self.root / name
        (tree / "src").mkdir(parents=True)
        (tree / "CMakeLists.txt").write_text(PROJECT.format(tree=TREE))
        (tree / "src" / "base.h").write_text(HEADER)
        (tree / "part.cpp").write_text(part)
        subprocess.run(["cmake", "-S", ".", "-B", "build", "-G", "Ninja"], cwd=tree, env=self.environment, check=True,
                       capture_output=True)
        return tree

    def build(self, tree):
        return subprocess.run(["cmake", "--build", "build"], cwd=tree, env=self.environment, capture_output=True,
                              text=True)

    def test_an_error_in_the_second_checkout_names_its_own_files(self):
        first = self.checkout("first", "int Part() { return Twice(1); }\n")
        self.assertEqual(self.build(first).returncode, 0)
        second = self.checkout("second", "int Part() { return Twice(); }\n")
        built = self.build(second)
        self.assertNotEqual(built.returncode, 0)
        header = "build/CMakeFiles/parts.dir/cmake_pch.hxx.gch"
        self.assertEqual((first / header).read_bytes(), (second / header).read_bytes(), "the cache made the header")
        self.assertNotIn(str(first), built.stdout)
        # Each file that the diagnostics name, from the build folder in which the compiler ran, is the second's.
        named = re.findall(r"(?:In file included from|from) ([^:<]+):\d+", built.stdout)
        named += re.findall(r"^([^ :]+base\.h):\d+:\d+: note", built.stdout, re.MULTILINE)
        self.assertIn("../src/base.h", named)
        for name in named:
            with self.subTest(name):
                self.assertTrue((second / "build" / name).resolve().is_relative_to(second.resolve()))


if __name__ == "__main__":
    sys.exit(unittest.main())
