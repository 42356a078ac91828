#!/usr/bin/env python3
"""How ctest learns the tests of a program: the list follows the content folder without a new link, and a program that
cannot list its tests fails alone."""
import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TREE = Path(__file__).resolve().parents[2]

PROJECT = """cmake_minimum_required(VERSION 3.22)
project(SceneLists LANGUAGES CXX)
find_package(GTest REQUIRED)
include(GoogleTest)
include({tree}/cmake/test_lists.cmake)
enable_testing()
add_executable(scenes_tests scenes_test.cpp)
target_link_libraries(scenes_tests PRIVATE GTest::gtest_main)
target_compile_definitions(scenes_tests PRIVATE CONTENT_FOLDER="{content}")
target_compile_features(scenes_tests PRIVATE cxx_std_20)
discover_tests(scenes_tests)
add_executable(doors_tests doors_test.cpp)
target_link_libraries(doors_tests PRIVATE GTest::gtest_main)
discover_tests(doors_tests)
list_tests_again_when_scenes_change({content})
"""

PROGRAM = """#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>

std::vector<std::string> AllScenes() {
    std::vector<std::string> scenes;
    for (const auto& folder : std::filesystem::directory_iterator(CONTENT_FOLDER)) {
        if (std::filesystem::exists(folder.path() / "scene.json")) scenes.push_back(folder.path().filename());
    }
    std::ranges::sort(scenes);
    return scenes;
}

class Scene : public testing::TestWithParam<std::string> {};
TEST_P(Scene, Plays) {}
INSTANTIATE_TEST_SUITE_P(Every, Scene, testing::ValuesIn(AllScenes()), [](const auto& scene) { return scene.param; });
"""

# Aborts as it starts when CLASH is set, as a program does whose classes are described twice.
CLASHING_PROGRAM = """#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>

const bool Starts = [] {
    if (std::getenv("CLASH")) {
        std::fputs("two classes are described as Door\\n", stderr);
        std::abort();
    }
    return true;
}();

TEST(Door, Opens) {}
"""


def run(*command, folder):
    return subprocess.run(command, cwd=folder, check=True, capture_output=True, text=True).stdout


def ctest(*arguments, folder, clash=False):
    environment = dict(os.environ, CLASH="1") if clash else {k: v for k, v in os.environ.items() if k != "CLASH"}
    return subprocess.run(["ctest", *arguments], cwd=folder, capture_output=True, text=True, env=environment)


class TestLists(unittest.TestCase):
    """One tiny project with two test programs, built once: one makes a test of each scene, one can fail to start."""

    @classmethod
    def setUpClass(cls):
        cls.root_folder = tempfile.TemporaryDirectory()
        cls.root = Path(cls.root_folder.name)
        cls.content = cls.root / "content"
        (cls.content / "lanes").mkdir(parents=True)
        (cls.content / "lanes" / "scene.json").write_text("{}")
        (cls.root / "CMakeLists.txt").write_text(PROJECT.format(tree=TREE, content=cls.content))
        (cls.root / "scenes_test.cpp").write_text(PROGRAM)
        (cls.root / "doors_test.cpp").write_text(CLASHING_PROGRAM)
        run("cmake", "-S", ".", "-B", "build", "-G", "Ninja", folder=cls.root)
        run("cmake", "--build", "build", folder=cls.root)
        cls.build = cls.root / "build"

    @classmethod
    def tearDownClass(cls):
        cls.root_folder.cleanup()

    def test_the_list_follows_the_scenes_without_a_new_link(self):
        content = self.content
        program = self.build / "scenes_tests"
        linked = program.stat().st_mtime_ns

        def listed():
            names = re.findall(r"Test +#\d+: Every/Scene\.Plays/(\w+)", ctest("-N", folder=self.build).stdout)
            return sorted(names)

        def add_scene(name):
            (content / name).mkdir()
            (content / name / "scene.json").write_text("{}")

        # Each step changes the content folder, then ctest alone is asked what the tests are.
        steps = [
            ("nothing changed", lambda: None, ["lanes"]),
            ("a scene is added", lambda: add_scene("grid"), ["grid", "lanes"]),
            ("a folder without a scene", lambda: (content / "common").mkdir(), ["grid", "lanes"]),
            ("a scene is taken away", lambda: (content / "lanes" / "scene.json").unlink(), ["grid"]),
        ]
        for name, change, expected in steps:
            with self.subTest(name):
                change()
                self.assertEqual(listed(), expected)
        self.assertEqual(program.stat().st_mtime_ns, linked)

    def test_a_program_that_cannot_list_its_tests_fails_alone(self):
        clashed = ctest("--output-on-failure", folder=self.build, clash=True)
        with self.subTest("it is one failing test, with what it printed"):
            self.assertNotEqual(clashed.returncode, 0)
            self.assertRegex(clashed.stdout, r"Test +#\d+: doors_tests \.+\**Failed")
            self.assertIn("two classes are described as Door", clashed.stdout)
        with self.subTest("the other program's tests run"):
            self.assertRegex(clashed.stdout, r"Every/Scene\.Plays/\w+ \.+ +Passed")
        with self.subTest("the next run asks the program again"):
            mended = ctest(folder=self.build)
            self.assertEqual(mended.returncode, 0, mended.stdout + mended.stderr)
            self.assertRegex(mended.stdout, r"Door\.Opens \.+ +Passed")

if __name__ == "__main__":
    sys.exit(unittest.main())
