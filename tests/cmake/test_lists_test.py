#!/usr/bin/env python3
"""A test program that makes a test of each scene: ctest's list follows the content folder without a new link."""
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
gtest_discover_tests(scenes_tests DISCOVERY_MODE PRE_TEST)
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


def run(*command, folder):
    return subprocess.run(command, cwd=folder, check=True, capture_output=True, text=True).stdout


class SceneTestLists(unittest.TestCase):
    def test_the_list_follows_the_scenes_without_a_new_link(self):
        with tempfile.TemporaryDirectory() as root:
            root = Path(root)
            content = root / "content"
            (content / "lanes").mkdir(parents=True)
            (content / "lanes" / "scene.json").write_text("{}")
            (root / "CMakeLists.txt").write_text(PROJECT.format(tree=TREE, content=content))
            (root / "scenes_test.cpp").write_text(PROGRAM)
            run("cmake", "-S", ".", "-B", "build", "-G", "Ninja", folder=root)
            run("cmake", "--build", "build", folder=root)
            program = root / "build" / "scenes_tests"
            linked = program.stat().st_mtime_ns

            def listed():
                names = re.findall(r"Test +#\d+: Every/Scene\.Plays/(\w+)", run("ctest", "-N", folder=root / "build"))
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


if __name__ == "__main__":
    sys.exit(unittest.main())
