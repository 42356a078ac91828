#pragma once

#include <string>

namespace test {

/// A floor 20 units square with its top at y = 0, a wall across it from x = −6 to 6 at z = 2, and an island far off
/// at x = 30. Objects for SceneTest::Load, under one named "Ground".
inline std::string NavigationLevel() {
    const std::string box = R"("components": [{"class": "MeshFilter", "Mesh": "@common/meshes/box"}])";
    return R"({"name": "Ground", "children": [
        {"name": "Floor", "position": [0, -0.5, 0], "scale": [20, 1, 20], )" +
           box + R"(},
        {"name": "Wall", "position": [0, 1, 2], "scale": [12, 2, 1], )" +
           box + R"(},
        {"name": "Island", "position": [30, -0.5, 0], "scale": [4, 1, 4], )" +
           box + "}]}";
}

}  // namespace test
