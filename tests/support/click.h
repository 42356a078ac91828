#pragma once

#include "engine/canvas/hit_test.h"
#include "support/scene_test.h"

namespace test {

/// Presses and releases on the middle of the element at `path`, with a frame after each. Throws when it is inactive or
/// something else takes the hit.
inline void Click(std::string_view path) {
    engine::ClickElement(*SceneTest::Get(path), [] { SceneTest::TheWorld().Step(SceneTest::FrameTime); });
}

}  // namespace test
